/*
 * Builds tweens from a getter and a setter over a node, rect or graphic and hands them to the
 * current engine, which returns the handle. The calls narrow down in layers: single-axis moves go
 * through AxisMove, node properties through NodeValue, and these join the rect and graphic tweens
 * in Value, which ends in Add. ShakeRotation and Float skip those layers and call Add directly. No
 * state is kept here between calls. Both Kill overloads end in a lookup by target object, so the
 * object a tween was created with decides what stops it.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ShakeRotationTween.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

namespace {

// Tweens are many and short-lived: they come from the small-object pool.
template <class T, class... Args>
TweenHandle Add(Args&&... args) {
    // allocate_shared puts the tween and its reference counts in one block, so a tween costs a
    // single pool allocation, given back when the last shared or weak reference is gone.
    return Engine::Current().Tweens().Add(std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...));
}

template <class T>
TweenHandle Value(const Object& target, float duration, typename ValueTween<T>::Getter get,
                  typename ValueTween<T>::Setter set, const T& to) {
    // The target ties the tween to an object's life, while the accessors alone decide what is
    // animated. Pass the object whose life covers everything the accessors point to.
    return Add<ValueTween<T>>(Ref<const Object>(&target), duration, std::move(get), std::move(set), to);
}

// A tween of one of a node's properties: Get and Set take the node, which is live when called.
// The accessors hold the node by plain pointer (the tween's target is its owner), small enough
// to stay inside the std::function instead of an allocation each.
template <class T, class Get, class Set>
TweenHandle NodeValue(Node& node, float duration, Get get, Set set, const T& to) {
    Node* const target = &node;
    // The target is the owning scene object, not the node; Kill(const Node&) relies on this when
    // it looks tweens up by Owner().
    return Value<T>(
        node.Owner(), duration, [target, get] { return get(*target); },
        [target, set](const T& value) { set(*target, value); }, to);
}

// One coordinate of a position; the others are left to whatever else moves the node.
TweenHandle AxisMove(Node& node, int axis, float to, float duration, bool world) {
    return NodeValue<float>(
        node, duration, [axis, world](Node& n) { return (world ? n.Position() : n.LocalPosition())[axis]; },
        [axis, world](Node& n, float value) {
            // The whole position is read afresh at every step, so the other two coordinates keep
            // what others have written. Moving x from 1 to 5 on a node at (1, 2, 3) writes (3, 2,
            // 3) halfway; if another tween has set y to 7 by then, it writes (3, 7, 3).
            Vector3 position = world ? n.Position() : n.LocalPosition();
            position[axis] = value;
            // Written back in the space it was read from: mixing the two would make a node under a
            // displaced parent jump even at progress 0.
            if (world)
                n.SetPosition(position);
            else
                n.SetLocalPosition(position);
        },
        to);
}

}  // namespace

// Writes all three coordinates at each step, so a LocalMoveX running on the same node competes
// with it and the later write wins.
TweenHandle LocalMove(Node& node, const Vector3& to, float duration) {
    return NodeValue<Vector3>(
        node, duration, [](Node& n) { return n.LocalPosition(); },
        [](Node& n, const Vector3& v) { n.SetLocalPosition(v); }, to);
}

// Axis 0, 1 and 2 index x, y and z; the final false selects local space.
TweenHandle LocalMoveX(Node& node, float to, float duration) {
    return AxisMove(node, 0, to, duration, false);
}
TweenHandle LocalMoveY(Node& node, float to, float duration) {
    return AxisMove(node, 1, to, duration, false);
}
TweenHandle LocalMoveZ(Node& node, float to, float duration) {
    return AxisMove(node, 2, to, duration, false);
}

// The node is placed in world space at each step, so a parent that moves meanwhile does not shift
// the path or the end point.
TweenHandle Move(Node& node, const Vector3& to, float duration) {
    return NodeValue<Vector3>(
        node, duration, [](Node& n) { return n.Position(); },
        [](Node& n, const Vector3& v) { n.SetPosition(v); }, to);
}

// The final true selects world space. Under a rotated parent, a change of world x alone may alter
// several local coordinates.
TweenHandle MoveX(Node& node, float to, float duration) {
    return AxisMove(node, 0, to, duration, true);
}
TweenHandle MoveY(Node& node, float to, float duration) {
    return AxisMove(node, 1, to, duration, true);
}
TweenHandle MoveZ(Node& node, float to, float duration) {
    return AxisMove(node, 2, to, duration, true);
}

TweenHandle Scale(Node& node, const Vector3& to, float duration) {
    return NodeValue<Vector3>(
        node, duration, [](Node& n) { return n.LocalScale(); },
        [](Node& n, const Vector3& v) { n.SetLocalScale(v); }, to);
}

// One number fills all three axes: 2 becomes (2, 2, 2), so a node with uneven scale ends up even.
TweenHandle Scale(Node& node, float to, float duration) {
    return Scale(node, Vector3(to), duration);
}

// The angles become an orientation first, so the number of turns is lost: from no rotation, 270
// degrees about one axis runs as 90 the other way, and 360 goes nowhere.
TweenHandle LocalRotate(Node& node, const Vector3& eulerDegrees, float duration) {
    return LocalRotate(node, QuaternionFromEuler(eulerDegrees), duration);
}

// Expects a quaternion of unit length, because the spherical blend takes its angle from the dot
// product of the two ends.
TweenHandle LocalRotate(Node& node, const Quaternion& to, float duration) {
    return NodeValue<Quaternion>(
        node, duration, [](Node& n) { return n.LocalRotation(); },
        [](Node& n, const Quaternion& q) { n.SetLocalRotation(q); }, to);
}

TweenHandle Rotate(Node& node, const Vector3& eulerDegrees, float duration) {
    return NodeValue<Quaternion>(
        node, duration, [](Node& n) { return n.Rotation(); },
        [](Node& n, const Quaternion& q) { n.SetRotation(q); }, QuaternionFromEuler(eulerDegrees));
}

TweenHandle ShakeRotation(Node& node, float duration, const Vector3& strength, int vibrato, float randomness,
                          bool fadeOut) {
    return Add<ShakeRotationTween>(node, duration, strength, vibrato, randomness, fadeOut);
}

// The rect itself is the target here, where node tweens pass the scene object, so the pointer in
// the accessors is good for as long as the tween's own target is.
TweenHandle AnchorPos(RectTransform& rect, const Vector2& to, float duration) {
    RectTransform* const target(&rect);
    return Value<Vector2>(
        rect, duration, [target] { return target->AnchoredPosition(); },
        [target](const Vector2& v) { target->SetAnchoredPosition(v); }, to);
}

// Writes alpha along with the colour channels, so it competes with a Fade on the same graphic. The
// type is spelled engine::Color because plain Color names this function here.
TweenHandle Color(Graphic& graphic, const engine::Color& to, float duration) {
    Graphic* const target(&graphic);
    return Value<engine::Color>(
        graphic, duration, [target] { return target->Color(); },
        [target](const engine::Color& c) { target->SetColor(c); }, to);
}

TweenHandle Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* const target(&graphic);
    return Value<float>(
        graphic, duration, [target] { return target->Color().a; },
        [target](float a) {
            // Reads the current colour at each step and replaces its alpha, so channels changed
            // since the last step are kept.
            engine::Color c = target->Color();
            c.a = a;
            target->SetColor(c);
        },
        alpha);
}

// The start is given, so the tween is built without a getter. The setter may capture anything that
// lives at least as long as owner.
TweenHandle Float(const Object& owner, float from, float to, float duration,
                  std::function<void(float)> setter) {
    return Add<ValueTween<float>>(Ref<const Object>(&owner), duration, std::move(setter), from, to);
}

void Kill(const Object& target, bool complete) {
    Engine::Current().Tweens().KillTweensOf(target, complete);
}

// Reaches beyond the node's own properties: a LocalMove and a Scale on one node share its scene
// object as target, so both stop together.
void Kill(const Node& node, bool complete) {
    Kill(node.Owner(), complete);
}

}  // namespace engine::Tweens
