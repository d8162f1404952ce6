#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/MathTypes.h"

namespace engine {

// How a surface looks. Shared by the renderers that use it (a change shows on all of them);
// renderers that share a mesh and a material are drawn together in one call.
class Material {
public:
    static std::shared_ptr<Material> Create() { return std::make_shared<Material>(); }

    // Multiplies the vertex colours and the texture.
    Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Resource path of an image ("Textures/brick"); empty for none.
    std::string texture;
    // Unlit surfaces show their colour as it is, ignoring the light.
    bool unlit = false;
    // Alpha-blended surfaces draw after the opaque ones, farthest first, without writing depth.
    bool alphaBlended = false;
    // Whether the scene's distance fog covers this surface.
    bool fog = true;

    // Named numbers shaders and game code read, such as the sky's "_Rotation".
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    bool HasFloat(const std::string& name) const { return m_Floats.contains(name); }

private:
    std::unordered_map<std::string, float> m_Floats;
};

}  // namespace engine
