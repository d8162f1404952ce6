#pragma once

#include <cstddef>
#include <functional>
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

struct Time;
class TweenManager;

enum class LoopType : std::uint8_t {
    Restart,      // every loop runs from the start again
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop continues from where the last one ended, by the same amount
};

// One running animation: its timing (delay, duration, loops, ease) and the target it belongs
// to. What it animates is up to the subclass. The manager owns tweens; game code holds them
// through a TweenHandle.
class Tween {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);
    // count -1 loops forever; counts below 1 otherwise mean one run.
    void SetLoops(int count, LoopType type);
    void SetDelay(float seconds) { m_Settings.delay = seconds; }
    void SetOnComplete(std::function<void()> action) { m_Settings.onComplete = std::move(action); }
    void SetIndependentOfTimeScale(bool independent) { m_IndependentOfTimeScale = independent; }
    // Runs from the given end value to the target's current value instead; the target jumps
    // to the given value at once. Only before the tween starts, and only once.
    void MakeFrom();

    // Stops the tween. With complete, it first jumps to where its last loop ends and runs its
    // completion action.
    void Kill(bool complete);
    // False once the tween has ended, was killed or its target was destroyed.
    bool IsActive() const;
    // Frame step, called by the manager.
    void Advance(const Time& time);

protected:
    // What only a tween's start, the ends of its loops, its completion and its bookkeeping read.
    // Each subclass keeps one as its last member and hands it to this constructor, so that what
    // every frame reads (this class's fields, then the subclass's own) lies together at the start:
    // a level advances thousands of tweens a frame.
    struct Settings {
        std::unique_ptr<AnimationCurve> curve;
        int loops = 1;
        double delay = 0.0;
        double delayElapsed = 0.0;
        std::function<void()> onComplete;
        // Where the manager holds the tween, and the links in the list of its target's tweens
        // (listed while the target lives).
        TweenManager* manager = nullptr;
        std::size_t slot = 0;
        Tween* targetPrevious = nullptr;
        Tween* targetNext = nullptr;
    };
    // settings is not constructed yet: it is only remembered here.
    Tween(Ref<const Object> target, float duration, Settings& settings);
    float Duration() const { return static_cast<float>(m_Duration); }

    // Reads the start from the target when the tween starts playing.
    virtual void Capture() = 0;
    // Writes the value at eased progress (0 = start, 1 = end; may overshoot).
    virtual void Apply(float progress) = 0;
    // Incremental loops: shift start and end on by one run.
    virtual void Increment() = 0;
    // See MakeFrom(); runs only while the target lives.
    virtual void Reverse() = 0;

private:
    friend class TweenManager;
    void Start();
    // Applies the end of the current loop; returns true when that was the last one.
    bool EndLoop();
    void ApplyAt(float normalisedTime);
    void Finish();

    Ref<const Object> m_Target;
    double m_Elapsed = 0.0;  // in the current loop
    double m_Duration;
    int m_CompletedLoops = 0;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = Ease::OutQuad;
    bool m_IndependentOfTimeScale = false;
    bool m_Started = false;
    bool m_Finished = false;
    bool m_Reversed = false;  // From() was applied
    bool m_HasCurve = false;
    Settings& m_Settings;
};

}  // namespace engine
