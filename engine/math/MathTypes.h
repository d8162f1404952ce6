#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// RGBA with components in 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static Color FromHex(unsigned rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    bool operator==(const Color&) const = default;
};

// Euler angles in degrees, applied Z, then X, then Y (the usual game-engine convention).
Quaternion QuaternionFromEuler(const Vector3& degrees);
Vector3 EulerFromQuaternion(const Quaternion& rotation);

}  // namespace engine
