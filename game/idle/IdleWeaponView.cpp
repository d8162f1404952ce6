/*
 * Runs the page with the twelve gun tiles: it turns the guns on them into a gold rate, pays that
 * rate every second and puts bought or gifted guns into free slots. OnAwake builds the slot table
 * and subscribes the handlers, Show takes over the top bar's labels, and OnStart loads the tiles
 * before working out the rate. Purchases, gifts and merges end in a recount or a redraw of the buy
 * button, mostly through dispatcher events. m_Earnings holds the rate without the boost factor,
 * and the one-second tick, the offline payout and the focus catch-up all start from it.
 */
#include "game/idle/IdleWeaponView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKMgr.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/ExtendTool.h"
#include "game/core/PoolManager.h"
#include "game/core/UtilTools.h"
#include "game/flow/GameManager.h"
#include "game/idle/IdleWeapon.h"
#include "game/idle/Lajitong.h"
#include "game/idle/MergeTutorial.h"
#include "game/idle/OfflineEarnings.h"
#include "game/idle/ReminderWindow.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "game/model/TaskModel.h"
#include "game/model/UserModel.h"
#include "game/ui/AddGoldAnimation.h"
#include "game/ui/LevelUpView.h"
#include "game/ui/PermanentView.h"
#include "game/ui/UIMgr.h"
#include "game/ui/ZhuanPanView.h"

