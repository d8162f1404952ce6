#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenHandle.h"

namespace engine {

struct Time;

// Runs all tweens once a frame, after LateUpdate. Tweens added during the pass (from a
// completion action) start in the next frame. Each target keeps a list of its own tweens, so
// killing an object's tweens costs the same however many others run.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle Add(std::shared_ptr<Tween> tween);
    void Advance(const Time& time);
    // Kills every tween whose target is this object (a scene object for node tweens).
    void KillTweensOf(const Object& target, bool complete = false);
    std::size_t ActiveCount() const;
    // A target that dies takes its tweens with it: they leave the manager at once, so a frame
    // that destroys many objects gives their tweens' memory back in the same frame.
    static void ForgetTarget(const Object& target);
    // Ask for what ForgetTarget reads of the target's first tween, in two steps a few targets
    // apart: the tween, then the settings it points at.
    static void PrefetchFirstTween(const Object& target);
    static void PrefetchFirstTweenSettings(const Object& target);
    // Destroys the tweens that ended (what their actions hold goes with them); the frame calls
    // it once nothing walks the tweens any more.
    void DestroyEnded();

private:
    // Takes the tween out of its target's list, if it is still in one.
    static void Unlist(Tween& tween);

    // In order of adding; a released tween leaves an empty entry until the next pass.
    std::vector<std::shared_ptr<Tween>> m_Tweens;
    std::vector<std::shared_ptr<Tween>> m_Ended;
};

}  // namespace engine
