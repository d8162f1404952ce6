#pragma once

#include <memory>

#include "engine/math/MathTypes.h"
#include "engine/render/Material.h"

namespace engine {

// Linear distance fog: nothing before start, the fog colour alone from end on.
struct FogSettings {
    bool enabled = false;
    Color color = Color::FromHex(0x8FA3B8);
    float start = 10.0f;
    float end = 120.0f;
};

// Hemisphere ambient light: surfaces facing up get the sky colour, facing down the ground
// colour, and a blend in between.
struct AmbientLight {
    Color sky = Color::FromHex(0x8C9AAE);
    Color ground = Color::FromHex(0x4A4038);
};

// The environment of the 3D world, shared by all cameras: a scene sets it when it loads.
class RenderSettings {
public:
    static FogSettings& Fog();
    static AmbientLight& Ambient();
    // The sky drawn behind everything by cameras that clear with a colour; none by default.
    // Its base colour tints a gradient dome (or its texture, wrapped around the horizon), and
    // its float "_Rotation" turns it in degrees about the vertical axis.
    static const std::shared_ptr<Material>& Sky();
    static void SetSky(std::shared_ptr<Material> sky);
    // Back to the defaults (a new scene, a test).
    static void Reset();
};

}  // namespace engine