namespace armory {

namespace {

// Pool that ShowAddGold takes its floating gold texts from.
constexpr const char* kGoldPool = "TextGoldTemplate";
constexpr const char* kBlinkPrefab = "Prefabs/BlinkAnimation";
// Seconds between two video spins of the lucky wheel.
constexpr float kEffectSeconds = 2.0f;

// A stored moment to now in whole seconds; a moment in the future (clock set back) counts as 0.
double SecondsSince(const char* key) {
    // One clock reading serves both as the reference and as the default for a missing key, so a
    // moment that was never stored gives exactly 0 seconds.
    const engine::DateTime now = engine::WallClock::Main().Now();
    const double seconds = now.SecondsSince(PrefsStore::GetDateTime(key, now));
    // The finite test keeps a broken stored date out of the gold sum. The fraction of a second
    // survives here; OnApplicationFocus drops it with its cast to int.
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

}  // namespace

// Registers the members that are bound by name. The gold, diamond and stamina labels and the
// buttons btnDiamond and btnStamina are not in this list: Show copies them from the top bar, so
// they can be empty until then.
ARMORY_COMPONENT(IdleWeaponView) {
    fields.Include<UIBase>();
    fields.Add("btnGame", &IdleWeaponView::btnGame);
    fields.Add("btnBuyWeapon", &IdleWeaponView::btnBuyWeapon);
    fields.Add("btnSet", &IdleWeaponView::btnSet);
    fields.Add("btnZhuanPan", &IdleWeaponView::btnZhuanPan);
    fields.Add("btnTask", &IdleWeaponView::btnTask);
    fields.Add("btnRemoveAds", &IdleWeaponView::btnRemoveAds);
    fields.Add("btnAddSpeed", &IdleWeaponView::btnAddSpeed);
    fields.Add("btnSupply", &IdleWeaponView::btnSupply);
    fields.Add("btnSelectWeapon", &IdleWeaponView::btnSelectWeapon);
    fields.Add("btnShop", &IdleWeaponView::btnShop);
    fields.Add("btnSafeBox", &IdleWeaponView::btnSafeBox);
    fields.Add("txtBuyGoldCar", &IdleWeaponView::txtBuyGoldCar);
    fields.Add("txtWeaponID", &IdleWeaponView::txtWeaponID);
    fields.Add("txtCurrentWeaponID", &IdleWeaponView::txtCurrentWeaponID);
    fields.Add("txtCurrentLevel", &IdleWeaponView::txtCurrentLevel);
    fields.Add("txtMaxWeapon", &IdleWeaponView::txtMaxWeapon);
    fields.Add("txtGiftBoxNum", &IdleWeaponView::txtGiftBoxNum);
    fields.Add("txtAcceleratedTime", &IdleWeaponView::txtAcceleratedTime);
    fields.Add("txtSafeBoxTime", &IdleWeaponView::txtSafeBoxTime);
    fields.Add("txtSafeBoxDiamond", &IdleWeaponView::txtSafeBoxDiamond);
    fields.Add("imgBuyIcon", &IdleWeaponView::imgBuyIcon);
    fields.Add("imgAcceleratedNumReward", &IdleWeaponView::imgAcceleratedNumReward);
    fields.Add("m_Mask", &IdleWeaponView::m_Mask);
    fields.Add("m_Lajitong", &IdleWeaponView::m_Lajitong);
    fields.Add("m_WeaponObj", &IdleWeaponView::m_WeaponObj);
    fields.Add("m_Effect", &IdleWeaponView::m_Effect);
    fields.Add("m_Effect_Dianliu", &IdleWeaponView::m_Effect_Dianliu);
    fields.Add("m_AddTime", &IdleWeaponView::m_AddTime);
    fields.Add("m_FreeGun", &IdleWeaponView::m_FreeGun);
}

// --- life cycle ---------------------------------------------------------------------------------

const std::array<IdleWeaponView::Observed, 17> IdleWeaponView::kObserved{{
    {"UpdateGold", &IdleWeaponView::UpdateGold},
    {EventName::UI_RecoverStamina, &IdleWeaponView::OnRecoverStamina},
    {EventName::UI_UpdateStamina, &IdleWeaponView::OnUpdateStamina},
    {EventName::UI_UpdateDiamond, &IdleWeaponView::UpdateDiamond},
    {"ActiveMask", &IdleWeaponView::OnActiveMask},
    {"UpdateMaxWeapon", &IdleWeaponView::OnUpdateMaxWeapon},
    {"ShowNewWeaponWindow", &IdleWeaponView::OnShowNewWeaponWindow},
    {"ShowNewLevelWindow", &IdleWeaponView::OnShowNewLevelWindow},
    {"StartAccelerated", &IdleWeaponView::StartAccelerated},
    {"ShowAcceleratedTime", &IdleWeaponView::ShowAcceleratedTime},
    {"GetGetGiftBox", &IdleWeaponView::GetGiftBox},
    {EventName::UI_ShopBuyWeapon, &IdleWeaponView::OnShopBuyWeapon},
    {"UpdateCurretnWeapon", &IdleWeaponView::UpdateCurretnWeapon},
    {"CalcIdleEarnings", &IdleWeaponView::OnCalcIdleEarnings},
    {"UI_Update_SafeBox", &IdleWeaponView::UpdateSafeBox},
    {"SafeboxResetBox", &IdleWeaponView::SafeboxResetBox},
    {"UI_Update_TaskRed", &IdleWeaponView::UpdateTaskRed},
}};

// Prepares only what other objects may need early: subscriptions and the slot table. The tiles do
// not know their guns yet; OnStart loads them through Init.
void IdleWeaponView::OnAwake() {
    UIBase::OnAwake();
    GameManager& manager = GameManager::Instance();
    manager.m_AddHomePage = true;
    // BeforOnDestroy walks the same table to unsubscribe, so an event added to kObserved is both
    // subscribed and removed without further code.
    for (const Observed& observed : kObserved) Observe(observed.name, observed.handler);
    // The board looks tiles up by slot number, so each tile sits at the index of its parkid.
    for (IdleWeapon* tile : GetSceneObject().GetComponentsInChildren<IdleWeapon>(true)) {
        // Rejects a number below 0, one past the last slot, and one already taken. If two tiles
        // both carry 3, the first found keeps the slot; the second is logged, stays out of the
        // table and so gets no Init and no guns.
        if (tile->parkid < 0 || tile->parkid >= kSlotCount || m_IdleWeapons[tile->parkid]) {
            engine::Log::Error("IdleWeaponView: tile {} has the slot number {}, which is not free",
                               tile->GetSceneObject().Name(), tile->parkid);
            continue;
        }
        m_IdleWeapons[tile->parkid] = tile;
    }
    // The merge animation plays over the tiles, under the gun held by the finger.
    engine::SceneObject& blink =
        engine::Instantiate(*engine::Resources::RequireTemplate(kBlinkPrefab), &GetNode());
    if (engine::SceneObject* dragIcon = GetSceneObject().FindChild("imgDragWeaponIcon"))
        blink.GetNode().SetSiblingIndex(dragIcon->GetNode().SiblingIndex());
    // The guide is optional: this can be null, and every use below tests it first.
    m_Tutorial = GetComponent<MergeTutorial>();
    // Comes after the slot loop, so whoever reaches the board through the GameManager finds the
    // table filled.
    manager.SetIdleWeapon(this);
}

// Wraps a member function pointer in the callback the dispatcher takes. The lambda holds a bare
// this, which is why BeforOnDestroy has to remove every name again before the board goes away.
void IdleWeaponView::Observe(const char* name, Handler handler) {
    Dispatcher::getInstance().AddObserver(GetSceneObject(), name,
                                          [this, handler](EventRecord* record) { (this->*handler)(record); });
}

// The order matters: labels and indicators first, then the tiles' Init, then the buy button and
// the gold rate, which both read the tiles, and last the guide or the offline payout, which needs
// the rate.
void IdleWeaponView::OnStart() {
    UIBase::OnStart();
    // The top bar took the back key when it was created; the board's page is the one that counts.
    RegisterPhoneClickBack();
    PlayerModel& player = PlayerModel::Instance();
    WeaponModel& weapons = WeaponModel::Instance();
    // The lock only ever opens. The best level is asked for just while the box is still locked,
    // and a best level of 5 unlocks it; SetSupplyState repeats the test when the best gun changes.
    if (player.FreeBoxLocked()) player.SetFreeBoxLocked(weapons.GetUnlockedMaxWeapon() < 5);
    if (btnSupply) m_SupplyStar = btnSupply->GetSceneObject().FindChild("NoGiftBox/Effect_star");
    if (btnAddSpeed) {
        m_Ani = btnAddSpeed->GetSceneObject().FindChild("Ani");
        m_NoAni = btnAddSpeed->GetSceneObject().FindChild("NoAni");
    }
    // The rate is not worked out yet at this point, but the routine waits a full second before its
    // first payment, and by then CalcIdleEarnings below has run.
    StartRoutine(GoldTick());
    StartRoutine(ZhuanPanRed());
    UpdateTaskRed(nullptr);
    RefreshRemoveAds();
    // Moves the top container down by the height of the screen notch. The shift is relative to the
    // current position, so running this twice would move it twice.
    if (engine::SceneObject* up = GetSceneObject().FindChild("UpContainer")) {
        engine::Node& node = up->GetNode();
        engine::Vector3 position = node.LocalPosition();
        position.y -= static_cast<float>(SDKMgr::GetNotchHeight());
        node.SetLocalPosition(position);
    }
    SetActive(m_Effect, true);
    // Also sets m_ShownGold, so the first animated count starts from the real amount and not from
    // zero.
    ShowGoldAtOnce(player.Gold());
    // Level IDs start above 10000 and the label shows the rest: ID 10012 is shown as 12.
    SetText(txtCurrentLevel, std::to_string(LevelModel::Instance().CurrentLevel().ID() - 10000));
    SetText(txtStamina, std::to_string(player.Stamina()));
    SetText(txtDiamond, std::to_string(player.Diamond()));
    SetText(txtMaxWeapon, "LV." + std::to_string(player.iPlayerLv()));
    UpdateSafeBox(nullptr);
    if (txtStaminaTime) txtStaminaTime->GetSceneObject().SetActive(player.Stamina() == 0);
    ShowAcceleratedDisplay();
    RefreshAcceleratedNumReward();
    UpdateCurretnWeapon(nullptr);
    for (const engine::Ref<IdleWeapon>& tile : m_IdleWeapons)
        if (tile) tile->Init(*this);
    // Only now do the tiles know their guns: before, every slot looks free.
    UpdateBuyWeapon();
    // Has to follow Init, since it reads the levels off the tiles, and has to come before both
    // offline payouts below, which multiply m_Earnings by the time away.
    CalcIdleEarnings();
    GameManager& manager = GameManager::Instance();
    // The flag is cleared before the event goes out, so the coin animation plays once per request.
    if (manager.m_ShowCoinAni) {
        manager.m_ShowCoinAni = false;
        Dispatcher::Param param;
        param.intValue = 3;
        Dispatcher::getInstance().Notify("ShowCoinsAni", &param);
    }
    SetSupplyState();
    if (LevelUpView::Pending()) OnShowNewLevelWindow(nullptr);
    // When the guide starts, the method ends here, so the safe-box page, the waiting gifts and the
    // reminder are not started from this call.
    if (m_Tutorial && m_Tutorial->TryStart()) {
        // The guide takes the whole screen: the time away is paid without its window.
        if (manager.showOfflineWindow) {
            manager.showOfflineWindow = false;
            player.AddGold(OfflineEarnings::Gold(m_Earnings, OfflineEarnings::SecondsSinceLeft()));
            SetText(txtGold, ExtendTool::GetFormatCoin(player.Gold(), 1));
        }
        return;
    }
    // The offline window may call back much later. The Ref lets the callback notice that the board
    // is gone and do nothing.
    const engine::Ref<IdleWeaponView> self(this);
    auto afterwards = [self] {
        if (IdleWeaponView* view = self.Get()) view->SafeBoxLastTime();
    };
    // Clearing the flag first makes sure the time away is paid once. With an offline window the
    // remaining start-up steps are handed over as its callback; without one they run at once.
    if (manager.showOfflineWindow) {
        manager.showOfflineWindow = false;
        OfflineEarnings::CalcOffLineGold(m_Earnings, OfflineEarnings::SecondsSinceLeft(),
                                         std::move(afterwards));
    } else {
        afterwards();
    }
}

void IdleWeaponView::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    for (const Observed& observed : kObserved)
        Dispatcher::getInstance().RemoveObserver(GetSceneObject(), observed.name);
}

// The top bar has to arrive as exactly a PermanentView*, because any_cast does not convert between
// types. With other content the labels stay as they were. RegisterButtons comes last, as two of
// its buttons are copied from the bar just above.
void IdleWeaponView::Show(const std::any& obj) {
    UIBase::Show(obj);
    if (const auto* bar = std::any_cast<PermanentView*>(&obj); bar && *bar) {
        const PermanentView& top = **bar;
        btnDiamond = top.btnDiamond;
        btnStamina = top.btnStamina;
        txtGold = top.txtGold;
        txtAddGold = top.txtAddGold;
        txtDiamond = top.txtDiamond;
        txtStamina = top.txtStamina;
        txtStaminaTime = top.txtStaminaTime;
    }
    RegisterButtons();
}

// The sprites must be ordered by level, with level 1 at index 0, because GetWeaponSprite looks
// them up that way. The "Text" child of the layer becomes the parent of the floating gold texts.
void IdleWeaponView::SetWeaponSprites(std::vector<SpriteRef> sprites, engine::SceneObject* textLayer) {
    WeaponSprites = std::move(sprites);
    m_TextParent = textLayer;
    m_Text = textLayer ? textLayer->FindChild("Text") : nullptr;
}

// Connects the buttons in two passes: first what a press does, then the click sound. Several
// buttons appear in both passes, so this relies on RegBtnClick adding a handler instead of
// replacing one.
void IdleWeaponView::RegisterButtons() {
    auto reg = [this](const engine::Ref<engine::Button>& button,
                      void (IdleWeaponView::*handler)(engine::Node&)) {
        if (button) RegBtnClick(*button, [this, handler](engine::Node& node) { (this->*handler)(node); });
    };
    auto open = [this](const engine::Ref<engine::Button>& button, const char* viewName) {
        if (button)
            RegBtnClick(*button, [this, viewName](engine::Node& node) { OpenAfterPress(node, viewName); });
    };
    reg(btnGame, &IdleWeaponView::OnBtnNormalGameClick);
    reg(btnBuyWeapon, &IdleWeaponView::OnBtnBuyWeaponClick);
    open(btnSet, "SetView");
    open(btnZhuanPan, "ZhuanPanView");
    reg(btnTask, &IdleWeaponView::OnBtnTaskClick);
    reg(btnRemoveAds, &IdleWeaponView::OnBtnRemoveClick);
    open(btnAddSpeed, "Window_AddSpeed");
    reg(btnSupply, &IdleWeaponView::OnBtnSupplyClick);
    reg(btnSelectWeapon, &IdleWeaponView::OnbtnSelectWeaponClick);
    open(btnShop, "ShopView");
    reg(btnSafeBox, &IdleWeaponView::OnbtnSafeBoxClick);
    // The buy button is not in this list because its own handler plays "ui_purchase". btnDiamond
    // and btnStamina get nothing but the sound here.
    for (const engine::Ref<engine::Button>* button :
         {&btnGame, &btnSet, &btnAddSpeed, &btnSupply, &btnSelectWeapon, &btnShop, &btnDiamond, &btnStamina,
          &btnSafeBox})
        if (*button) RegBtnClick(**button, [this](engine::Node&) { PlayBtnClickSound("ui_button"); });
}

void IdleWeaponView::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    OpenUI("QuitUIPage");
}

