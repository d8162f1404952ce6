/*
 * Passes each call on to a weakly held tween through With, which skips it when the tween is gone
 * or no longer active. Settings return a copy of the handle, which is what makes them chain.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

template <class Fn>
TweenHandle TweenHandle::With(Fn fn) const {
    // The locked pointer keeps the tween alive until fn returns, even if a completion action run
    // by Kill makes the manager let go of it.
    if (std::shared_ptr<Tween> tween = m_Tween.lock(); tween && tween->IsActive()) fn(*tween);
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return With([&](Tween& t) { t.SetEase(ease); });
}

TweenHandle TweenHandle::SetEase(AnimationCurve curve) const {
    // Moving from the captured argument is fine because With runs the lambda at most once, before
    // this call returns.
    return With([&](Tween& t) { t.SetEase(std::move(curve)); });
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    return With([&](Tween& t) { t.SetLoops(count, type); });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return With([&](Tween& t) { t.SetDelay(seconds); });
}

TweenHandle TweenHandle::OnComplete(std::function<void()> action) const {
    return With([&](Tween& t) { t.SetOnComplete(std::move(action)); });
}

TweenHandle TweenHandle::SetUpdate(bool independentOfTimeScale) const {
    return With([&](Tween& t) { t.SetIndependentOfTimeScale(independentOfTimeScale); });
}

TweenHandle TweenHandle::From() const {
    return With([](Tween& t) { t.MakeFrom(); });
}

void TweenHandle::Kill(bool complete) const {
    With([&](Tween& t) { t.Kill(complete); });
}

bool TweenHandle::IsActive() const {
    // An ended tween can still exist until the manager releases it, so a successful lock alone is
    // not enough.
    const std::shared_ptr<Tween> tween = m_Tween.lock();
    return tween && tween->IsActive();
}

}  // namespace engine
