#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine {

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    m_Tweens.push_back(tween);
    return TweenHandle(tween);
}

void TweenManager::Advance(const Time& time) {
    // By index and up to the count at the start: completion actions may add tweens (which can
    // move the vector) and kill others (which only marks them).
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = m_Tweens[i].get();
        tween->Advance(time);
    }
    std::erase_if(m_Tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

void TweenManager::KillTweensOf(const Object& target, bool complete) {
    // Completing may run actions that add tweens; those are not this call's business.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = m_Tweens[i];
        if (tween->IsTargetOf(target)) tween->Kill(complete);
    }
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) { return t->IsActive(); }));
}

}  // namespace engine
