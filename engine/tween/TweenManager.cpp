#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine {

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    std::vector<Tween*>& ofTarget = m_ByTarget[tween->TargetIdentity()];
    tween->m_TargetSlot = ofTarget.size();
    ofTarget.push_back(tween.get());
    m_Tweens.push_back(tween);
    return TweenHandle(tween);
}

void TweenManager::Unindex(Tween& tween) {
    auto it = m_ByTarget.find(tween.TargetIdentity());
    std::vector<Tween*>& ofTarget = it->second;
    Tween* last = ofTarget.back();
    ofTarget[tween.m_TargetSlot] = last;
    last->m_TargetSlot = tween.m_TargetSlot;
    ofTarget.pop_back();
    if (ofTarget.empty()) m_ByTarget.erase(it);
}

void TweenManager::Advance(const Time& time) {
    // By index and up to the count at the start: completion actions may add tweens (which can
    // move the vector) and kill others (which only marks them).
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = m_Tweens[i].get();
        tween->Advance(time);
    }
    std::erase_if(m_Tweens, [this](const std::shared_ptr<Tween>& t) {
        if (t->IsActive()) return false;
        Unindex(*t);
        return true;
    });
}

void TweenManager::KillTweensOf(const Object& target, bool complete) {
    auto it = m_ByTarget.find(&target);
    if (it == m_ByTarget.end()) return;
    // A copy: completing may run actions that add tweens, which are not this call's business.
    // Tweens stay in the list until the next pass, so the pointers hold.
    const std::vector<Tween*> tweens = it->second;
    for (Tween* tween : tweens) tween->Kill(complete);
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) { return t->IsActive(); }));
}

}  // namespace engine
