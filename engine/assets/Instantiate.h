#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Node;

// Builds every tree of the template: objects, components, fields and references inside the new
// copy, attached to nothing yet, so no component has woken up. Roots in template order.
std::vector<std::unique_ptr<SceneObject>> BuildDetached(const Template& source);

// A new copy of a one-root template under parent, or as a root of the active scene. The tree is
// complete and its fields set before it is attached, so Awake and OnEnable see all of it.
SceneObject& Instantiate(const Template& source, Node* parent = nullptr);

}  // namespace engine
