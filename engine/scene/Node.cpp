/*
 * Derives world transforms on demand by walking up the parent chain, and changes the tree by
 * moving owning pointers between scene objects and scenes. Only local values are stored, so a
 * world getter takes a step per ancestor and a world setter first converts into the parent's
 * space. Setting a world position or rotation raises the shared transform version, as does a
 * completed detach in SetParent.
 */
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Node* Node::Parent() const {
    SceneObject* parent = m_Owner.Parent();
    return parent ? &parent->GetNode() : nullptr;
}

int Node::ChildCount() const { return static_cast<int>(m_Owner.Children().size()); }

Node* Node::Child(int index) const {
    const auto& children = m_Owner.Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetNode();
}

Node* Node::Find(std::string_view path) const {
    SceneObject* found = m_Owner.FindChild(path);
    return found ? &found->GetNode() : nullptr;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (parent == Parent()) return;
    // A tree being destroyed keeps its members, and nothing moves into one: either would leave
    // an object freed without its callbacks or alive after them.
    if (m_Owner.IsDestroying() || (parent && parent->Owner().IsDestroying())) return;
    // The walk begins at the new parent itself, so a node cannot be put under itself either.
    for (Node* p = parent; p; p = p->Parent())
        if (p == this) return;  // would make a cycle
    // Read before detaching, because these values depend on the ancestors the node is about to
    // leave.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    std::unique_ptr<SceneObject> self;
    if (SceneObject* oldParent = m_Owner.Parent()) self = oldParent->DetachChild(m_Owner);
    else if (Scene* scene = m_Owner.GetScene()) self = scene->DetachRoot(m_Owner);
    if (!self) return;  // not in a tree we own
    ++s_TransformVersion;

    if (parent) {
        parent->Owner().AdoptChild(std::move(self));
    } else {
        Scene* scene = m_Owner.GetScene();
        if (!scene) return;
        scene->AdoptRoot(std::move(self));
    }
    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        // Scale is divided per axis: a world scale of 6 under a parent scale of 2 stores 3. The
        // floor keeps a parent scale of 0 from dividing by zero.
        m_LocalScale = worldScale / glm::max(parentScale, Vector3(1e-6f));
    }
}

int Node::SiblingIndex() const {
    if (SceneObject* parent = m_Owner.Parent()) {
        const auto& children = parent->Children();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == &m_Owner) return static_cast<int>(i);
    } else if (Scene* scene = m_Owner.GetScene()) {
        return scene->RootIndex(m_Owner);
    }
    // An object with neither a parent nor a scene counts as the first of its siblings.
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (m_Owner.IsDestroying()) return;  // its list is being walked
    if (SceneObject* parent = m_Owner.Parent()) {
        // Taken out first, so the index counts positions among the remaining siblings.
        auto self = parent->DetachChild(m_Owner);
        parent->AdoptChild(std::move(self), index);
    } else if (Scene* scene = m_Owner.GetScene()) {
        scene->MoveRoot(m_Owner, index);
    }
}

void Node::SetAsLastSibling() { SetSiblingIndex(-1); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// Points are scaled first, then rotated, then moved. With scale 2, no rotation and position (5, 0,
// 0), the local point (1, 0, 0) becomes (7, 0, 0).
Matrix4 Node::LocalMatrix() const {
    Matrix4 m = glm::translate(Matrix4(1.0f), m_LocalPosition);
    m *= glm::mat4_cast(m_LocalRotation);
    return glm::scale(m, m_LocalScale);
}

Matrix4 Node::WorldMatrix() const {
    const Node* parent = Parent();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Node::Position() const {
    const Node* parent = Parent();
    // A node's own rotation and scale do not move its origin, so the parent's matrix is enough.
    return parent ? Vector3(parent->WorldMatrix() * Vector4(m_LocalPosition, 1.0f)) : m_LocalPosition;
}

void Node::SetPosition(const Vector3& world) {
    const Node* parent = Parent();
    m_LocalPosition = parent ? Vector3(glm::inverse(parent->WorldMatrix()) * Vector4(world, 1.0f)) : world;
    ++s_TransformVersion;
}

Quaternion Node::Rotation() const {
    const Node* parent = Parent();
    return parent ? parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Node::SetRotation(const Quaternion& world) {
    const Node* parent = Parent();
    // Undoes the parent's rotation from the left, the reverse of Rotation(): if parent and target
    // are both turned 90 degrees about Y, the local rotation becomes identity.
    m_LocalRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
    ++s_TransformVersion;
}

// Multiplies axis by axis and ignores rotations in between, so it is exact only while the axes
// line up. Under a parent scaled (2, 1, 1), a child turned 90 degrees about Z still reports 2 for
// x, though its x axis lies along the parent's unscaled y.
Vector3 Node::LossyScale() const {
    const Node* parent = Parent();
    return parent ? parent->LossyScale() * m_LocalScale : m_LocalScale;
}

Vector3 Node::TransformPoint(const Vector3& local) const { return Vector3(WorldMatrix() * Vector4(local, 1.0f)); }

Vector3 Node::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(WorldMatrix()) * Vector4(world, 1.0f));
}

void Node::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - Position();
    // A target this close gives no usable direction to normalize, so the rotation stays as it was.
    if (glm::length(direction) < 1e-6f) return;
    // The left-handed variant points +Z at the target, which matches Forward().
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

}  // namespace engine
