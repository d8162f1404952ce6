#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace armory {

// One slot of the lucky wheel's ring: its prize and its cumulative chance. The slot's children
// "0" to "3" are the prize icons and "Text" its amount.
class DuBoJiItem : public engine::Component {
public:
    // gailv: the cumulative chance of this slot and every slot before it.
    void SetItem(int id, int rewardType, int rewardNum, int gailv);

    int Id = 0;
    int ZhaunPanRewardType = 0;
    int ZhuanPanRewardNum = 0;
    int GaiLuRange = 0;
    // The slot's highlight, set in the template.
    engine::Ref<engine::Image> img;

private:
    ARMORY_COMPONENT_ACCESS(DuBoJiItem);
};

}  // namespace armory
