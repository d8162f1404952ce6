#pragma once

namespace engine {

// The renderer's GLSL ES 3.00 sources, the same on desktops, in tests and on phones.
struct GlShaders {
    // Meshes: one directional light with hemisphere ambient, distance fog, vertex colours and an
    // optional texture; per-instance world matrices.
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    // The UI: window-pixel positions, a texture and a vertex colour.
    static const char* const kUiVertex;
    static const char* const kUiFragment;
    // Screen effects over a camera's picture: saturation and driving snow.
    static const char* const kEffectVertex;
    static const char* const kEffectFragment;
};

}  // namespace engine
