#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenHandle.h"

namespace engine {

struct Time;

// Runs all tweens once a frame, after LateUpdate. Tweens added during the pass (from a
// completion action) start in the next frame. Tweens are indexed by target, so killing an
// object's tweens costs the same however many others run.
class TweenManager {
public:
    TweenHandle Add(std::shared_ptr<Tween> tween);
    void Advance(const Time& time);
    // Kills every tween whose target is this object (a scene object for node tweens).
    void KillTweensOf(const Object& target, bool complete = false);
    std::size_t ActiveCount() const;

private:
    void Unindex(Tween& tween);

    std::vector<std::shared_ptr<Tween>> m_Tweens;
    // Each target's tweens in the order they were added, linked through the tweens themselves.
    struct TargetList {
        Tween* first;
        Tween* last;
    };
    std::unordered_map<const void*, TargetList> m_ByTarget;
};

}  // namespace engine