// Hides the board's effects and the play button while another page covers it. ViewGoBack is the
// counterpart, so an object hidden here has to be shown again there.
void IdleWeaponView::ViewOut() {
    UIBase::ViewOut();
    SetActive(m_Effect, false);
    if (m_WeaponObj) m_WeaponObj->GetSceneObject().SetActive(false);
    SetActive(m_Effect_Dianliu, false);
    if (btnGame) btnGame->GetSceneObject().SetActive(false);
    SetActive(m_SupplyStar, false);
    SetActive(Light_Canvas, false);
}

void IdleWeaponView::ViewGoBack() {
    UIBase::ViewGoBack();
    UpdateTaskRed(nullptr);
    RefreshRemoveAds();
    if (btnGame) btnGame->GetSceneObject().SetActive(true);
    SetActive(m_SupplyStar, true);
    SetActive(Light_Canvas, true);
    SetActive(m_Effect, true);
    if (m_WeaponObj) m_WeaponObj->GetSceneObject().SetActive(true);
    // Shown again only if a boost is still running, since it may have run out while the board was
    // covered.
    if (PlayerModel::Instance().AcceleratedTime() > 0) SetActive(m_Effect_Dianliu, true);
    RefreshAcceleratedNumReward();
    // GetGiftBox sets this flag while another page may be on top. The effect waits for the board
    // to be visible and then plays once.
    if (m_ShowFreeGunAni) {
        m_ShowFreeGunAni = false;
        ShowBriefly(m_FreeGun);
    }
    if (m_Tutorial) m_Tutorial->OnBoardUncovered();
    GameManager& manager = GameManager::Instance();
    // OnAwake sets this to true and a successful press on play sets it to false. While it is
    // false, a return to the board neither counts in HomeBack nor asks for an ad.
    if (!manager.m_AddHomePage) return;
    UserModel& user = UserModel::Instance();
    user.HomeBack += 1;
    if (!user.ShowInterstitial_homepage_Ad()) return;
    // Two events frame the ad: showType 1 goes out when it is requested, showType 2 only if the
    // callback says it was really shown. A failed ad therefore leaves the first event without the
    // second.
    ShowInterstitalArgs asked;
    asked.showType = 1;
    asked.sceneId = 2;
    Dispatcher::getInstance().Notify(EventName::ShowInterstital, &asked);
    SDKMgr::ShowInterstitial(std::string(Const::interstitial_homepage), [](bool shown) {
        if (!shown) return;
        ShowInterstitalArgs done;
        done.showType = 2;
        done.sceneId = 2;
        Dispatcher::getInstance().Notify(EventName::ShowInterstital, &done);
    });
}

void IdleWeaponView::SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Shows an effect and hides it again after kEffectSeconds, which is two seconds. The lambda keeps
// its own Ref and tests it once more, as the effect may have been destroyed in the meantime.
void IdleWeaponView::ShowBriefly(const engine::Ref<engine::SceneObject>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    Invoke(
        [effect] {
            if (effect) effect->SetActive(false);
        },
        kEffectSeconds);
}

void IdleWeaponView::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// --- the tiles ----------------------------------------------------------------------------------

IdleWeapon* IdleWeaponView::Tile(int slot) const {
    // An out-of-range number and a slot without a tile both come back as null, so callers need a
    // single test.
    return slot >= 0 && slot < kSlotCount ? m_IdleWeapons[static_cast<std::size_t>(slot)].Get() : nullptr;
}

// The one definition of a free slot, shared by the buy button, purchases, the shop and gifts.
// Without the AwaitingMerge test a new gun could be put on the tile where a merge result is about
// to land.
bool IdleWeaponView::IsFree(const engine::Ref<IdleWeapon>& tile) {
    return tile && !tile->IsParkWeapon() && !tile->AwaitingMerge();
}

bool IdleWeaponView::CanBuyWeapon() const {
    return std::any_of(m_IdleWeapons.begin(), m_IdleWeapons.end(), &IdleWeaponView::IsFree);
}

// The free tiles come in slot order, so front() is the lowest free slot; purchases and gifts rely
// on that.
std::vector<IdleWeapon*> IdleWeaponView::GetNullPark() const {
    std::vector<IdleWeapon*> empty;
    for (const engine::Ref<IdleWeapon>& tile : m_IdleWeapons)
        if (IsFree(tile)) empty.push_back(tile.Get());
    return empty;
}

// Finds possible merge partners: tiles holding a gun of the same level. The tile itself is left
// out by address, because its own level would match.
std::vector<IdleWeapon*> IdleWeaponView::FindSameParkWeapon(const IdleWeapon& tile) const {
    std::vector<IdleWeapon*> same;
    for (const engine::Ref<IdleWeapon>& other : m_IdleWeapons)
        if (other && other.Get() != &tile && other->IsParkWeapon() && other->Weapon_Id() == tile.Weapon_Id())
            same.push_back(other.Get());
    return same;
}

