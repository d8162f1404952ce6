#pragma once

namespace engine {

// Registers the effects with the component registry (called from RegisterEngineComponents).
void RegisterEffectComponents();

}  // namespace engine
