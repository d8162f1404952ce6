#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenHandle.h"

namespace engine {

struct Time;

// Runs all tweens once a frame, after LateUpdate. Tweens added during the pass (from a
// completion action) start in the next frame.
class TweenManager {
public:
    TweenHandle Add(std::shared_ptr<Tween> tween);
    void Advance(const Time& time);
    // Kills every tween whose target is this object (a scene object for node tweens).
    void KillTweensOf(const Object& target, bool complete = false);
    std::size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<Tween>> m_Tweens;
};

}  // namespace engine