void IdleWeaponView::CreateParkWeapon(int slot, const Weapon& weapon) {
    if (IdleWeapon* tile = Tile(slot)) tile->WeaponComeIn(weapon);
}

SpriteRef IdleWeaponView::GetWeaponSprite(int level) const {
    // Levels count from 1 and the list from 0. With 30 sprites, level 30 reads index 29, while
    // levels 0 and 31 give an empty sprite.
    if (level < 1 || level > static_cast<int>(WeaponSprites.size())) return {};
    return WeaponSprites[static_cast<std::size_t>(level - 1)];
}

// Display only: no gold is added here, so an exhausted pool costs nothing but the text. Without a
// text layer the board's own node becomes the parent.
void IdleWeaponView::ShowAddGold(const Decimal& amount, engine::Node& anchor) {
    engine::SceneObject* text = PoolManager::Instance().GetObject(kGoldPool);
    if (!text) return;
    if (auto* animation = text->GetComponent<AddGoldAnimation>())
        animation->Show(amount, m_Text ? m_Text->GetNode() : GetNode(), anchor);
}

int IdleWeaponView::GetIdleWeaponNum() const {
    return static_cast<int>(
        std::count_if(m_IdleWeapons.begin(), m_IdleWeapons.end(),
                      [](const engine::Ref<IdleWeapon>& tile) { return tile && tile->IsParkWeapon(); }));
}

// Gives 0 for a board without guns, which GetIdleMaxIDWeaponNum uses as its sign to stop.
int IdleWeaponView::GetIdleMaxIDWeapon() const {
    int highest = 0;
    for (const engine::Ref<IdleWeapon>& tile : m_IdleWeapons)
        if (tile && tile->IsParkWeapon()) highest = std::max(highest, tile->Weapon_Id());
    return highest;
}

// Counts the guns that share the highest level. With levels 3, 7 and 7 on the board the highest is
// 7 and the result is 2.
int IdleWeaponView::GetIdleMaxIDWeaponNum() const {
    const int highest = GetIdleMaxIDWeapon();
    if (highest == 0) return 0;
    return static_cast<int>(
        std::count_if(m_IdleWeapons.begin(), m_IdleWeapons.end(), [highest](const auto& tile) {
            return tile && tile->IsParkWeapon() && tile->Weapon_Id() == highest;
        }));
}

// Strictly above the given level: with guns of level 3, 5 and 7, asking for 5 gives 1.
int IdleWeaponView::GetDayuWeaponCount(int level) const {
    return static_cast<int>(std::count_if(
        m_IdleWeapons.begin(), m_IdleWeapons.end(),
        [level](const auto& tile) { return tile && tile->IsParkWeapon() && tile->Weapon_Id() > level; }));
}

void IdleWeaponView::HideImgHint() {
    for (const engine::Ref<IdleWeapon>& tile : m_IdleWeapons)
        if (tile) tile->ShowOrHideImgHint(false);
}

// Drives the trash can's animator. The two flags keep their value until changed, so "Open" has to
// clear what the previous "Idle" or "Close" left behind. An unknown type changes nothing.
void IdleWeaponView::SetLajitongType(std::string_view type) {
    if (!m_Lajitong) return;
    if (type == "Open") {
        m_Lajitong->SetTrigger("Open");
        m_Lajitong->SetBool("Close", false);
        m_Lajitong->SetBool("Idle", false);
    } else if (type == "Idle") {
        m_Lajitong->SetBool("Idle", true);
        m_Lajitong->SetBool("Close", true);
    } else if (type == "Close") {
        m_Lajitong->SetBool("Close", true);
    }
}

// --- gold ---------------------------------------------------------------------------------------

void IdleWeaponView::OnCalcIdleEarnings(EventRecord*) {
    CalcIdleEarnings();
    // A merge, a sale or a gift changed the board: the buy button follows the free slots.
    UpdateBuyWeapon();
}

// Works out the rate from scratch, so it can be called after any change to the board. Rates of 10,
// 6 and 4 give 10 + (6 + 4) / 2 = 15 a second. The best gun is chosen by level, not by rate.
void IdleWeaponView::CalcIdleEarnings() {
    std::vector<int> levels;
    for (const engine::Ref<IdleWeapon>& tile : m_IdleWeapons)
        if (tile && tile->IsParkWeapon()) levels.push_back(tile->Weapon_Id());
    if (levels.empty()) {
        m_Earnings = Decimal();
        return;
    }
    const WeaponModel& weapons = WeaponModel::Instance();
    const auto top = std::max_element(levels.begin(), levels.end());
    const Decimal best = weapons.GetWeaponById(*top).Output_Gold_Second();
    // Removes a single entry, so a second gun of the same top level counts at half: two guns at 10
    // give 15. The best rate is read before this, because erasing makes the iterator invalid.
    levels.erase(top);
    Decimal others;
    for (int level : levels) others += weapons.GetWeaponById(level).Output_Gold_Second();
    // The best gun counts in full and every other gun at half.
    m_Earnings = others / Decimal(2) + best;
    UpdateGoldSecond();
}

// The shared glod_second stays without the boost, while the label includes it: at a rate of 15 and
// a factor of 3 the label stands for 45 a second. It has to run whenever the rate or the factor
// changes.
void IdleWeaponView::UpdateGoldSecond() {
    GameManager::Instance().glod_second = m_Earnings;
    SetText(txtAddGold, ExtendTool::GetFormatCoin(
                            m_Earnings * Decimal(PlayerModel::Instance().AcceleratedRewardNun()), 1) +
                            "/s");
}

// Pays the players' gold while the board lives. The rate and the factor are read anew after each
// wait, so a merge or a boost takes effect with the next payment.
engine::Routine IdleWeaponView::GoldTick() {
    for (;;) {
        co_await engine::Wait::Seconds(1.0f);
        PlayerModel& player = PlayerModel::Instance();
        player.AddGold(m_Earnings * Decimal(player.AcceleratedRewardNun()));
        m_GoldArgs.GoldNum = player.Gold();
        AnimateGold(m_GoldArgs.GoldNum);
    }
}

void IdleWeaponView::UpdateGold(EventRecord* record) {
    if (const auto* gold = dynamic_cast<const GoldArgs*>(record)) AnimateGold(gold->GoldNum);
}

void IdleWeaponView::AnimateGold(const Decimal& gold) {
    // Compares the formatted texts and not the amounts, so a gain too small to change the short
    // form neither pulses nor counts; the exact amount is then just stored as the shown one.
    if (txtGold && ExtendTool::GetFormatCoin(gold, 1) != txtGold->String()) {
        Pulse(*txtGold, 0.2f);
        StopRoutine(m_GoldCounting);
        // Starts from what is on screen and not from the last target, so a count cut short by a
        // newer amount carries on without a jump.
        m_GoldCounting = StartRoutine(CountGold(m_ShownGold, gold, 0.2f));
    } else {
        ShowGoldAtOnce(gold);
    }
    // Only ever enables the button. Disabling it on a full board is left to UpdateBuyWeapon.
    if (btnBuyWeapon && !btnBuyWeapon->Interactable() && CanBuyWeapon()) btnBuyWeapon->SetInteractable(true);
}

