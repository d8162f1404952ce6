/*
 * Only stores the flag; setting it redraws nothing by itself.
 */
#include "engine/ui/Mask.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool show) {
    m_ShowMaskGraphic = show;
}

}  // namespace engine
