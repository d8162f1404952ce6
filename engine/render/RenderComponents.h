#pragma once

namespace engine {

// Registers the cameras, the light and the screen effects with the component registry (called
// from RegisterEngineComponents). Mesh renderers are registered with the models, which supply
// their meshes.
void RegisterRenderComponents();

}  // namespace engine