void IdleWeaponView::ShowGoldAtOnce(const Decimal& gold) {
    // A count still running would overwrite the label with an older amount on its next frame.
    StopRoutine(m_GoldCounting);
    m_ShownGold = gold;
    SetText(txtGold, ExtendTool::GetFormatCoin(gold, 1));
}

// Both amounts are taken by value, because the coroutine outlives the call and changes
// m_ShownGold, its own starting amount, on every step.
engine::Routine IdleWeaponView::CountGold(Decimal from, Decimal to, float seconds) {
    float elapsed = 0.0f;
    // Real amounts in between, each in its own short form: counting the mantissas of the two
    // texts showed nonsense across a change of unit (998 to 1.0k passed through 831.8k).
    while (elapsed <= seconds) {
        elapsed += engine::Time::DeltaTime();
        co_await engine::Wait::Frame();
        const float share = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        // The last step uses the target itself, so no rounding remains. With 0.2 seconds and
        // frames of 0.06 the shares are 0.3, 0.6, 0.9 and then 1, as 0.24 is clamped.
        m_ShownGold = share >= 1.0f ? to : from + (to - from) * Decimal::FromFloat(share);
        SetText(txtGold, ExtendTool::GetFormatCoin(m_ShownGold, 1));
    }
}

void IdleWeaponView::UpdateDiamond(EventRecord*) {
    if (!txtDiamond) return;
    const int to = PlayerModel::Instance().Diamond();
    // The start is read back from the label, so no separate shown amount is kept for diamonds. If
    // a count was cut short, the next one continues from the number on screen.
    const int from = ExtendTool::FormatUnitToInit(txtDiamond->String());
    if (from == to) return;
    Pulse(*txtDiamond, 0.3f);
    StopRoutine(m_DiamondCounting);
    m_DiamondCounting =
        StartRoutine(CountTo(txtDiamond, static_cast<float>(from), static_cast<float>(to), 0.5f,
                             [](float shown) { return std::to_string(static_cast<int>(shown)); }));
}

// Grows the label to 1.2 and back to 1, which takes twice the given time. The running tween is
// removed first, or two of them would pull at the same scale when amounts change quickly.
void IdleWeaponView::Pulse(engine::Text& text, float seconds) {
    engine::Node& node = text.GetNode();
    engine::Tweens::Kill(node);
    engine::Tweens::Scale(node, 1.2f, seconds).OnComplete([&node, seconds] {
        engine::Tweens::Scale(node, 1.0f, seconds);
    });
}

engine::Routine IdleWeaponView::CountTo(engine::Ref<engine::Text> text, float from, float to, float seconds,
                                        std::function<std::string(float)> show) {
    float elapsed = 0.0f;
    // A newer amount stops this count; the last step of a finished one shows exactly `to`.
    while (elapsed <= seconds) {
        elapsed += engine::Time::DeltaTime();
        co_await engine::Wait::Frame();
        // The label belongs to the top bar and can disappear during the wait, so it is tested
        // after every frame.
        if (!text) co_return;
        text->SetText(show(from + (to - from) * std::clamp(elapsed / seconds, 0.0f, 1.0f)));
    }
}

// --- buying -------------------------------------------------------------------------------------

void IdleWeaponView::OnBtnBuyWeaponClick(engine::Node&) {
    PlayBtnClickSound("ui_purchase");
    const bool bought = BuyWeapon();
    // The guide is told about failed purchases too, with bought set to false.
    if (m_Tutorial) m_Tutorial->AfterPurchase(bought);
}

// Buys the offered gun and returns whether it stands on the board. The free slot is looked for
// before any gold is taken, so a press on a full board costs nothing.
bool IdleWeaponView::BuyWeapon() {
    WeaponModel& weapons = WeaponModel::Instance();
    Weapon& gun = weapons.CurrentIdleBuyWeapon();
    const std::vector<IdleWeapon*> empty = GetNullPark();
    if (empty.empty()) return false;
    PlayerModel& player = PlayerModel::Instance();
    // The lowest free slot, unless the first-purchase rule below picks slot 1. If slot 1 is
    // already taken, the lowest free slot stays the choice.
    int target = empty.front()->parkid;
    // A new player's first gun goes next to the starting gun, but never onto a gun.
    if (!player.GuideHechengBtn() &&
        std::any_of(empty.begin(), empty.end(), [](IdleWeapon* t) { return t->parkid == 1; }))
        target = 1;
    if (!player.GetGold(weapons.BuyGold())) {
        SDKMgr::ShowToast("Not enough coins.");
        return false;
    }
    CreateParkWeapon(target, gun);
    if (!player.GuideHechengBtn()) player.SetGuideHechengBtn(true);
    // This must hit the gun just sold, so it runs before the next call, which picks the offer
    // anew. The button is redrawn last, when the price, the offer and the free slots are all up to
    // date.
    gun.UpdateBuyGoldTime();
    weapons.UpdatemCurrentIdleBuyWeapon();
    AnimateGold(player.Gold());
    UpdateBuyWeapon();
    return true;
}

engine::SceneObject* IdleWeaponView::BuyButton() const {
    return btnBuyWeapon ? &btnBuyWeapon->GetSceneObject() : nullptr;
}

engine::SceneObject* IdleWeaponView::PlayButton() const {
    return btnGame ? &btnGame->GetSceneObject() : nullptr;
}

engine::SceneObject* IdleWeaponView::SupplyButton() const {
    return btnSupply ? &btnSupply->GetSceneObject() : nullptr;
}

// Redraws price, picture and level of the offered gun, and enables the button only while a slot is
// free. The gun's ID doubles as its level for the sprite lookup.
void IdleWeaponView::UpdateBuyWeapon() {
    const WeaponModel& weapons = WeaponModel::Instance();
    SetText(txtBuyGoldCar, ExtendTool::GetFormatCoin(weapons.BuyGold(), 1));
    if (btnBuyWeapon) btnBuyWeapon->SetInteractable(CanBuyWeapon());
    const int offered = weapons.CurrentIdleBuyWeapon().ID();
    if (imgBuyIcon) imgBuyIcon->SetSprite(GetWeaponSprite(offered));
    SetText(txtWeaponID, std::to_string(offered));
}

// Puts a gun from the shop on a random free tile. The record carries the gun's ID in intValue, and
// no gold is taken in this handler.
void IdleWeaponView::OnShopBuyWeapon(EventRecord* record) {
    const auto* param = dynamic_cast<const Dispatcher::Param*>(record);
    const std::vector<IdleWeapon*> empty = GetNullPark();
    if (!param || empty.empty()) return;
    IdleWeapon* tile =
        empty[static_cast<std::size_t>(engine::Random::Current().Range(0, static_cast<int>(empty.size())))];
    CreateParkWeapon(tile->parkid, WeaponModel::Instance().GetWeaponById(param->intValue));
    AnimateGold(PlayerModel::Instance().Gold());
    UpdateBuyWeapon();
    UpdateGoldSecond();
}

void IdleWeaponView::UpdateCurretnWeapon(EventRecord*) {
    const Weapon& current = WeaponModel::Instance().CurrentWeapon();
    SetText(txtCurrentWeaponID, "LV." + std::to_string(current.ID()));
    if (m_WeaponObj) m_WeaponObj->SetSprite(GetWeaponSprite(current.ID()));
}

// --- buttons ------------------------------------------------------------------------------------

