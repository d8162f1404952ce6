/*
 * Moves a value between two ends, with the base class deciding when: Capture fixes the start,
 * Apply writes the blend for a progress, and Increment and Reverse rearrange the ends for loops
 * and backward runs. What depends on the value type sits in the Interpolate and NextEnd overloads,
 * so a new type needs one of each and an instantiation.
 */
#include "engine/tween/ValueTween.h"

#include <utility>

namespace engine {

namespace {

// t is not clamped, so an ease may overshoot: from 0 to 10, a progress of 1.1 gives 11.
float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Interpolate(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}
Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, t);
}
Color Interpolate(const Color& a, const Color& b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
            Interpolate(a.a, b.a, t)};
}

// The end of the next run of an incremental loop: one more step of (end - start).
float NextEnd(float start, float end) {
    // With start 2 and end 5 the next end is 8.
    return end + (end - start);
}
Vector2 NextEnd(const Vector2& start, const Vector2& end) {
    return end + (end - start);
}
Vector3 NextEnd(const Vector3& start, const Vector3& end) {
    return end + (end - start);
}
Quaternion NextEnd(const Quaternion& start, const Quaternion& end) {
    // end * inverse(start) is the turn from start to end, applied once more on top of end: 0 to 30
    // degrees about an axis continues to 60. Normalizing keeps rounding errors from building up
    // over many loops.
    return glm::normalize(end * glm::inverse(start) * end);
}
Color NextEnd(const Color& start, const Color& end) {
    return {NextEnd(start.r, end.r), NextEnd(start.g, end.g), NextEnd(start.b, end.b),
            NextEnd(start.a, end.a)};
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Ref<const Object> target, float duration, Getter get, Setter set, const T& end)
    : Tween(std::move(target), duration, m_SettingsStorage), m_Set(std::move(set)), m_End(end), m_Get(std::move(get)) {}

template <class T>
ValueTween<T>::ValueTween(Ref<const Object> target, float duration, Setter set, const T& start, const T& end)
    : Tween(std::move(target), duration, m_SettingsStorage),
      m_Set(std::move(set)),
      m_Start(start),
      m_End(end),
      m_HasStart(true) {}

template <class T>
void ValueTween<T>::Capture() {
    // A start that was given, or fixed by Reverse, must not be overwritten by the target's present
    // value.
    if (!m_HasStart) m_Start = m_Get();
}

template <class T>
void ValueTween<T>::Apply(float progress) {
    m_Set(Interpolate(m_Start, m_End, progress));
}

template <class T>
void ValueTween<T>::Increment() {
    // Computed before m_Start changes, since it needs the old step: ends 0 and 10 become 10 and
    // 20.
    const T next = NextEnd(m_Start, m_End);
    m_Start = m_End;
    m_End = next;
}

template <class T>
void ValueTween<T>::Reverse() {
    if (m_HasStart) {
        std::swap(m_Start, m_End);
    } else {
        // The target's present value becomes the end: at 3 with an end of 8, the tween runs from 8
        // to 3. Setting m_HasStart stops Capture from replacing that 8 and makes a second Reverse
        // a plain swap.
        m_Start = m_End;
        m_End = m_Get();
        m_HasStart = true;
    }
    // Shows the new start at once. It has to follow the getter call above, which would otherwise
    // read back this value.
    m_Set(m_Start);
}

// The member definitions are in this .cpp, so a type without a line here fails to link.
template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Quaternion>;
template class ValueTween<Color>;

}  // namespace engine
