/*
 * Runs the bar's two buttons and reacts to seven dispatcher events. OnAwake registers one handler
 * for each name in kObservedEvents and BeforOnDestroy removes them by the same list. The open and
 * close events of the store and the stamina page set the flags that the button handlers test, so
 * the handlers themselves never change them. ShowCoinsAni starts a coin burst under the bar and
 * plays its sound.
 */
#include "game/ui/PermanentView.h"

#include <any>
#include <array>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKMgr.h"
#include "game/core/SoundManager.h"
#include "game/ui/CoinAni.h"

namespace armory {

namespace {

constexpr const char* kStoreView = "IAPView";
constexpr const char* kStaminaView = "StaminaView";
// The store learns where it was opened from: 1 is the top bar.
constexpr int kStoreFromTopBar = 1;

// The order matters: OnAwake pairs each name with the handler at the same index.
constexpr std::array kObservedEvents = {"IAPViewOPEN",       "IAPViewCLOSE", "StaminaViewOPEN",
                                        "StaminaViewCLOSE",  "ShowCoinsAni", "HideTopUI",
                                        "PermanentCantClick"};

}  // namespace

void PermanentView::OnAwake() {
    UIBase::OnAwake();
    // The board takes the back key when it first runs; until then the key does nothing here.
    RegisterPhoneClickBack();
    if (btnDiamond) RegBtnClick(*btnDiamond, [this](engine::Node& node) { OnbtnDiamondClick(node); });
    if (btnStamina) RegBtnClick(*btnStamina, [this](engine::Node& node) { OnbtnStaminaClick(node); });

    // Index 0, "IAPViewOPEN", sets its flag to false and index 1, "IAPViewCLOSE", sets it back to
    // true: the flag means that the page may be opened, not that it is open. A new event needs its
    // name and its handler at the same place in both arrays.
    const std::array<Dispatcher::Callback, kObservedEvents.size()> handlers = {
        [this](EventRecord*) { m_IAPViewOPEN = false; },
        [this](EventRecord*) { m_IAPViewOPEN = true; },
        [this](EventRecord*) { m_StaminaViewOPEN = false; },
        [this](EventRecord*) { m_StaminaViewOPEN = true; },
        [this](EventRecord* record) { ShowCoinsAni(record); },
        // Hidden until the home scene is loaded again.
        [this](EventRecord*) { GetSceneObject().SetActive(false); },
        [this](EventRecord* record) {
            // An intValue of 0 blocks the buttons. Any other value, a null record or one of
            // another type gives them back.
            const auto* param = dynamic_cast<const Dispatcher::Param*>(record);
            cantClick = param && param->intValue == 0;
        },
    };
    Dispatcher& dispatcher = Dispatcher::getInstance();
    for (std::size_t i = 0; i < kObservedEvents.size(); ++i)
        dispatcher.AddObserver(GetSceneObject(), kObservedEvents[i], handlers[i]);
}

void PermanentView::OnStart() {
    UIBase::OnStart();
    // Clear of the screen's notch.
    if (engine::SceneObject* top = GetSceneObject().FindChild(kTopChild)) {
        engine::Node& node = top->GetNode();
        // Moves the child down by the notch height: from y = 600 with a notch of 80 it goes to
        // 520. Its x and z are set to 0, whatever the template held.
        node.SetLocalPosition(engine::Vector3(
            0.0f, node.LocalPosition().y - static_cast<float>(SDKMgr::GetNotchHeight()), 0.0f));
    }
}

void PermanentView::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    Dispatcher& dispatcher = Dispatcher::getInstance();
    // The handlers capture this, so none may stay registered once the view is destroyed.
    for (const char* name : kObservedEvents) dispatcher.RemoveObserver(GetSceneObject(), name);
}

void PermanentView::OnbtnDiamondClick(engine::Node& node) {
    if (cantClick) return;
    ClickScaleAni(node, [this] {
        // Tested after the animation, not at the press, because the store may have been opened
        // while the animation ran.
        if (!m_IAPViewOPEN) return;
        if (UIBase* store = OpenUI(kStoreView)) store->Show(std::any(kStoreFromTopBar));
    });
}

void PermanentView::OnbtnStaminaClick(engine::Node& node) {
    if (cantClick) return;
    ClickScaleAni(node, [this] {
        if (m_StaminaViewOPEN) OpenUI(kStaminaView);
    });
}

void PermanentView::ShowCoinsAni(EventRecord* record) {
    const auto* param = dynamic_cast<const Dispatcher::Param*>(record);
    // Only an intValue of 1 starts the burst at POS, and only if POS is set. Otherwise it starts
    // at this node's origin, as for the 4 that RewardGrant sends.
    const bool fromBar = param && param->intValue == 1 && POS;
    const engine::Vector3 start = fromBar ? POS->GetNode().LocalPosition() : engine::Vector3(0.0f);
    // Without a template there is no burst, but the sound below still plays.
    if (!m_CoinAni.Empty()) {
        engine::SceneObject& burst =
            engine::Instantiate(*engine::Resources::RequireTemplate(m_CoinAni.Path()), &GetNode());
        burst.GetNode().SetLocalPosition(start);
        // The burst gets its target only when the template carries a CoinAni and the gold icon is
        // set.
        if (CoinAni* coins = burst.GetComponent<CoinAni>(); coins && imgCoins)
            coins->target = &imgCoins->GetSceneObject();
    }
    SoundManager::Instance().PlayAudio("ui_coin");
}

ARMORY_COMPONENT(PermanentView) {
    fields.Include<UIBase>();
    fields.Add("btnDiamond", &PermanentView::btnDiamond);
    fields.Add("btnStamina", &PermanentView::btnStamina);
    fields.Add("txtGold", &PermanentView::txtGold);
    fields.Add("txtAddGold", &PermanentView::txtAddGold);
    fields.Add("txtDiamond", &PermanentView::txtDiamond);
    fields.Add("txtStamina", &PermanentView::txtStamina);
    fields.Add("txtStaminaTime", &PermanentView::txtStaminaTime);
    fields.Add("imgCoins", &PermanentView::imgCoins);
    fields.Add("POS", &PermanentView::POS);
    fields.Add("m_CoinAni", &PermanentView::m_CoinAni);
}

}  // namespace armory