void IdleWeaponView::OpenAfterPress(engine::Node& node, const char* viewName) {
    ClickScaleAni(node, [this, viewName] { OpenUI(viewName); });
}

void IdleWeaponView::OnBtnNormalGameClick(engine::Node& node) {
    if (m_Tutorial) m_Tutorial->OnPlay();
    ClickScaleAni(node, [this] {
        // The network is tested before the stamina call, so a press without a connection does not
        // touch the player's energy.
        if (!engine::Application::Main().InternetReachable()) {
            Dispatcher::getInstance().Notify(EventName::UI_NotNet);
            return;
        }
        if (!PlayerModel::Instance().GetStamina(Const::Default_OnceGameStamina)) {
            SDKMgr::ShowToast("More energy required!");
            OpenUI("StaminaView");
            return;
        }
        GameManager& manager = GameManager::Instance();
        // Keeps ViewGoBack from counting a return or asking for an ad once the battle is loading.
        manager.m_AddHomePage = false;
        manager.LoadPlayScene();
        if (UIBase* loading = OpenUI("Loading")) loading->Show(std::string("BattleScene"));
        Dispatcher::getInstance().Notify("HideTopUI");
    });
}

void IdleWeaponView::OnBtnTaskClick(engine::Node& node) {
    ClickScaleAni(node, [this] {
        OpenUI("TaskView");
        // After the first visit only a completed task can light the red dot, so the flag is
        // cleared before the dot is refreshed.
        TaskModel::Instance().SetTaskModel_FristClick(false);
        UpdateTaskRed(nullptr);
    });
}

void IdleWeaponView::OnBtnRemoveClick(engine::Node& node) {
    ClickScaleAni(node, [this] {
        if (UIBase* store = OpenUI("IAPView")) store->Show(1);
    });
}

void IdleWeaponView::OnbtnSelectWeaponClick(engine::Node& node) {
    ClickScaleAni(node, [this] {
        if (UIBase* picker = OpenUI("WeaponView", false, m_TextParent.Get())) picker->Show(WeaponSprites);
    });
}

void IdleWeaponView::OnbtnSafeBoxClick(engine::Node& node) {
    ClickScaleAni(node, [this] {
        if (UIBase* safe = OpenUI("SafeBoxView")) safe->Show(PlayerModel::Instance().Safebox().SafeBoxTYPE());
    });
}

// --- indicators ---------------------------------------------------------------------------------

void IdleWeaponView::UpdateTaskRed(EventRecord*) {
    if (!btnTask) return;
    if (engine::SceneObject* red = btnTask->GetSceneObject().FindChild("taskRed")) {
        const TaskModel& tasks = TaskModel::Instance();
        red->SetActive(tasks.hasCompleted || tasks.TaskModel_FristClick());
    }
}

void IdleWeaponView::RefreshRemoveAds() {
    if (!btnRemoveAds) return;
    const GameManager& manager = GameManager::Instance();
    engine::SceneObject& button = btnRemoveAds->GetSceneObject();
    // Two separate reasons hide the button, and no branch here turns it back on. The red dot below
    // matters only while the button stays.
    if (manager.IOSClearSomeIAP || UserModel::Instance().RemoveAds()) {
        button.SetActive(false);
        return;
    }
    SetActive(button.FindChild("removeAdsRed"), manager.idleShowRewardRed);
}

// The dot is looked up once and then refreshed every second, because the wait can run out without
// any event. The Ref covers a dot destroyed in between.
engine::Routine IdleWeaponView::ZhuanPanRed() {
    engine::SceneObject* red = btnZhuanPan ? btnZhuanPan->GetSceneObject().FindChild("ZhuanRed") : nullptr;
    const engine::Ref<engine::SceneObject> dot(red);
    for (;;) {
        // Lit only while a spin can really be taken: spins left today and the wait over.
        if (dot) dot->SetActive(ZhuanPanView::CanSpinNow());
        co_await engine::Wait::Seconds(1.0f);
    }
}

// Three cases: a locked box hides button and timer, a full one shows "FULL" with the time left,
// and one still filling shows its diamonds without a timer.
void IdleWeaponView::UpdateSafeBox(EventRecord*) {
    const armory::Safebox& safe = PlayerModel::Instance().Safebox();
    engine::SceneObject* timerGroup = txtSafeBoxTime ? txtSafeBoxTime->GetSceneObject().Parent() : nullptr;
    if (safe.Locked()) {
        SetActive(timerGroup, false);
        if (btnSafeBox) btnSafeBox->GetSceneObject().SetActive(false);
        return;
    }
    if (btnSafeBox) btnSafeBox->GetSceneObject().SetActive(true);
    if (safe.IsMax()) {
        SetText(txtSafeBoxDiamond, "FULL");
        SetActive(timerGroup, true);
        // This event can arrive repeatedly while the box is full. Without the stop, each arrival
        // would add another timer writing to the same label.
        StopRoutine(m_SafeBoxTiming);
        m_SafeBoxTiming = StartRoutine(SafeBoxTimer());
    } else {
        SetText(txtSafeBoxDiamond, std::to_string(safe.Diamond()));
        SetActive(timerGroup, false);
    }
}

engine::Routine IdleWeaponView::SafeBoxTimer() {
    for (;;) {
        // Whole minutes, rounded toward zero: 5430 seconds left give 90. ToSecond is handed
        // minutes here, and the label is redrawn once a minute to match.
        const double minutes = std::trunc(
            PlayerModel::Instance().Safebox().VanishTime().SecondsSince(engine::WallClock::Main().Now()) /
            60.0);
        SetText(txtSafeBoxTime, minutes < 0.0 ? std::string("00:00") : UtilTools::ToSecond(minutes));
        co_await engine::Wait::Seconds(60.0f);
    }
}

// The timer is stopped before its group is hidden. The button stays hidden until UpdateSafeBox
// finds the box unlocked.
void IdleWeaponView::SafeboxResetBox(EventRecord*) {
    StopRoutine(m_SafeBoxTiming);
    if (txtSafeBoxTime) SetActive(txtSafeBoxTime->GetSceneObject().Parent(), false);
    SetText(txtSafeBoxDiamond, std::to_string(PlayerModel::Instance().Safebox().Diamond()));
    if (btnSafeBox) btnSafeBox->GetSceneObject().SetActive(false);
}

// The last part of a normal start, run after the offline window if there was one. A box of type 4
// whose time is up becomes type 5 and its page opens. Since minutes are cut off, 59 seconds left
// already count as up.
void IdleWeaponView::SafeBoxLastTime() {
    armory::Safebox& safe = PlayerModel::Instance().Safebox();
    const double minutes = std::trunc(safe.VanishTime().SecondsSince(engine::WallClock::Main().Now()) / 60.0);
    if (safe.SafeBoxTYPE() == 4 && minutes <= 0.0) {
        safe.SetSafeBoxTYPE(5);
        if (UIBase* view = OpenUI("SafeBoxView")) view->Show(5);
    }
    // Gifts wait for free slots by themselves, so they need not wait for the safe-box page.
    HairGiftBox();
    ShowReminderWindow();
}

