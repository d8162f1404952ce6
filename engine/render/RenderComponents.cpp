/*
 * Maps named content fields onto the camera, the directional light and the two screen effects,
 * then registers the four types by name. Where content and member share a form the field is bound
 * directly; a setter steps in where the value must be converted, limited or spread over several
 * members. Saturation and snow density are stored as given, and WorldDrawList clamps them to 0..1
 * when it fills a camera's pass.
 */
#include "engine/render/RenderComponents.h"

#include <algorithm>

#include "engine/assets/DescribedComponent.h"
#include "engine/physics/LayerMaskField.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorCorrection.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/SnowStorm.h"

namespace engine {

// "m_Projection": 0 perspective, 1 orthographic; "m_ClearFlags": 0 colour, 1 depth only, 2 none;
// "m_CullingMask": layer names; "m_Viewport": [x, y, width, height] as fractions of the screen.
ARMORY_COMPONENT_FIELDS(Camera) {
    // Only 1 selects orthographic; every other number, 2 or -1 included, falls back to
    // perspective.
    fields.AddSetter<int>("m_Projection", [](Camera& camera, int projection) {
        camera.projection = projection == 1 ? CameraProjection::Orthographic : CameraProjection::Perspective;
    });
    fields.Add("m_FieldOfView", &Camera::fieldOfView);
    fields.Add("m_OrthographicSize", &Camera::orthographicSize);
    fields.Add("m_NearClipPlane", &Camera::nearClipPlane);
    fields.Add("m_FarClipPlane", &Camera::farClipPlane);
    fields.Add("m_Depth", &Camera::depth);
    fields.AddSetter<LayerMask>(
        "m_CullingMask", [](Camera& camera, const LayerMask& mask) { camera.cullingMask = mask.Bits(); });
    // The number is cast straight to the enum, so CameraClear's order is part of the content
    // format. Clamping keeps the cast on a declared value: 7 becomes None and -1 becomes 0.
    fields.AddSetter<int>("m_ClearFlags", [](Camera& camera, int flags) {
        camera.clearFlags =
            static_cast<CameraClear>(std::clamp(flags, 0, static_cast<int>(CameraClear::None)));
    });
    fields.Add("m_BackgroundColor", &Camera::backgroundColor);
    fields.AddSetter<std::vector<float>>("m_Viewport", [](Camera& camera, const std::vector<float>& rect) {
        // A short list keeps the defaults of the numbers it leaves out.
        float* parts[] = {&camera.viewport.x, &camera.viewport.y, &camera.viewport.width,
                          &camera.viewport.height};
        // Stops at the shorter of the two lists: [0.5] changes x alone, and a fifth number is
        // ignored.
        for (std::size_t i = 0; i < std::min(rect.size(), std::size(parts)); ++i) *parts[i] = rect[i];
    });
}

ARMORY_COMPONENT_FIELDS(DirectionalLight) {
    fields.Add("m_Color", &DirectionalLight::color);
    fields.Add("m_Intensity", &DirectionalLight::intensity);
}

ARMORY_COMPONENT_FIELDS(ColorCorrection) {
    fields.Add("m_Saturation", &ColorCorrection::saturation);
}

ARMORY_COMPONENT_FIELDS(SnowStorm) {
    fields.Add("m_Density", &SnowStorm::density);
}

void RegisterRenderComponents() {
    RegisterDescribedComponent<Camera>("Camera");
    RegisterDescribedComponent<DirectionalLight>("DirectionalLight");
    RegisterDescribedComponent<ColorCorrection>("ColorCorrection");
    RegisterDescribedComponent<SnowStorm>("SnowStorm");
}

}  // namespace engine
