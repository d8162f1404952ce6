#pragma once

namespace engine {

// Registers the colliders with the component registry (called from RegisterEngineComponents).
void RegisterPhysicsComponents();

}  // namespace engine