// Offers the boost or the supply box to a player with at least two losses. A showReminderTime of 0
// means there is no earlier reminder to keep a distance from.
void IdleWeaponView::ShowReminderWindow() {
    if (LevelModel::Instance().loseNum < 2) return;
    GameManager& manager = GameManager::Instance();
    if (manager.showReminderTime != 0.0f &&
        engine::Time::TimeSinceStart() - manager.showReminderTime < kReminderPauseSeconds)
        return;
    const int best = WeaponModel::Instance().GetUnlockedMaxWeapon();
    // With AcceleratedNum 5 and best level 7 the box is offered; with 2 and level 3, the boost.
    // With 2 and level 7 neither branch applies, and the choice left by the last reminder stands.
    if (PlayerModel::Instance().AcceleratedNum() > 4) {
        // No boosts left today: only the supply box is worth offering, once it is unlocked.
        manager.showSpeedOrBox = ReminderWindow::kBox;
        if (best < 5) return;
    } else if (best <= 4) {
        manager.showSpeedOrBox = ReminderWindow::kSpeed;
    }
    StartRoutine(OpenReminder());
}

engine::Routine IdleWeaponView::OpenReminder() {
    // Lets the current call finish first, so the window opens on the next frame.
    co_await engine::Wait::Frame();
    GameManager& manager = GameManager::Instance();
    if (UIBase* reminder = OpenUI("ReminderWindow")) reminder->Show(std::any(manager.showSpeedOrBox));
    // Switches the choice for the next reminder, after the window has received the current one.
    // The two offers therefore alternate when ShowReminderWindow does not force one.
    manager.showSpeedOrBox =
        manager.showSpeedOrBox == ReminderWindow::kSpeed ? ReminderWindow::kBox : ReminderWindow::kSpeed;
}

void IdleWeaponView::OnRecoverStamina(EventRecord* record) {
    if (const auto* param = dynamic_cast<const Dispatcher::Param*>(record)) ShowStamina(param->intValue);
}

// The number and the countdown take turns: at 0 stamina the number disappears and the time to the
// next point is shown instead.
void IdleWeaponView::ShowStamina(int secondsToNext) {
    const int stamina = PlayerModel::Instance().Stamina();
    SetText(txtStamina, std::to_string(stamina));
    if (txtStamina) txtStamina->GetSceneObject().SetActive(stamina > 0);
    if (txtStaminaTime) {
        txtStaminaTime->GetSceneObject().SetActive(stamina == 0);
        if (stamina == 0) txtStaminaTime->SetText(UtilTools::ToSecond(secondsToNext));
    }
}

void IdleWeaponView::OnUpdateStamina(EventRecord*) {
    const int stamina = PlayerModel::Instance().Stamina();
    SetText(txtStamina, std::to_string(stamina));
    if (txtStaminaTime) txtStaminaTime->GetSceneObject().SetActive(stamina == 0);
}

void IdleWeaponView::OnActiveMask(EventRecord* record) {
    const auto* param = dynamic_cast<const Dispatcher::Param*>(record);
    // Only an intValue of 1 shows the mask. Any other value, or a missing record, hides it.
    SetActive(m_Mask, param && param->intValue == 1);
}

void IdleWeaponView::OnShowNewLevelWindow(EventRecord*) {
    SetText(txtMaxWeapon, "LV." + std::to_string(PlayerModel::Instance().iPlayerLv()));
    if (UIBase* levelUp = OpenUI("LevelUpView")) levelUp->Show(5);
}

void IdleWeaponView::OnShowNewWeaponWindow(EventRecord* record) {
    const auto* merged = dynamic_cast<const NewWeaponArgs*>(record);
    if (!merged) return;
    // The record is read-only here, so the sprites and the close action go into a copy. The level
    // IDs come from the sender, while the pictures are known to the board.
    NewWeaponArgs args = *merged;
    args.m_From_WeaponSprite = GetWeaponSprite(args.m_From_WeaponID);
    args.m_To_WeaponSprite = GetWeaponSprite(args.m_To_WeaponID);
    const engine::Ref<MergeTutorial> tutorial = m_Tutorial;
    args.closeAction = [tutorial] {
        if (MergeTutorial* guide = tutorial.Get()) guide->GuideFreeBox();
    };
    UpdateCurretnWeapon(nullptr);
    if (UIBase* window = OpenUI("NewWeaponWindow", false, m_TextParent.Get())) window->Show(args);
}

// --- supply and gift boxes ----------------------------------------------------------------------

void IdleWeaponView::OnUpdateMaxWeapon(EventRecord*) {
    SetSupplyState();
}

// Picks one of three button pictures. Waiting gifts win over the daily limit: with 3 waiting after
// the tenth box the button still shows "X3". With none waiting, the tenth box brings up the
// "Locked" picture although the feature is unlocked.
void IdleWeaponView::SetSupplyState() {
    PlayerModel& player = PlayerModel::Instance();
    if (player.FreeBoxLocked()) player.SetFreeBoxLocked(WeaponModel::Instance().GetUnlockedMaxWeapon() < 5);
    if (!btnSupply) return;
    engine::SceneObject& button = btnSupply->GetSceneObject();
    engine::SceneObject* badge = txtGiftBoxNum ? txtGiftBoxNum->GetSceneObject().Parent() : nullptr;
    const bool locked = player.FreeBoxLocked();
    const bool waiting = player.GiftBoxNum() > 0;
    const bool doneToday = player.Box_Num() > 9;
    // After the tenth box of the day the button offers nothing: no "FREE" on it.
    SetActive(badge, !locked && (waiting || !doneToday));
    SetActive(button.FindChild("Locked"), locked || (!waiting && doneToday));
    SetActive(button.FindChild("HasGiftBox"), !locked && waiting);
    SetActive(button.FindChild("NoGiftBox"), !locked && !waiting && !doneToday);
    if (!locked)
        SetText(txtGiftBoxNum, waiting ? "X" + std::to_string(player.GiftBoxNum()) : std::string("FREE"));
}

// The tests run from strongest to weakest: locked, guns still dropping, the first guided box, then
// the daily limit. The guided box comes before the limit and is therefore not held up by it.
void IdleWeaponView::OnBtnSupplyClick(engine::Node& node) {
    PlayerModel& player = PlayerModel::Instance();
    Logw::Log("Box_Num " + std::to_string(player.Box_Num()));
    if (player.FreeBoxLocked()) {
        SDKMgr::ShowToast("Unlock at LV.5");
    } else if (isHairGifting) {
        // Guns are still dropping: the press does nothing.
    } else if (!player.GuideGetFreeBox()) {
        UIMgr& manager = UIMgr::Instance();
        if (UIBase* box = manager.LoadUIByName("WindowsView_Box", manager.m_Second.Get(), false)) {
            AssetChangeArgs args;
            args.m_AssetTypes = AssetTypes::Box;
            // The gift itself goes through PlayerModel and is granted even if the board has gone
            // by the time the window closes. Only the dropping of the guns needs the board.
            const engine::Ref<IdleWeaponView> self(this);
            args.closeAction = [self] {
                PlayerModel& owner = PlayerModel::Instance();
                owner.SetGuideGetFreeBox(true);
                owner.GetGiftBox(3);
                if (IdleWeaponView* board = self.Get()) {
                    board->m_ShowFreeGunAni = false;
                    board->HairGiftBox();
                }
                GameManager::Instance().Report();
            };
            box->Show(args);
        }
    } else if (player.Box_Num() < 10) {
        OpenAfterPress(node, "Window_Supply");
    } else {
        SDKMgr::ShowToast("come back tomorrow");
    }
    if (m_Tutorial) m_Tutorial->AfterSupplyPress();
}

