/*
 * Runs the store screen around two independent flows. A purchase starts in Click, which records
 * the product in m_Product, locks the ways out and sends a buy log; the outcome returns as an
 * event to OnPayResult, which unlocks the screen through PayCallBack and shows the reward. A free
 * video goes from OnbtnADClick through the ad callback to OnReward, which updates the player's
 * counters and restarts the countdown. A non-zero m_Product is the lock that Click, closing and
 * the back key all test.
 */
#include "game/ui/IAPView.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKMgr.h"
#include "game/billing/PayResultArgs.h"
#include "game/billing/PurchaseLedger.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/UtilTools.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/ProductModel.h"
#include "game/ui/IAPItem.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIMgr.h"
#include "game/ui/VideoCooldown.h"

namespace armory {

ARMORY_COMPONENT(IAPView) {
    fields.Include<UIBase>();
    fields.Add("Gift", &IAPView::Gift);
    fields.Add("GBlock", &IAPView::GBlock);
    fields.Add("btnClose", &IAPView::btnClose);
    fields.Add("btnADClick", &IAPView::btnADClick);
    fields.Add("txtNum", &IAPView::txtNum);
    fields.Add("txtTime", &IAPView::txtTime);
    fields.Add("m_Item", &IAPView::m_Item);
    fields.Add("m_ItemParent", &IAPView::m_ItemParent);
    fields.Add("btnShop", &IAPView::btnShop);
    fields.Add("imgShoped", &IAPView::imgShoped);
    fields.Add("txtPrice", &IAPView::txtPrice);
    fields.Add("txtDiamond", &IAPView::txtDiamond);
    fields.Add("txtStamina", &IAPView::txtStamina);
    fields.Add("m_Icons", &IAPView::m_Icons);
}

namespace {

constexpr int kVideoLogObject = 10;
// Where the diamond log says free video diamonds come from.
constexpr int kFreeDiamondSource = 4;
// Packs in two columns.
constexpr float kColumnX = 225.0f;
constexpr float kRowSpacing = 210.0f;
const engine::Vector3 kOutOfSight(0.0f, 10000.0f, 0.0f);

// showType follows the free video's progress: 1 when the store opens, 2 when a video is requested,
// 3 when its reward is earned.
void SendVideoLog(int showType) {
    VideoLogArgs log;
    log.showType = showType;
    log.obj = kVideoLogObject;
    Dispatcher::getInstance().Notify(EventName::VideoLog, &log);
}

// Type 1 reports the store opening, with shopId 0; type 2 asks for the purchase of shopId.
void SendBuyLog(int type, int sceneId, int shopId) {
    BuyLogArgs log;
    log.type = type;
    log.sceneId = sceneId;
    log.shopId = shopId;
    Dispatcher::getInstance().Notify(EventName::BuyLog, &log);
}

// The cooldown gets a setter besides the stored time, so merely asking for the seconds left may
// rewrite LastVideoTime.
int FreeVideoSecondsLeft() {
    PlayerModel& player = PlayerModel::Instance();
    return VideoCooldown::SecondsLeft(
        player.LastVideoTime(), [&player](const engine::DateTime& now) { player.SetLastVideoTime(now); });
}

}  // namespace

void IAPView::OnAwake() {
    UIBase::OnAwake();
    if (btnShop) RegBtnClick(*btnShop, [this](engine::Node& node) { OnbtnShopClick(node); });
    if (btnClose) RegBtnClick(*btnClose, [this](engine::Node& node) { OnbtnCloseClick(node); });
    Dispatcher& dispatcher = Dispatcher::getInstance();
    // The callback holds a bare this, so the observer has to be removed before the view dies;
    // BeforOnDestroy does that.
    dispatcher.AddObserver(GetSceneObject(), PurchaseLedger::kPayResultEvent,
                           [this](EventRecord* record) { OnPayResult(record); });
    dispatcher.Notify("IAPViewOPEN");
    GameManager::Instance().idleShowRewardRed = false;
}

void IAPView::Show(const std::any& obj) {
    UIBase::Show(obj);
    // The pointer form of any_cast gives null for an empty or different value, and sceneId then
    // keeps what it had.
    if (const int* scene = std::any_cast<int>(&obj)) sceneId = *scene;
}

void IAPView::OnStart() {
    UIBase::OnStart();
    if (GameManager::Instance().IOSClearSomeIAP) {
        // Gift stays active and is only moved far out of view, while GBlock is brought to its
        // parent's origin.
        if (Gift) Gift->GetNode().SetLocalPosition(kOutOfSight);
        if (GBlock) GBlock->GetNode().SetLocalPosition(engine::Vector3(0.0f));
    }
    RegisterPhoneClickBack();
    if (btnADClick) btnADClick->OnClick().AddListener([this] { OnbtnADClick(); });
    if (const Product* bundle = ProductModel::Instance().GetListByID(kGiftBundleId)) {
        if (txtPrice) txtPrice->SetText(IAPItem::PriceText(bundle->Amount()));
        if (txtDiamond) txtDiamond->SetText("x" + std::to_string(bundle->Diamond_ReceiveNum()));
        if (txtStamina) txtStamina->SetText("x" + std::to_string(bundle->Stamina_ReceiveNum()));
    }
    if (SDKMgr::IsWindows()) BuildPackList();
    SendBuyLog(1, sceneId, 0);
    UpdateGift();
    UpdateFreeVideo();
    SendVideoLog(1);
}

void IAPView::BuildPackList() {
    if (m_Item.Empty() || !m_ItemParent) return;
    const engine::Resources::TemplatePtr row = engine::Resources::RequireTemplate(m_Item.Path());
    int index = 0;
    for (Product* product : ProductModel::Instance().GetListByType(kPackGroup)) {
        engine::SceneObject& copy = engine::Instantiate(*row, &m_ItemParent->GetNode());
        copy.SetName("Pack" + std::to_string(product->ID()));
        // Even indexes go left and odd ones right, and the integer division gives the row: index 3
        // lands at x 225, y -210.
        const float x = index % 2 == 0 ? -kColumnX : kColumnX;
        copy.GetNode().SetLocalPosition(
            engine::Vector3(x, -kRowSpacing * static_cast<float>(index / 2), 0.0f));
        ++index;
        copy.SetActive(true);
        if (auto* item = copy.GetComponent<IAPItem>())
            item->Init(
                *product,
                [this](Product& pro, const std::string& proName, float amount) {
                    Click(pro, proName, amount);
                },
                IAPItem::FindIcon(m_Icons, product->IconName()));
    }
}

void IAPView::UpdateGift() {
    const Product* bundle = ProductModel::Instance().GetListByID(kGiftBundleId);
    // A bundle missing from the product list counts as not bought, so the button stays visible.
    const bool bought = bundle && bundle->IsShoped();
    if (btnShop) btnShop->GetSceneObject().SetActive(!bought);
    if (imgShoped) imgShoped->SetActive(bought);
}

void IAPView::OnbtnShopClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    // The product is looked up when the callback runs, not when the button is pressed, so no
    // pointer has to outlive the animation.
    ClickScaleAni(node, [this] {
        if (Product* bundle = ProductModel::Instance().GetListByID(kGiftBundleId))
            Click(*bundle, bundle->ProductName(), bundle->Amount());
    });
}

