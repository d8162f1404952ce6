#pragma once

#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Graphic;
class Object;
class RectTransform;

// Creating tweens on the current engine. Each tween reads its start value when it starts (its
// first frame after the delay), waits while its target is switched off and is killed when its
// target is destroyed; node tweens belong to the node's scene object. Default ease: OutQuad.
namespace Tweens {

TweenHandle LocalMove(Node& node, const Vector3& to, float duration);
TweenHandle LocalMoveX(Node& node, float to, float duration);
TweenHandle LocalMoveY(Node& node, float to, float duration);
TweenHandle LocalMoveZ(Node& node, float to, float duration);
// World position.
TweenHandle Move(Node& node, const Vector3& to, float duration);
TweenHandle MoveX(Node& node, float to, float duration);
TweenHandle MoveY(Node& node, float to, float duration);
TweenHandle MoveZ(Node& node, float to, float duration);
// Local scale.
TweenHandle Scale(Node& node, const Vector3& to, float duration);
TweenHandle Scale(Node& node, float to, float duration);
// Local rotation, the shortest way round; Euler angles in degrees.
TweenHandle LocalRotate(Node& node, const Vector3& eulerDegrees, float duration);
TweenHandle LocalRotate(Node& node, const Quaternion& to, float duration);
// World rotation, the shortest way round.
TweenHandle Rotate(Node& node, const Vector3& eulerDegrees, float duration);
TweenHandle ShakeRotation(Node& node, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);

TweenHandle AnchorPos(RectTransform& rect, const Vector2& to, float duration);
TweenHandle Color(Graphic& graphic, const engine::Color& to, float duration);
// Alpha only; the colour channels stay free for other tweens.
TweenHandle Fade(Graphic& graphic, float alpha, float duration);

// Counts from one number to another; setter receives each frame's value. The tween dies with
// owner.
TweenHandle Float(const Object& owner, float from, float to, float duration,
                  std::function<void(float)> setter);

// Every tween of the target; for node tweens pass the node or its scene object.
void Kill(const Object& target, bool complete = false);
void Kill(const Node& node, bool complete = false);

}  // namespace Tweens

}  // namespace engine