// A record of another type leaves the effect flag alone, but waiting gifts are dropped in either
// case.
void IdleWeaponView::GetGiftBox(EventRecord* record) {
    if (const auto* box = dynamic_cast<const GetGetGiftBoxArgs*>(record))
        m_ShowFreeGunAni = box->m_ShowFreeGunAni;
    HairGiftBox();
}

// Starts the dropping of waiting gifts unless it is already under way. Calling it at any time is
// fine: a running routine picks up new gifts by itself, as it reads the count on every pass.
void IdleWeaponView::HairGiftBox() {
    if (isHairGifting) return;
    const int waiting = PlayerModel::Instance().GiftBoxNum();
    SetSupplyState();
    if (waiting == 0) return;
    SetText(txtGiftBoxNum, "X" + std::to_string(waiting));
    // The routine waits a frame before it does anything, so it cannot clear the flag before the
    // next line sets it. Without that first wait the flag could remain set for good.
    StartRoutine(DropGifts());
    isHairGifting = true;
}

// Drops at most one gun a second. With 3 gifts and 2 free slots, two guns land one second apart
// and the third is tried again every second until a slot is free.
engine::Routine IdleWeaponView::DropGifts() {
    co_await engine::Wait::Frame();
    PlayerModel& player = PlayerModel::Instance();
    while (player.GiftBoxNum() > 0) {
        const std::vector<IdleWeapon*> empty = GetNullPark();
        // A merge still landing or a full board keeps the queue (and its stored copy) waiting.
        if (!heChenging && !empty.empty()) {
            // Asked for only when a free slot is at hand, so no gift is fetched without a place to
            // put it.
            const int level = player.GetGiftBoxWeaponID();
            if (level == 0) {
                // A count above the stored list: nothing is left to drop.
                player.SetGiftBoxNum(0);
                break;
            }
            CreateParkWeapon(empty.front()->parkid, WeaponModel::Instance().GetWeaponById(level));
            player.SetGiftBoxNum(player.GiftBoxNum() - 1);
            SetText(txtGiftBoxNum, player.GiftBoxNum() > 0 ? "X" + std::to_string(player.GiftBoxNum())
                                                           : std::string("FREE"));
        }
        co_await engine::Wait::Seconds(1.0f);
    }
    // Lets HairGiftBox start a new routine and makes the supply button react again; the redraw
    // then shows the state without waiting gifts.
    isHairGifting = false;
    SetSupplyState();
}

// --- offline earnings and the speed boost -------------------------------------------------------

void IdleWeaponView::ShowAcceleratedDisplay() {
    const bool boosted = PlayerModel::Instance().AcceleratedTime() > 0;
    SetActive(m_Ani, !boosted);
    SetActive(m_NoAni, boosted);
    if (txtAcceleratedTime) txtAcceleratedTime->GetSceneObject().SetActive(boosted);
    if (boosted) UpdateAcceleratedText();
    SetActive(m_Effect_Dianliu, boosted);
}

void IdleWeaponView::UpdateAcceleratedText() {
    SetText(txtAcceleratedTime,
            "Speed x3 in " + UtilTools::ToSecond(PlayerModel::Instance().AcceleratedTime()));
}

void IdleWeaponView::RefreshAcceleratedNumReward() {
    if (!imgAcceleratedNumReward) return;
    const PlayerModel& player = PlayerModel::Instance();
    // Visible from the fifth boost on, until the reward flag is set.
    imgAcceleratedNumReward->GetSceneObject().SetActive(player.AcceleratedNum() >= 5 &&
                                                        !player.AcceleratedNumReward());
}

void IdleWeaponView::StartAccelerated(EventRecord*) {
    PlayerModel& player = PlayerModel::Instance();
    Logw::Log("开始加速,倍速" + std::to_string(player.AcceleratedRewardNun()));
    // The factor is set and not multiplied, so a second boost only adds time: 40 seconds left
    // become 40 plus the default length. It has to be set before UpdateGoldSecond, which reads it
    // for the label.
    player.SetAcceleratedRewardNun(Const::Default_AcceleratedRewardNun);
    // Boosts add up.
    player.SetAcceleratedTime(player.AcceleratedTime() + Const::Default_AcceleratedTime);
    UpdateGoldSecond();
    SetActive(m_Ani, true);
    SetActive(m_NoAni, false);
    if (txtAcceleratedTime) txtAcceleratedTime->GetSceneObject().SetActive(true);
    UpdateAcceleratedText();
}

void IdleWeaponView::ShowAcceleratedTime(EventRecord*) {
    ShowBriefly(m_AddTime);
    SetActive(m_Effect_Dianliu, true);
    SetActive(m_Ani, false);
    SetActive(m_NoAni, true);
}

// Ends a boost for both the countdown in Update and the catch-up after lost focus. The factor goes
// back to 1 before the label is redrawn, or the label would keep the boosted rate.
void IdleWeaponView::EndAccelerated() {
    Logw::Log("加速停止");
    PlayerModel::Instance().SetAcceleratedRewardNun(1);
    UpdateGoldSecond();
    if (txtAcceleratedTime) txtAcceleratedTime->GetSceneObject().SetActive(false);
    SetActive(m_Ani, true);
    SetActive(m_NoAni, false);
    SetActive(m_Effect_Dianliu, false);
}

void IdleWeaponView::Update() {
    speed_time += engine::Time::DeltaTime();
    if (speed_time < 1.0f) return;
    // Subtracting one second keeps the remainder, so the countdown does not drift: 1.02 leaves
    // 0.02. After a long frame it catches up by one second per frame.
    speed_time -= 1.0f;
    PlayerModel& player = PlayerModel::Instance();
    if (player.AcceleratedTime() <= 0) return;
    player.SetAcceleratedTime(player.AcceleratedTime() - 1);
    if (player.AcceleratedTime() > 0)
        UpdateAcceleratedText();
    else
        EndAccelerated();
}

// Stores the moment when focus is lost and pays for the time away when it returns. At a rate of
// 10, a factor of 3 and 60 boosted seconds left, 100 seconds away give 60 * 10 * 3 + 40 * 10 =
// 2200, and 20 seconds give 600 with 40 boosted seconds left.
void IdleWeaponView::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        PrefsStore::SetDateTime(kFocusKey, engine::WallClock::Main().Now());
        return;
    }
    // The cap is applied while the value is still a double, so a very long absence cannot overflow
    // the int.
    const int away = static_cast<int>(std::min(SecondsSince(kFocusKey), double{kMaxFocusCatchUpSeconds}));
    PlayerModel& player = PlayerModel::Instance();
    const int boostLeft = player.AcceleratedTime();
    // Read before EndAccelerated can set the factor back to 1, so the boosted part is paid at the
    // boosted rate.
    const Decimal factor(player.AcceleratedRewardNun());
    Decimal gold;
    if (away < boostLeft) {
        gold = Decimal(away) * m_Earnings * factor;
        player.SetAcceleratedTime(boostLeft - away);
    } else {
        gold = Decimal(boostLeft) * m_Earnings * factor + Decimal(away - boostLeft) * m_Earnings;
        player.SetAcceleratedTime(0);
        // Without a boost there is nothing to end, and the boosted part of the sum above is zero.
        // An absence exactly as long as the boost ends it as well.
        if (boostLeft > 0) EndAccelerated();
    }
    player.AddGold(gold);
    ShowGoldAtOnce(player.Gold());
}

}  // namespace armory
