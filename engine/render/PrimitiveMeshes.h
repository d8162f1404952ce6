#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// Built-in shapes for content that needs no model file (a test box, a floor, a target ball).
// Each is a unit across about the origin, white, with normals; one shared mesh per shape.
class PrimitiveMeshes {
public:
    static std::shared_ptr<const Mesh> Cube();
    // Lies in the XZ plane, facing +Y.
    static std::shared_ptr<const Mesh> Plane();
    static std::shared_ptr<const Mesh> Sphere();
    // "Cube", "Plane" or "Sphere"; nullptr for any other name.
    static std::shared_ptr<const Mesh> Named(std::string_view name);
};

}  // namespace engine
