#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine {

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    auto [it, first] = m_ByTarget.try_emplace(tween->TargetIdentity(), TargetList{tween.get(), tween.get()});
    if (!first) {
        tween->m_TargetPrevious = it->second.last;
        it->second.last->m_TargetNext = tween.get();
        it->second.last = tween.get();
    }
    m_Tweens.push_back(tween);
    return TweenHandle(tween);
}

void TweenManager::Unindex(Tween& tween) {
    auto it = m_ByTarget.find(tween.TargetIdentity());
    TargetList& list = it->second;
    (tween.m_TargetPrevious ? tween.m_TargetPrevious->m_TargetNext : list.first) = tween.m_TargetNext;
    (tween.m_TargetNext ? tween.m_TargetNext->m_TargetPrevious : list.last) = tween.m_TargetPrevious;
    tween.m_TargetPrevious = tween.m_TargetNext = nullptr;
    if (!list.first) m_ByTarget.erase(it);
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
    // Up to the last one now: completing may run actions that add tweens, which are not this
    // call's business. Tweens stay linked until the next pass, so the links hold meanwhile.
    const Tween* last = it->second.last;
    for (Tween* tween = it->second.first;; tween = tween->m_TargetNext) {
        tween->Kill(complete);
        if (tween == last) break;
    }
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) { return t->IsActive(); }));
}

}  // namespace engine
