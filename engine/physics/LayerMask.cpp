/*
 * Turns one layer name into a one-bit mask; an unknown name gives the empty mask, which changes
 * nothing when FromNames ORs it in.
 */
#include "engine/physics/LayerMask.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

namespace engine {

LayerMask LayerMask::FromName(std::string_view name) {
    const int layer = Layers::NameToLayer(name);
    if (layer < 0) {
        Log::Error("No layer is named \"" + std::string(name) + "\"");
        return LayerMask();
    }
    return Of(layer);
}

}  // namespace engine
