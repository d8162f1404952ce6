#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the children of its object to the object's rectangle (scroll areas): outside it they
// are neither drawn nor hit. A rotated mask clips to the box around it.
class Mask : public Component {
public:
    // Whether the mask's own graphic is drawn; either way it still clips.
    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show);

private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace engine
