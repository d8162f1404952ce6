#pragma once

#include <functional>
#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// A weak handle to a tween. Settings chain; on a tween that has ended they do nothing, so a
// handle may be kept around and used after its tween is gone.
//   Tweens::Scale(node, 1.2f, 0.2f).SetEase(Ease::OutBack).OnComplete([] { ... });
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : m_Tween(std::move(tween)) {}

    TweenHandle SetEase(Ease ease) const;
    // The curve maps normalised time 0..1 to progress.
    TweenHandle SetEase(AnimationCurve curve) const;
    // count -1 loops forever.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Seconds before the tween starts (and reads its start value), on the tween's own clock.
    TweenHandle SetDelay(float seconds) const;
    // Runs once, when the last loop ends; never when the tween is killed.
    TweenHandle OnComplete(std::function<void()> action) const;
    // Advance with the real frame time, so the tween also runs while the game is paused.
    TweenHandle SetUpdate(bool independentOfTimeScale) const;
    // Go from the given value to the current one instead; only before the tween has started.
    TweenHandle From() const;

    // With complete, the tween jumps to its end and runs its completion action first.
    void Kill(bool complete = false) const;
    bool IsActive() const;

private:
    template <class Fn>
    TweenHandle With(Fn fn) const;

    std::weak_ptr<Tween> m_Tween;
};

}  // namespace engine
