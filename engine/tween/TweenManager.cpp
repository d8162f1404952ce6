#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenManager::~TweenManager() {
    for (const std::shared_ptr<Tween>& tween : m_Tweens)
        if (tween) Unlist(*tween);
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    tween->m_Settings.manager = this;
    tween->m_Settings.slot = m_Tweens.size();
    if (const Object* target = tween->m_Target.Get()) {
        tween->m_Settings.targetPrevious = target->m_LastTween;
        (target->m_LastTween ? target->m_LastTween->m_Settings.targetNext : target->m_FirstTween) = tween.get();
        target->m_LastTween = tween.get();
    }
    m_Tweens.push_back(tween);
    return TweenHandle(tween);
}

void TweenManager::Unlist(Tween& tween) {
    // Listed exactly while the target lives: a dying target lets go of its tweens first.
    const Object* target = tween.m_Target.Get();
    if (!target) return;
    (tween.m_Settings.targetPrevious ? tween.m_Settings.targetPrevious->m_Settings.targetNext : target->m_FirstTween) = tween.m_Settings.targetNext;
    (tween.m_Settings.targetNext ? tween.m_Settings.targetNext->m_Settings.targetPrevious : target->m_LastTween) = tween.m_Settings.targetPrevious;
    tween.m_Settings.targetPrevious = tween.m_Settings.targetNext = nullptr;
}

void TweenManager::ForgetTarget(const Object& target) {
    for (Tween* tween = target.m_FirstTween; tween;) {
        Tween* next = tween->m_Settings.targetNext;
        tween->m_Settings.targetPrevious = tween->m_Settings.targetNext = nullptr;
        TweenManager& manager = *tween->m_Settings.manager;
        manager.m_Ended.push_back(std::move(manager.m_Tweens[tween->m_Settings.slot]));
        tween = next;
    }
    target.m_FirstTween = target.m_LastTween = nullptr;
}

namespace {
// The start of a tween and the line after it: what advancing it reads, the subclass's fields
// included.
void PrefetchTweenStart(const Tween* tween) {
    Prefetch(tween);
    Prefetch(reinterpret_cast<const char*>(tween) + 64);
}
}  // namespace

void TweenManager::PrefetchFirstTween(const Object& target) {
    if (target.m_FirstTween) PrefetchTweenStart(target.m_FirstTween);
}

void TweenManager::PrefetchFirstTweenSettings(const Object& target) {
    if (target.m_FirstTween) Prefetch(&target.m_FirstTween->m_Settings);
}

void TweenManager::Advance(const Time& time) {
    // By index and up to the count at the start: completion actions may add tweens (which can
    // move the vector) and kill others (which only marks them). Tweens that end leave in the
    // same pass; one killed by a later tween's completion leaves in the next.
    const std::size_t count = m_Tweens.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Tweens lie wherever there was room when they were made: ask for the ones a few steps
        // ahead, and their targets, before they are needed.
        if (i + kPrefetchDistance < count && m_Tweens[i + kPrefetchDistance])
            PrefetchTweenStart(m_Tweens[i + kPrefetchDistance].get());
        if (i + kPrefetchDistance / 2 < count && m_Tweens[i + kPrefetchDistance / 2])
            Prefetch(m_Tweens[i + kPrefetchDistance / 2]->m_Target.Identity());
        if (!m_Tweens[i]) continue;
        Tween& tween = *m_Tweens[i];
        tween.Advance(time);
        if (!m_Tweens[i]) continue;  // its target died meanwhile
        if (tween.IsActive()) {
            tween.m_Settings.slot = kept;
            if (kept != i) m_Tweens[kept] = std::move(m_Tweens[i]);
            ++kept;
        } else {
            Unlist(tween);
            m_Ended.push_back(std::move(m_Tweens[i]));
        }
    }
    // Tweens added during the pass close up behind the kept ones.
    for (std::size_t i = count; i < m_Tweens.size(); ++i) {
        if (!m_Tweens[i]) continue;
        m_Tweens[i]->m_Settings.slot = kept;
        m_Tweens[kept++] = std::move(m_Tweens[i]);
    }
    m_Tweens.resize(kept);
    DestroyEnded();
}

void TweenManager::DestroyEnded() {
    // Destroying a tween destroys what its actions hold, which may end more tweens.
    while (!m_Ended.empty()) {
        std::vector<std::shared_ptr<Tween>> ended;
        ended.swap(m_Ended);
        for (std::size_t i = 0; i < ended.size(); ++i) {
            // A tween's destructor reads its actions, spread over the whole tween.
            if (i + kPrefetchDistance < ended.size()) PrefetchTweenStart(ended[i + kPrefetchDistance].get());
            if (i + kPrefetchDistance / 2 < ended.size()) Prefetch(&ended[i + kPrefetchDistance / 2]->m_Settings);
            ended[i].reset();
        }
        ended.clear();
        if (m_Ended.empty()) m_Ended.swap(ended);  // keeps the capacity
    }
}

void TweenManager::KillTweensOf(const Object& target, bool complete) {
    if (!target.m_FirstTween) return;
    // Up to the last one now: completing may run actions that add tweens, which are not this
    // call's business. Tweens stay listed until the next pass, so the links hold meanwhile.
    const Tween* last = target.m_LastTween;
    for (Tween* tween = target.m_FirstTween;; tween = tween->m_Settings.targetNext) {
        tween->Kill(complete);
        if (tween == last) break;
    }
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(m_Tweens.begin(), m_Tweens.end(),
                                                  [](const auto& t) { return t && t->IsActive(); }));
}

}  // namespace engine
