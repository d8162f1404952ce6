/*
 * Keeps one process-wide environment of fog, ambient light and sky, which the static accessors
 * expose by reference.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {
struct Environment {
    FogSettings fog;
    AmbientLight ambient;
    std::shared_ptr<Material> sky;
};

// Constructed on first use, so it has no dependence on static initialisation order.
Environment& Current() {
    static Environment environment;
    return environment;
}
}  // namespace

FogSettings& RenderSettings::Fog() {
    return Current().fog;
}

AmbientLight& RenderSettings::Ambient() {
    return Current().ambient;
}

const std::shared_ptr<Material>& RenderSettings::Sky() {
    return Current().sky;
}

void RenderSettings::SetSky(std::shared_ptr<Material> sky) {
    Current().sky = std::move(sky);
}

// Assigns in place: references from Fog() and Ambient() stay valid, and the sky material's share
// is released.
void RenderSettings::Reset() {
    Current() = Environment{};
}

}  // namespace engine
