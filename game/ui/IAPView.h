#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace armory {

class EventRecord;
class Product;

// The diamond store: the packs of product group 1 (desktop builds), the one-time gift bundle
// 20001 (which also removes the ads) and 3 free diamonds a video, five videos a day, 300 s apart.
// A purchase is requested from the billing service with a "BuyLog" record of type 2; the close
// button and the back key wait until its outcome comes back. The goods are granted by the
// purchase ledger, which also serves outcomes that arrive after the store has closed.
class IAPView : public UIBase {
public:
    static constexpr int kGiftBundleId = 20001;
    static constexpr int kPackGroup = 1;
    static constexpr int kFreeVideosPerDay = 5;
    static constexpr int kDiamondsPerVideo = 3;

    // obj: the int sceneId, where the store was opened from.
    void Show(const std::any& obj) override;
    // A purchase request for pro; the other two are kept for the billing service's signature.
    void Click(Product& pro, const std::string& proName, float amount);
    // The outcome of the purchase in progress.
    void PayCallBack(bool result, const std::string& gameExt);
    void UpdateGift();
    void OnReward(bool rewarded);
    void OnPhoneClickBack() override;
    void ViewOut() override;
    void ViewGoBack() override;

    bool Purchasing() const { return m_Product != 0; }
    int sceneId = 0;

    // Set in the template.
    engine::Ref<engine::SceneObject> Gift;
    engine::Ref<engine::SceneObject> GBlock;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnADClick;
    engine::Ref<engine::Text> txtNum;
    engine::Ref<engine::Text> txtTime;
    engine::ResourcePath m_Item;
    engine::Ref<engine::SceneObject> m_ItemParent;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::SceneObject> imgShoped;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtDiamond;
    engine::Ref<engine::Text> txtStamina;
    std::vector<std::string> m_Icons;

protected:
    ARMORY_COMPONENT_ACCESS(IAPView);

    void OnAwake() override;
    void OnStart() override;
    void BeforOnDestroy() override;

private:
    void BuildPackList();
    void OnPayResult(EventRecord* record);
    void OnbtnShopClick(engine::Node& node);
    void OnbtnCloseClick(engine::Node& node);
    void OnbtnADClick();
    void UpdateFreeVideo();
    engine::Routine CountDown();
    void SetHighlight(bool visible);

    // The ID of the product being bought, 0 when none is.
    int m_Product = 0;
    engine::RoutineId m_CountDown = 0;
};

}  // namespace armory
