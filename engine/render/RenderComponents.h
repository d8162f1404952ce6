#pragma once

namespace engine {

// Registers the cameras and the light with the component registry, so scenes and templates can
// place them (called from RegisterEngineComponents).
void RegisterRenderComponents();

}  // namespace engine
