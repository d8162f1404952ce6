#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {
// Frame times summed over many frames drift by a few ulps; a tween of N frames must still end
// on the Nth frame and not one later.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Tween::Tween(Ref<const Object> target, float duration, Settings& settings)
    : m_Target(std::move(target)), m_Duration(std::max(0.0f, duration)), m_Settings(settings) {}

void Tween::SetEase(Ease ease) {
    m_Ease = ease;
    m_HasCurve = false;
    m_Settings.curve.reset();
}

void Tween::SetEase(AnimationCurve curve) {
    m_Settings.curve = std::make_unique<AnimationCurve>(std::move(curve));
    m_HasCurve = true;
}

void Tween::SetLoops(int count, LoopType type) {
    m_Settings.loops = count < 0 ? -1 : std::max(1, count);
    m_LoopType = type;
}

void Tween::MakeFrom() {
    if (m_Finished || m_Started || m_Reversed || !m_Target) return;
    m_Reversed = true;
    Reverse();
}

bool Tween::IsActive() const {
    return !m_Finished && m_Target;
}

void Tween::Kill(bool complete) {
    if (m_Finished) return;
    if (!complete || !m_Target) {
        m_Finished = true;
        m_Settings.onComplete = nullptr;
        return;
    }
    if (!m_Started) Start();
    // Skip to the last loop (the current one when looping forever) so Yoyo and Incremental
    // end where playing them out would have.
    if (m_Settings.loops > 0) {
        while (m_CompletedLoops + 1 < m_Settings.loops) {
            ++m_CompletedLoops;
            if (m_LoopType == LoopType::Incremental) Increment();
        }
    }
    ApplyAt(1.0f);
    Finish();
}

void Tween::Advance(const Time& time) {
    if (m_Finished) return;
    const Object* target = m_Target.Get();
    if (!target) {
        Kill(false);
        return;
    }
    // Like routines, a tween does not run for an object that is switched off; it waits.
    if (!target->TakesPartInFrame()) return;
    double delta = m_IndependentOfTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    if (!m_Started) {
        m_Settings.delayElapsed += delta;
        if (m_Settings.delayElapsed + kTimeEpsilon < m_Settings.delay) return;
        delta = std::max(0.0, m_Settings.delayElapsed - m_Settings.delay);
        Start();
    }
    m_Elapsed += delta;
    while (m_Elapsed + kTimeEpsilon >= m_Duration) {
        m_Elapsed = std::max(0.0, m_Elapsed - m_Duration);
        if (EndLoop()) return;
        // A zero-length loop ends once per frame, so endless ones cannot spin here.
        if (m_Duration <= kTimeEpsilon) return;
    }
    ApplyAt(static_cast<float>(m_Elapsed / m_Duration));
}

void Tween::Start() {
    m_Started = true;
    Capture();
}

bool Tween::EndLoop() {
    ApplyAt(1.0f);
    ++m_CompletedLoops;
    if (m_Settings.loops > 0 && m_CompletedLoops >= m_Settings.loops) {
        Finish();
        return true;
    }
    if (m_LoopType == LoopType::Incremental) Increment();
    return false;
}

void Tween::ApplyAt(float normalisedTime) {
    // Backward runs of a yoyo mirror the forward run in time, ease included.
    const bool backward = m_LoopType == LoopType::Yoyo && m_CompletedLoops % 2 == 1;
    const float t = backward ? 1.0f - normalisedTime : normalisedTime;
    Apply(m_HasCurve ? m_Settings.curve->Evaluate(t) : ApplyEase(m_Ease, t));
}

void Tween::Finish() {
    m_Finished = true;
    // Moved out first: the action may kill or create tweens, and it must run only once.
    if (std::function<void()> action = std::move(m_Settings.onComplete)) action();
}

}  // namespace engine