void IAPView::Click(Product& pro, const std::string& /*proName*/, float /*amount*/) {
    PlayBtnClickSound("ui_button");
    // One payment sheet at a time, and a one-time product is not sold twice.
    if (Purchasing() || (!pro.IsRepeat() && pro.IsShoped())) return;
    // Checked before anything is locked, so an offline press leaves the screen fully usable.
    if (!engine::Application::Main().InternetReachable()) {
        Dispatcher::getInstance().Notify(EventName::UI_NotNet);
        return;
    }
    // The product is recorded and the exits locked before the request goes out; an outcome
    // delivered while the log is still being sent then already finds its match in m_Product.
    m_Product = pro.ID();
    UIMgr::Instance().SetCanBack(false);
    if (btnClose) btnClose->SetInteractable(false);
    SendBuyLog(2, sceneId, pro.ID());
}

void IAPView::OnPayResult(EventRecord* record) {
    // The cast gives null for a null record or one of another type, and both are ignored.
    const auto* result = dynamic_cast<const PayResultArgs*>(record);
    if (!result) return;
    // An outcome of an earlier run's purchase only refreshes the bundle's look.
    if (result->order.shopId != m_Product) {
        UpdateGift();
        return;
    }
    // The unlock comes before the granted test, so a failed or cancelled payment also gives the
    // close button and back key back.
    PayCallBack(result->order.Paid(), std::string());
    if (!result->granted) return;
    // The bundle's pop-up opens on the store's own layer, the others above it.
    const bool bundle = result->reward.m_AssetTypes == AssetTypes::Gift;
    RewardGrant::ShowPopUp(result->reward, bundle ? UIMgr::Instance().m_UIActive.Get() : nullptr);
}

