#include "engine/render/RenderComponents.h"

#include <string>
#include <vector>

#include "engine/assets/DescribedComponent.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"

namespace engine {

ARMORY_COMPONENT_FIELDS(Camera) {
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClipPlane", &Camera::nearClipPlane);
    fields.Add("farClipPlane", &Camera::farClipPlane);
    fields.Add("depth", &Camera::depth);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    // Layer names, as rays take them: ["Default", "Map", "Enemy"].
    fields.AddSetter<std::vector<std::string>>("cullingMask",
                                               [](Camera& camera, const std::vector<std::string>& names) {
                                                   camera.cullingMask = LayerMask::FromNames(names).Bits();
                                               });
    // "Color", "DepthOnly" or "None".
    fields.AddSetter<std::string>("clearFlags", [](Camera& camera, const std::string& flags) {
        if (flags == "Color")
            camera.clearFlags = CameraClear::Color;
        else if (flags == "DepthOnly")
            camera.clearFlags = CameraClear::DepthOnly;
        else if (flags == "None")
            camera.clearFlags = CameraClear::None;
        else
            Log::Error("unknown camera clear flags \"{}\"", flags);
    });
}

ARMORY_COMPONENT_FIELDS(DirectionalLight) {
    fields.Add("color", &DirectionalLight::color);
    fields.Add("intensity", &DirectionalLight::intensity);
}

void RegisterRenderComponents() {
    RegisterDescribedComponent<Camera>("Camera");
    RegisterDescribedComponent<DirectionalLight>("DirectionalLight");
}

}  // namespace engine
