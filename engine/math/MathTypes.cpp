/*
 * Converts between Euler angles in degrees and quaternions, with both directions using the same Y
 * * X * Z order.
 */
#include "engine/math/MathTypes.h"

#include <cmath>

namespace engine {

Quaternion QuaternionFromEuler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float WrapDegrees(float d) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. Values that would show as 360
    // after rounding become 0.
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f;
    return d;
}
}  // namespace

Vector3 EulerFromQuaternion(const Quaternion& q) {
    // Inverse of Y * X * Z; returns angles in 0..360 like the editor shows them.
    const Matrix4 m = glm::mat4_cast(glm::normalize(q));
    const float sinX = -m[2][1];
    float x, y, z;
    // Near x = ±90 the Y and Z turns share one axis, so z is set to 0 and y takes both: (90, 50,
    // 20) comes back as (90, 30, 0). This also keeps asin within its range.
    if (std::fabs(sinX) > 0.99999f) {
        x = std::copysign(glm::half_pi<float>(), sinX);
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    } else {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace engine