// Success and failure unlock the screen alike, which is why neither argument is read. UpdateGift
// then shows the bundle as bought if the product now says so.
void IAPView::PayCallBack(bool /*result*/, const std::string& /*gameExt*/) {
    m_Product = 0;
    if (btnClose) btnClose->SetInteractable(true);
    UIMgr::Instance().SetCanBack(true);
    UpdateGift();
}

void IAPView::OnbtnADClick() {
    // The daily limit and the pause between videos are both tested here as well, so the check does
    // not rest on the button being greyed.
    if (PlayerModel::Instance().FreeVideoNum() >= kFreeVideosPerDay || FreeVideoSecondsLeft() > 0) return;
    SendVideoLog(2);
    // The view may be destroyed while the video plays; the Ref is then null and the callback does
    // nothing.
    engine::Ref<IAPView> self(this);
    SDKMgr::ShowRewardedVideo("reward_diamandshop", [self](bool rewarded) {
        if (IAPView* view = self.Get()) view->OnReward(rewarded);
    });
}

void IAPView::OnReward(bool rewarded) {
    if (!rewarded) return;
    SendVideoLog(3);
    RewardGrant::ShowPopUp(RewardGrant::Diamonds(kDiamondsPerVideo, kFreeDiamondSource));
    PlayerModel& player = PlayerModel::Instance();
    // Time and count are stored before UpdateFreeVideo, which reads both. After the second video
    // of a day the label says "Free(2/5)" and the countdown begins anew.
    player.SetLastVideoTime(engine::WallClock::Main().Now());
    player.SetFreeVideoNum(player.FreeVideoNum() + 1);
    UpdateFreeVideo();
}

void IAPView::UpdateFreeVideo() {
    const int used = PlayerModel::Instance().FreeVideoNum();
    if (txtNum)
        txtNum->SetText("Free(" + std::to_string(used) + "/" + std::to_string(kFreeVideosPerDay) + ")");
    // The running countdown is stopped first, or two loops would write the same label and button.
    StopRoutine(m_CountDown);
    m_CountDown = StartRoutine(CountDown());
}

engine::Routine IAPView::CountDown() {
    // The time left is asked afresh on each pass instead of being counted down, so late wake-ups
    // do not add up to an error.
    for (int left = FreeVideoSecondsLeft(); left > 0; left = FreeVideoSecondsLeft()) {
        if (btnADClick) btnADClick->SetInteractable(false);
        if (txtTime) {
            txtTime->GetSceneObject().SetActive(true);
            txtTime->SetText(UtilTools::ToSecond(left));
        }
        co_await engine::Wait::Seconds(1.0f);
    }
    m_CountDown = 0;
    if (txtTime) txtTime->GetSceneObject().SetActive(false);
    // The day's five videos used: the button stays greyed until tomorrow.
    const bool videosLeft = PlayerModel::Instance().FreeVideoNum() < kFreeVideosPerDay;
    if (btnADClick) btnADClick->SetInteractable(videosLeft);
}

void IAPView::OnbtnCloseClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    ClickScaleAni(node, [this] {
        // Tested after the click animation, because a purchase can begin while it is still
        // playing.
        if (!Purchasing()) Close();
    });
}

void IAPView::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    // Guards the close on its own, in addition to the SetCanBack(false) made in Click.
    if (!Purchasing()) Close();
}

void IAPView::SetHighlight(bool visible) {
    if (!btnADClick) return;
    // Looked up by name at each call; a button without this child is left as it is.
    if (engine::SceneObject* highlight = btnADClick->GetSceneObject().FindChild("Button_yellow"))
        highlight->SetActive(visible);
}

void IAPView::ViewOut() {
    UIBase::ViewOut();
    SetHighlight(false);
}

void IAPView::ViewGoBack() {
    UIBase::ViewGoBack();
    SetHighlight(true);
}

void IAPView::BeforOnDestroy() {
    Dispatcher& dispatcher = Dispatcher::getInstance();
    dispatcher.RemoveObserver(GetSceneObject(), PurchaseLedger::kPayResultEvent);
    // A purchase still open is granted by the ledger; the back key must not stay off with it.
    if (Purchasing())
        if (UIMgr* manager = UIMgr::GetCurrentInstance()) manager->SetCanBack(true);
    dispatcher.Notify("IAPViewCLOSE");
    UIBase::BeforOnDestroy();
}

}  // namespace armory
