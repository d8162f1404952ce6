#pragma once

#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween of one value reached through a getter and a setter. The accessors are called only
// while the target lives, so they may hold a plain pointer to the target and dereference it.
// Defined for float, Vector2, Vector3, Quaternion (spherical, shortest way) and Color.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // From the target's value when the tween starts, to end.
    ValueTween(Ref<const Object> target, float duration, Getter get, Setter set, const T& end);
    // From start to end; From() swaps the two.
    ValueTween(Ref<const Object> target, float duration, Setter set, const T& start, const T& end);

private:
    void Capture() override;
    void Apply(float progress) override;
    void Increment() override;
    void Reverse() override;

    // The setter and the two ends are read every frame, the getter once.
    Setter m_Set;
    T m_Start{};
    T m_End{};
    bool m_HasStart = false;
    Getter m_Get;
    Settings m_SettingsStorage;  // last: see Tween::Settings
};

extern template class ValueTween<float>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Quaternion>;
extern template class ValueTween<Color>;

}  // namespace engine
