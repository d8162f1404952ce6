/*
 * Runs one tile of the merge board: its gun, the payout timer and the drag that moves, merges or
 * sells the gun. Init restores the stored gun and timer; later, WeaponComeIn and WeaponGetOut keep
 * the tile's fields, its picture and the stored board in step. A drag goes from OnPointerDown
 * through OnDrag to OnPointerUp, where the object under the finger decides the outcome. Until Init
 * has set the view, Update and the pointer handlers do nothing.
 */
#include "game/idle/IdleWeapon.h"

#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "game/ads/SDKMgr.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilTools.h"
#include "game/flow/GameManager.h"
#include "game/idle/IdleWeaponView.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "game/model/TaskModel.h"
#include "game/model/UserModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/BlinkAnimation.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIMgr.h"

namespace armory {

namespace {

// The bin is recognised by its scene object's name, both while dragging and on release, so
// renaming that object means changing this too.
constexpr const char* kTrashCan = "btnDelete";
const engine::Color kOpaque{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

ARMORY_COMPONENT(IdleWeapon) {
    // Picks the tile's slot in the stored board and its timer key, so two tiles must not share a
    // value.
    fields.Add("parkid", &IdleWeapon::parkid);
}

// A stored id of 0 means an empty tile. A filled one takes its saved timer back, so a partly
// elapsed interval is not lost.
void IdleWeapon::Init(IdleWeaponView& view) {
    m_View = &view;
    weapon_id = WeaponModel::Instance().GetIdleWeaponID(parkid);
    isParkWeapon = weapon_id != 0;
    engine::SceneObject& self = GetSceneObject();
    // A child that is not found leaves its reference empty, which is why later code tests each
    // picture and text before use.
    auto part = [&self]<class T>(const char* name, engine::Ref<T>& into) {
        if (engine::SceneObject* found = self.FindChild(name)) into = found->GetComponent<T>();
    };
    part("imgHint", imgHint);
    part("imgWeaponIcon", imgWeaponIcon);
    part("txtWeaponID", txtWeaponID);
    // The dragged picture is looked up from the grandparent, so tiles under the same grandparent
    // share one.
    if (engine::SceneObject* parent = self.Parent())
        if (engine::SceneObject* grandparent = parent->Parent())
            if (engine::SceneObject* icon = grandparent->FindChild("imgDragWeaponIcon"))
                imgDragWeaponIcon = icon->GetComponent<engine::Image>();
    ShowOrHideImgHint(false);
    if (isParkWeapon) {
        const Weapon& weapon = WeaponModel::Instance().GetWeaponById(weapon_id);
        WeaponComeIn(weapon_id, PrefsStore::GetFloat(TIME + std::to_string(parkid), 0.0f),
                     weapon.OutPut_Gold(), weapon.Out_Show_Gold(), weapon.Interval(),
                     weapon.Output_Gold_Second());
    } else {
        WeaponComeIn(0, 0.0f, Decimal(), Decimal(), 0, Decimal());
    }
}

// Level doubles as the gun's id, and 0 empties the tile. An interval of 1500 ms is kept as 1.5 s.
// Clearing m_AwaitingMerge tells a merge still in its animation that the tile has been filled by
// something else.
void IdleWeapon::WeaponComeIn(int level, float startTimer, const Decimal& outGold, const Decimal& showGold,
                              int intervalMs, const Decimal& goldSecond) {
    timer = startTimer;
    out_Gold = outGold;
    out_Show_Gold = showGold;
    output_gold_second = goldSecond;
    gold_interval = static_cast<float>(intervalMs) * 0.001f;
    weapon_id = level;
    m_AwaitingMerge = false;
    isParkWeapon = level != 0;
    if (txtWeaponID) {
        txtWeaponID->SetText(std::to_string(level));
        txtWeaponID->GetSceneObject().SetActive(isParkWeapon);
    }
    if (isParkWeapon)
        UpdateWeaponIcon();
    else if (imgWeaponIcon)
        imgWeaponIcon->GetSceneObject().SetActive(false);
    // The model is updated before the notice goes out, so a listener adding up the board from it
    // finds the new gun.
    WeaponModel::Instance().SetIdleWeaponID(parkid, level);
    Notify("CalcIdleEarnings");
}

void IdleWeapon::WeaponComeIn(const Weapon& weapon) {
    WeaponComeIn(weapon.ID(), 0.0f, weapon.OutPut_Gold(), weapon.Out_Show_Gold(), weapon.Interval(),
                 weapon.Output_Gold_Second());
}

// Empties the tile and its stored slot but sends no CalcIdleEarnings. Sell sends that itself, and
// after a merge it comes from the WeaponComeIn that fills the target.
void IdleWeapon::WeaponGetOut() {
    isParkWeapon = false;
    if (txtWeaponID) txtWeaponID->GetSceneObject().SetActive(false);
    if (imgWeaponIcon) imgWeaponIcon->GetSceneObject().SetActive(false);
    weapon_id = 0;
    timer = 0.0f;
    StoreTimer();
    out_Gold = Decimal();
    gold_interval = 0.0f;
    output_gold_second = Decimal();
    WeaponModel::Instance().SetIdleWeaponID(parkid, 0);
}

void IdleWeapon::UpdateWeaponIcon() {
    if (!imgWeaponIcon) return;
    // The picture is chosen by weapon_id, so WeaponComeIn has to set that field before calling
    // here.
    if (m_View) imgWeaponIcon->SetSprite(m_View->GetWeaponSprite(weapon_id));
    imgWeaponIcon->SetColor(kOpaque);
    imgWeaponIcon->GetSceneObject().SetActive(true);
}

void IdleWeapon::ShowOrHideImgHint(bool show) {
    if (imgHint) imgHint->GetSceneObject().SetActive(show);
}

void IdleWeapon::Update() {
    if (!isParkWeapon || !m_View) return;
    // The reward factor speeds up the clock, not the amount: with a 2 s interval and a factor of
    // 2, the interval passes in about one second.
    timer += engine::Time::DeltaTime() * static_cast<float>(PlayerModel::Instance().AcceleratedRewardNun());
    // One payout per frame at most; a long frame catches up over the next ones.
    if (timer <= gold_interval) return;
    // Subtracting keeps the overshoot: 2.1 s against an interval of 2 s leaves 0.1 s for the next
    // round.
    timer -= gold_interval;
    m_GoldArgs.GoldNum = PlayerModel::Instance().Gold();
    // The flag flips at each interval, so the floating text and the gold notice come on every
    // second one. GoldNum is the player's balance, not this gun's yield.
    if (showText) {
        m_View->ShowAddGold(out_Show_Gold, GetNode());
        Notify("UpdateGold", &m_GoldArgs);
        showText = false;
    } else {
        showText = true;
    }
}

void IdleWeapon::OnApplicationFocus(bool hasFocus) {
    // The running timer is otherwise stored only when the tile is emptied or destroyed, so losing
    // focus has to save it as well.
    if (!hasFocus) StoreTimer();
}

void IdleWeapon::OnDestroy() {
    // A board torn down with its scene still leaves its tiles' timers behind for the next one.
    if (m_View) StoreTimer();
}

void IdleWeapon::StoreTimer() const {
    // The key must stay the same as the one Init reads.
    PrefsStore::SetFloat(TIME + std::to_string(parkid), timer);
}

void IdleWeapon::Notify(const char* name, EventRecord* record) {
    Dispatcher::getInstance().Notify(name, record);
}

void IdleWeapon::OnPointerDown(const engine::PointerEventData&) {
    if (!isParkWeapon || !m_View) return;
    Dispatcher::Param param;
    // The 1 sent on press is paired with the 0 sent by OnPointerUp.
    param.intValue = 1;
    Notify("ActiveMask", &param);
}

void IdleWeapon::SetIconAlpha(float alpha) {
    if (!imgWeaponIcon) return;
    engine::Color color = imgWeaponIcon->Color();
    color.a = alpha;
    imgWeaponIcon->SetColor(color);
}

void IdleWeapon::OnDrag(const engine::PointerEventData& data) {
    if (!isParkWeapon || !m_View) return;
    // Drag events arrive again and again, so the alpha, the sprite and the hints are touched only
    // when they have to change. The hints light once per drag, and showImgHint is reset on
    // release.
    if (imgWeaponIcon && imgWeaponIcon->Color().a != kDragAlpha) SetIconAlpha(kDragAlpha);
    if (imgDragWeaponIcon && imgWeaponIcon && imgDragWeaponIcon->Sprite() != imgWeaponIcon->Sprite())
        imgDragWeaponIcon->SetSprite(imgWeaponIcon->Sprite());
    if (!showImgHint) {
        showImgHint = true;
        for (IdleWeapon* same : m_View->FindSameParkWeapon(*this)) same->ShowOrHideImgHint(true);
    }
    if (imgDragWeaponIcon)
        if (auto* rect = imgDragWeaponIcon->GetComponent<engine::RectTransform>()) {
            // The finger in the units of the icon's parent, whatever the canvas's scale and offset
            // (a landscape screen fits the canvas to its height and pillarboxes it).
            const engine::SceneObject* parent = rect->GetSceneObject().Parent();
            const auto* area = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
            if (const auto local = area ? area->ScreenPointToLocal(data.m_Position) : std::nullopt)
                rect->SetAnchoredPosition(*local);
        }
    engine::SceneObject* over = GetOverUI(data.m_Position);
    if (over && over->Name() == kTrashCan) {
        // m_EnterDelete remembers whether the finger was over the bin at the last event, so Open
        // and Close are sent only on crossing its edge.
        if (!m_EnterDelete) {
            m_EnterDelete = true;
            Logw::Log("进入垃圾桶");
            m_View->SetLajitongType("Open");
        }
    } else if (m_EnterDelete) {
        m_EnterDelete = false;
        Logw::Log("离开垃圾桶");
        m_View->SetLajitongType("Close");
    }
}

// Returns the second hit, not the topmost, because during a drag OnDrag keeps the dragged picture
// under the finger. Fewer than two hits count as nothing there.
engine::SceneObject* IdleWeapon::GetOverUI(const engine::Vector2& position) const {
    const std::vector<engine::RaycastResult> hits = engine::UiRaycaster::RaycastAll(position);
    return hits.size() < 2 ? nullptr : hits[1].m_Object.Get();
}

void IdleWeapon::OnPointerUp(const engine::PointerEventData& data) {
    if (!isParkWeapon || !m_View) return;
    m_View->SetLajitongType("Idle");
    // Looked up before PutBack parks the dragged picture, since moving it away first could change
    // which hit comes second.
    engine::SceneObject* over = GetOverUI(data.m_Position);
    m_EnterDelete = false;
    Dispatcher::Param param;
    param.intValue = 0;
    Notify("ActiveMask", &param);
    if (showImgHint) {
        showImgHint = false;
        m_View->HideImgHint();
    }
    IdleWeapon* target = over ? over->GetComponent<IdleWeapon>() : nullptr;
    // A tile awaiting a merge looks empty although its stored slot already holds the result. A
    // swap would overwrite that slot, so the gun goes back instead.
    if (target && target != this && !target->m_AwaitingMerge) {
        if (target->isParkWeapon && target->weapon_id == weapon_id) {
            Merge(*target);
            return;
        }
        // Moving onto an empty tile is a swap with nothing.
        const Content mine = TakeContent();
        // This tile's content was copied first, because ComeIn overwrites its fields. Dropping gun
        // 3 on an empty tile leaves level 0 here and gun 3, with its timer, over there.
        ComeIn(target->TakeContent());
        target->ComeIn(mine);
    } else if (over && !target) {
        Logw::Log(over->Name());
        if (over->Name() == kTrashCan) {
            Sell(*over);
            return;
        }
    }
    // A finished swap also ends up here, as the icon's alpha and the dragged picture need
    // resetting in that case too.
    PutBack();
}

// Only copies: the tile keeps its gun until the caller fills it with something else.
IdleWeapon::Content IdleWeapon::TakeContent() const {
    // Rounded, so that swapping back and forth cannot wear a millisecond off the float interval.
    return {weapon_id,
            timer,
            out_Gold,
            out_Show_Gold,
            static_cast<int>(std::lround(gold_interval * 1000.0f)),
            output_gold_second};
}

void IdleWeapon::ComeIn(const Content& content) {
    WeaponComeIn(content.level, content.timer, content.outGold, content.showGold, content.intervalMs,
                 content.goldSecond);
}

// Undoes the look of a drag and leaves the tile's gun and timer untouched.
void IdleWeapon::PutBack() {
    SetIconAlpha(1.0f);
    if (imgDragWeaponIcon)
        if (auto* rect = imgDragWeaponIcon->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(engine::Vector2(kDragIconParked, kDragIconParked));
}

// Turns two guns of level l into one of level n on the target tile. Both tiles are emptied and the
// result is stored at once, while the target shows it only when the animation calls back.
void IdleWeapon::Merge(IdleWeapon& target) {
    WeaponModel& weapons = WeaponModel::Instance();
    const int l = weapon_id;
    // The last gun in the list has no successor: with 30 guns, two of level 30 go back to their
    // places.
    if (l >= weapons.WeaponCount()) {
        PutBack();
        SDKMgr::ShowToast("Reached max level.");
        return;
    }
    const int n = l + 1;
    GameManager& manager = GameManager::Instance();
    manager.hechengTime += 1;
    const int maxUnlocked = weapons.GetUnlockedMaxWeapon();
    // Only a level never reached before unlocks and announces a gun. With level 7 as the highest
    // so far, two 7s unlock 8, while two 4s just play the merge sound.
    if (n > maxUnlocked) {
        weapons.UnlockedCar(n);
        weapons.UpdateWeaponShopType();
        Notify("UpdateMaxWeapon");
        weapons.SetCurrentWeaponByID(n);
        NewWeaponArgs args;
        args.m_From_WeaponID = l;
        args.m_To_WeaponID = n;
        Notify("ShowNewWeaponWindow", &args);
        SoundManager::Instance().PlayAudio("ui_upgrade");
        if (UserModel::Instance().FirstHeCheng()) {
            UserModel::Instance().SetFirstHeCheng(false);
            LoginArgs login;
            login.loginType = LoginType::FirstHeCheng;
            Notify(EventName::LOGIN, &login);
        }
        GunLevelArgs gunLevel;
        gunLevel.weaponID = n;
        gunLevel.weaponLevel = n;
        Notify(EventName::GunLevel, &gunLevel);
        SDKMgr::LogItemLevelUp(n);
    } else {
        SoundManager::Instance().PlayAudio("ui_merge");
    }
    // Called before either tile is emptied, so the callback still finds both guns in place.
    if (m_View->HeChengAction_Qian) m_View->HeChengAction_Qian();
    PutBack();
    // Asked while both guns still stand on their tiles, as the test takes a count from the board.
    if (MergeUpOffered(l, n, maxUnlocked)) OpenMergeUpOffer(target, n);

    m_View->heChenging = true;
    const SpriteRef sprite = imgWeaponIcon ? imgWeaponIcon->Sprite() : SpriteRef();
    WeaponGetOut();
    // Emptying a tile writes 0 to its stored slot, so both calls must come before the result is
    // stored or they would wipe it.
    target.WeaponGetOut();
    // The stored board holds the result at once; the tile shows it when the animation ends.
    weapons.SetIdleWeaponID(target.parkid, n);
    target.m_AwaitingMerge = true;
    const engine::Ref<IdleWeapon> into(&target);
    const engine::Ref<IdleWeaponView> view = m_View;
    // The board may be gone when the animation ends, so tile and view are held as references and
    // tested. The flag covers an accepted offer: if two 4s made a 5 and the offer has already put
    // a 7 here, the late 5 must not replace it. The task count rises either way.
    auto arrive = [into, view, n] {
        if (IdleWeapon* tile = into.Get(); tile && tile->m_AwaitingMerge)
            tile->WeaponComeIn(WeaponModel::Instance().GetWeaponById(n));
        if (IdleWeaponView* board = view.Get()) {
            board->heChenging = false;
            if (board->HeChengAction) board->HeChengAction();
        }
        TaskModel::Instance().HeChengOnce();
    };
    if (BlinkAnimation* blink = BlinkAnimation::Instance()) {
        const engine::Vector3 at =
            target.imgWeaponIcon ? target.imgWeaponIcon->GetNode().Position() : target.GetNode().Position();
        blink->PlayBlinkAnimation(at, sprite, std::move(arrive));
    } else {
        // Without the effect the merge still completes.
        arrive();
    }
    // n - 1 is the level of the guns that were used up.
    PlayerModel::Instance().AddProgress(n - 1);
}

bool IdleWeapon::MergeUpOffered(int l, int n, int maxUnlocked) const {
    const WeaponModel& weapons = WeaponModel::Instance();
    const PlayerModel& player = PlayerModel::Instance();
    const GameManager& manager = GameManager::Instance();
    // The first offer skips the pacing. Later ones need more merges than hechengNum and at least
    // heChengTimeCD since lastHeChengTime.
    const bool paced = player.FristUpHeCheng() ||
                       (manager.hechengTime > manager.hechengNum &&
                        engine::Time::TimeSinceStart() - manager.lastHeChengTime >= manager.heChengTimeCD);
    // With 30 guns and level 10 unlocked, the merged guns may be level 5 at most and the view's
    // count for level 7 must not exceed 2. The first test keeps n + 2 inside the list: n can be 27
    // at most, which offers 29.
    return n < weapons.WeaponCount() - 2 && player.HeChengUpNumOneDay() <= 4 && maxUnlocked >= 8 && paced &&
           m_View->GetDayuWeaponCount(maxUnlocked - 3) <= 2 && l <= maxUnlocked - 5;
}

void IdleWeapon::OpenMergeUpOffer(IdleWeapon& target, int n) {
    // Cleared when the offer is made, not when it is accepted, so declining also uses up the
    // first-time exemption.
    PlayerModel::Instance().SetFristUpHeCheng(false);
    HeChengUpArgs args;
    args.currentWeaponID = n;
    args.nextWeaponID = n + 2;
    args.currentWeaponSp = m_View->GetWeaponSprite(n);
    args.nextUpWeaponSp = m_View->GetWeaponSprite(n + 2);
    const engine::Ref<IdleWeapon> into(&target);
    // Runs later, if the window calls it: a merge that made a 5 then becomes a 7. The tile is
    // tested because it may be gone by then, but both counters rise regardless.
    args.action = [into, n] {
        if (IdleWeapon* tile = into.Get()) tile->WeaponComeIn(WeaponModel::Instance().GetWeaponById(n + 2));
        PlayerModel& player = PlayerModel::Instance();
        player.SetHeChengUpNum(player.HeChengUpNum() + 1);
        player.SetHeChengUpNumOneDay(player.HeChengUpNumOneDay() + 1);
    };
    UIMgr& manager = UIMgr::Instance();
    if (UIBase* window = manager.LoadUIByName("RewardHeChengUpWindows", manager.m_UIActive.Get(), false))
        window->Show(args);
}

void IdleWeapon::Sell(engine::SceneObject& trashCan) {
    // Six guns are the fewest that allow a sale, which leaves five on the board.
    if (m_View->GetIdleWeaponNum() < 6) {
        PutBack();
        SDKMgr::ShowToast("No fewer than five guns.");
        return;
    }
    // The best gun can be sold only while the board holds another of the same level.
    if (m_View->GetIdleMaxIDWeaponNum() == 1 && weapon_id == m_View->GetIdleMaxIDWeapon()) {
        PutBack();
        SDKMgr::ShowToast("Can not sell the highest gun. ");
        return;
    }
    PlayerModel& player = PlayerModel::Instance();
    // The price has to be read before WeaponGetOut sets weapon_id to 0.
    const Decimal price = WeaponModel::Instance().GetWeaponById(weapon_id).Sell_Gold();
    m_View->ShowAddGold(price, trashCan.GetNode());
    player.AddGold(price);
    Dispatcher::Param coins;
    coins.intValue = 1;
    Notify("ShowCoinsAni", &coins);
    // Read after AddGold, so the notice carries the balance with the sale included.
    m_GoldArgs.GoldNum = player.Gold();
    Notify("UpdateGold", &m_GoldArgs);
    WeaponGetOut();
    PutBack();
    Notify("CalcIdleEarnings");
}

}  // namespace armory
