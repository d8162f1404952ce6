#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

class SceneObject;

// A scene object's place in the scene tree: its parent, its children and its local transform.
// The hierarchy itself is owned by the scene objects; the node reads it through its owner.
class Node {
public:
    explicit Node(SceneObject& owner) : m_Owner(owner) {}

    SceneObject& Owner() const { return m_Owner; }
    Node* Parent() const;
    int ChildCount() const;
    Node* Child(int index) const;
    // Direct child by name; path "A/B/C" walks down through named children.
    Node* Find(std::string_view path) const;
    void SetParent(Node* parent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    const Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& position) {
        m_LocalPosition = position;
        ++s_TransformVersion;
    }
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& rotation) {
        m_LocalRotation = rotation;
        ++s_TransformVersion;
    }
    Vector3 LocalEulerAngles() const { return EulerFromQuaternion(m_LocalRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }
    const Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale) {
        m_LocalScale = scale;
        ++s_TransformVersion;
    }

    Matrix4 LocalMatrix() const;
    Matrix4 WorldMatrix() const;
    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return EulerFromQuaternion(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));

    // Counts every transform change of any node (a move, a turn, a new parent), so caches of
    // world transforms such as the colliders' know when they must look again.
    static std::uint64_t TransformVersion() { return s_TransformVersion; }

private:
    static inline std::uint64_t s_TransformVersion = 0;

    SceneObject& m_Owner;
    Vector3 m_LocalPosition{0.0f};
    Quaternion m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_LocalScale{1.0f};
};

}  // namespace engine
