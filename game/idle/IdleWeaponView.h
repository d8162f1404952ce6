#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/Decimal.h"
#include "game/core/EventArgs.h"
#include "game/model/WeaponModel.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Node;
class SceneObject;
class Text;
}  // namespace engine

namespace armory {

class EventRecord;
class IdleWeapon;
class Lajitong;
class MergeTutorial;
class Weapon;

// The home screen: the merge board of twelve gun tiles and the buttons to every other home
// feature. It sums the guns into one gold-per-second rate and credits it once a second, sells the
// gun WeaponModel offers through the buy button, animates the top bar's counters, runs the speed
// boost, catches up on time the app spent in the background and, at its first run after launch,
// has the time the app was closed paid.
class IdleWeaponView : public UIBase {
public:
    static constexpr int kSlotCount = WeaponModel::kSlotCount;
    // Seconds of focus loss the catch-up pays at most.
    static constexpr int kMaxFocusCatchUpSeconds = 600;
    static constexpr const char* kFocusKey = "IDLE_OnApplicationFocus";
    // Game seconds between two reminders after lost levels.
    static constexpr float kReminderPauseSeconds = 180.0f;

    // The argument is the top bar (PermanentView*): the board writes its counters from now on.
    void Show(const std::any& obj) override;
    void ViewOut() override;
    void ViewGoBack() override;
    void OnPhoneClickBack() override;

    // The gun icons (entry n - 1 is level n) and the layer for floating texts, whose child "Text"
    // holds the floating gold amounts.
    void SetWeaponSprites(std::vector<SpriteRef> sprites, engine::SceneObject* textLayer);

    bool CanBuyWeapon() const;
    // The empty tiles in slot order; a tile waiting for a merge result is not empty.
    std::vector<IdleWeapon*> GetNullPark() const;
    // The other tiles holding a gun of the tile's level.
    std::vector<IdleWeapon*> FindSameParkWeapon(const IdleWeapon& tile) const;
    // Fills slot `slot` with a fresh copy of the weapon.
    void CreateParkWeapon(int slot, const Weapon& weapon);
    // Empty for level 0 or a level without an icon.
    SpriteRef GetWeaponSprite(int level) const;
    // "$" and the amount floating up at the anchor.
    void ShowAddGold(const Decimal& amount, engine::Node& anchor);
    int GetIdleWeaponNum() const;
    // The highest level on the board, 0 when it is empty.
    int GetIdleMaxIDWeapon() const;
    // How many guns have that level.
    int GetIdleMaxIDWeaponNum() const;
    // How many guns stand above `level`.
    int GetDayuWeaponCount(int level) const;
    void HideImgHint();
    // Drives the trash can: "Open", "Close" or "Idle"; any other name does nothing.
    void SetLajitongType(std::string_view type);
    // Recounts gold per second from the tiles (the best gun in full, every other at half).
    void CalcIdleEarnings();
    // Shows the rate (times the boost factor) and hands the plain rate to the game manager.
    void UpdateGoldSecond();
    // Drops the queued gift guns into empty slots, one a second.
    void HairGiftBox();

    const Decimal& Earnings() const { return m_Earnings; }
    // The controls the tutorial raises above its dimming.
    engine::SceneObject* BuyButton() const;
    engine::SceneObject* PlayButton() const;
    engine::SceneObject* SupplyButton() const;
    IdleWeapon* Tile(int slot) const;

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    // A merge animation runs; gifts wait for it.
    bool heChenging = false;
    bool isHairGifting = false;
    bool m_ShowFreeGunAni = false;
    // Tutorial hooks run at the start and at the end of a merge.
    std::function<void()> HeChengAction_Qian;
    std::function<void()> HeChengAction;
    // Handed over by the home scene.
    engine::Ref<engine::SceneObject> Light_Canvas;

protected:
    ARMORY_COMPONENT_ACCESS(IdleWeaponView);

    void OnAwake() override;
    void OnStart() override;
    void BeforOnDestroy() override;

private:
    using Handler = void (IdleWeaponView::*)(EventRecord*);
    struct Observed {
        const char* name;
        Handler handler;
    };
    // Every event the board listens to, registered when it wakes and removed before it goes.
    static const std::array<Observed, 17> kObserved;

    void RegisterButtons();
    void Observe(const char* name, Handler handler);

    void OnBtnNormalGameClick(engine::Node& node);
    void OnBtnBuyWeaponClick(engine::Node& node);
    // Buys the offered gun; false when nothing was placed.
    bool BuyWeapon();
    // The buttons that only open their view after the press animation.
    void OpenAfterPress(engine::Node& node, const char* viewName);
    void OnBtnTaskClick(engine::Node& node);
    void OnBtnRemoveClick(engine::Node& node);
    void OnbtnSelectWeaponClick(engine::Node& node);
    void OnbtnSafeBoxClick(engine::Node& node);
    void OnBtnSupplyClick(engine::Node& node);

