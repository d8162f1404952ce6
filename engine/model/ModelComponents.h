#pragma once

namespace engine {

// Registers the model placement with the component registry (called from RegisterEngineComponents).
void RegisterModelComponents();

}  // namespace engine
