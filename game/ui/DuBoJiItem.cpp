/*
 * Stores a slot's prize data for the wheel to read back and shows it, switching on the one icon
 * child whose name equals the reward type.
 */
#include "game/ui/DuBoJiItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace armory {

ARMORY_COMPONENT(DuBoJiItem) {
    fields.Add("img", &DuBoJiItem::img);
}

namespace {
constexpr int kIconCount = 4;
constexpr int kGoldPrize = 0;
}  // namespace

void DuBoJiItem::SetItem(int id, int rewardType, int rewardNum, int gailv) {
    Id = id;
    ZhaunPanRewardType = rewardType;
    ZhuanPanRewardNum = rewardNum;
    GaiLuRange = gailv;
    // A type outside 0 to 3 leaves all four icons hidden.
    for (int icon = 0; icon < kIconCount; ++icon)
        if (engine::SceneObject* child = GetSceneObject().FindChild(std::to_string(icon)))
            child->SetActive(icon == rewardType);
    // An amount of 5 reads "x5 min" for type 0 and "x5" for the others.
    if (engine::SceneObject* label = GetSceneObject().FindChild("Text"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText("x" + std::to_string(rewardNum) + (rewardType == kGoldPrize ? " min" : ""));
}

}  // namespace armory