    // Event handlers.
    void UpdateGold(EventRecord* record);
    void OnRecoverStamina(EventRecord* record);
    void OnUpdateStamina(EventRecord* record);
    void UpdateDiamond(EventRecord* record);
    void OnActiveMask(EventRecord* record);
    void OnUpdateMaxWeapon(EventRecord* record);
    void OnShowNewWeaponWindow(EventRecord* record);
    void OnShowNewLevelWindow(EventRecord* record);
    void StartAccelerated(EventRecord* record);
    void ShowAcceleratedTime(EventRecord* record);
    void GetGiftBox(EventRecord* record);
    void OnShopBuyWeapon(EventRecord* record);
    void UpdateCurretnWeapon(EventRecord* record);
    void OnCalcIdleEarnings(EventRecord* record);
    void UpdateSafeBox(EventRecord* record);
    void SafeboxResetBox(EventRecord* record);
    void UpdateTaskRed(EventRecord* record);

    void AnimateGold(const Decimal& gold);
    // Stops the gold count and shows the amount.
    void ShowGoldAtOnce(const Decimal& gold);
    void UpdateBuyWeapon();
    void RefreshRemoveAds();
    void RefreshAcceleratedNumReward();
    void SetSupplyState();
    void ShowAcceleratedDisplay();
    // The boost ran out: factor 1, rate and speed button back to normal.
    void EndAccelerated();
    void UpdateAcceleratedText();
    void ShowStamina(int secondsToNext);
    void SafeBoxLastTime();
    // After lost levels: offers a speed boost or a supply box, alternating, at most every three minutes.
    void ShowReminderWindow();
    engine::Routine OpenReminder();
    void SetActive(engine::SceneObject* object, bool active);
    void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
        SetActive(object.Get(), active);
    }
    void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
    // Shows a laid-out effect for two seconds.
    void ShowBriefly(const engine::Ref<engine::SceneObject>& effect);
    static bool IsFree(const engine::Ref<IdleWeapon>& tile);

    engine::Routine GoldTick();
    engine::Routine ZhuanPanRed();
    engine::Routine SafeBoxTimer();
    // Swells the counter and brings it back, `seconds` each way.
    static void Pulse(engine::Text& text, float seconds);
    // Counts the gold text from `from` to `to` over `seconds`, once a frame.
    engine::Routine CountGold(Decimal from, Decimal to, float seconds);
    // Counts the text from `from` to `to` over `seconds`, once a frame.
    static engine::Routine CountTo(engine::Ref<engine::Text> text, float from, float to, float seconds,
                                   std::function<std::string(float)> show);
    engine::Routine DropGifts();

    engine::Ref<MergeTutorial> m_Tutorial;
    // Tiles by slot number.
    std::array<engine::Ref<IdleWeapon>, kSlotCount> m_IdleWeapons;

    Decimal m_Earnings;
    GoldArgs m_GoldArgs;
    float speed_time = 0.0f;
    // What the gold counter shows, so a new count starts where the last one stands.
    Decimal m_ShownGold;
    std::vector<SpriteRef> WeaponSprites;
    engine::Ref<engine::SceneObject> m_TextParent;
    engine::Ref<engine::SceneObject> m_Text;
    engine::RoutineId m_GoldCounting = 0;
    engine::RoutineId m_DiamondCounting = 0;
    engine::RoutineId m_SafeBoxTiming = 0;

    // Board widgets, set in the layout.
    engine::Ref<engine::Button> btnGame;
    engine::Ref<engine::Button> btnBuyWeapon;
    engine::Ref<engine::Button> btnSet;
    engine::Ref<engine::Button> btnZhuanPan;
    engine::Ref<engine::Button> btnTask;
    engine::Ref<engine::Button> btnRemoveAds;
    engine::Ref<engine::Button> btnAddSpeed;
    engine::Ref<engine::Button> btnSupply;
    engine::Ref<engine::Button> btnSelectWeapon;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnSafeBox;
    engine::Ref<engine::Text> txtBuyGoldCar;
    engine::Ref<engine::Text> txtWeaponID;
    engine::Ref<engine::Text> txtCurrentWeaponID;
    engine::Ref<engine::Text> txtCurrentLevel;
    engine::Ref<engine::Text> txtMaxWeapon;
    engine::Ref<engine::Text> txtGiftBoxNum;
    engine::Ref<engine::Text> txtAcceleratedTime;
    engine::Ref<engine::Text> txtSafeBoxTime;
    engine::Ref<engine::Text> txtSafeBoxDiamond;
    engine::Ref<engine::Image> imgBuyIcon;
    engine::Ref<engine::Image> imgAcceleratedNumReward;
    engine::Ref<engine::SceneObject> m_Mask;
    engine::Ref<Lajitong> m_Lajitong;
    // The current battle gun is shown as this picture.
    engine::Ref<engine::Image> m_WeaponObj;
    // Effects laid out in the board and switched on when they play.
    engine::Ref<engine::SceneObject> m_Effect;
    engine::Ref<engine::SceneObject> m_Effect_Dianliu;
    engine::Ref<engine::SceneObject> m_AddTime;
    engine::Ref<engine::SceneObject> m_FreeGun;
    engine::Ref<engine::SceneObject> m_SupplyStar;
    engine::Ref<engine::SceneObject> m_Ani;
    engine::Ref<engine::SceneObject> m_NoAni;

    // The top bar's widgets, taken in Show.
    engine::Ref<engine::Button> btnDiamond;
    engine::Ref<engine::Button> btnStamina;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtAddGold;
    engine::Ref<engine::Text> txtDiamond;
    engine::Ref<engine::Text> txtStamina;
    engine::Ref<engine::Text> txtStaminaTime;
};

}  // namespace armory
