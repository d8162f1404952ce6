#pragma once

namespace engine {

// Registers the animator and the clip player with the component registry (called from
// RegisterEngineComponents).
void RegisterAnimationComponents();

}  // namespace engine
