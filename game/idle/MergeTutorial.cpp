/*
 * Runs the merge board's tutorials step by step. TryStart picks a step from the stored flags and
 * the guns on the tiles; after that the board's calls to AfterPurchase and AfterSupplyPress and
 * the two merge hooks move it on. A buying step leads to Guide_HeCheng, a merge ends in MergeEnd,
 * and PlayStep closes the sequence by pointing at Play. Raise lifts the controls of a step onto
 * the dimming layer, and LowerAll puts them back before the next step lifts its own. Finish
 * chooses the flags to store from m_Running, so m_Running is set before a merge step that may
 * fail.
 */
#include "game/idle/MergeTutorial.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/flow/GameManager.h"
#include "game/idle/IdleWeapon.h"
#include "game/idle/IdleWeaponView.h"
#include "game/model/PlayerModel.h"
#include "game/model/UserModel.h"

namespace armory {

namespace {
constexpr float kHintSeconds = 1.0f;
// Where the hands sit on the controls they point at (canvas units from the control's centre).
const engine::Vector3 kBuyHandAt{15.0f, 83.0f, 0.0f};
const engine::Vector3 kPlayHandAt{109.0f, -33.0f, 0.0f};
const engine::Vector3 kSupplyHandAt{1.6f, 72.3f, 0.0f};

void Login(LoginType type) {
    LoginArgs login;
    login.loginType = type;
    Dispatcher::getInstance().Notify(EventName::LOGIN, &login);
}
}  // namespace

void MergeTutorial::Awake() {
    m_Board = GetComponent<IdleWeaponView>();
}

IdleWeapon* MergeTutorial::Tile(int slot) const {
    return m_Board ? m_Board->Tile(slot) : nullptr;
}

// A missing or empty tile holds no level, so Holds(Tile(n), level) needs no null test in between.
bool MergeTutorial::Holds(const IdleWeapon* tile, int level) {
    return tile && tile->IsParkWeapon() && tile->Weapon_Id() == level;
}

bool MergeTutorial::Dimmed() const {
    return GuideHeCheng && GuideHeCheng->ActiveSelf();
}

// The second tutorial is considered only when both flags of the first are stored. With just the
// purchase flag stored, the first one resumes at its merge.
bool MergeTutorial::TryStart() {
    if (!m_Board || !GuideHeCheng) return false;
    const PlayerModel& player = PlayerModel::Instance();
    if (player.GuideHechengBtn() && player.GuideHecheng()) {
        if (player.GuideHechengBtn_Second() && player.GuideHecheng_Second()) return false;
        switch (SecondTutorialStep()) {
            case SecondStep::NotDue:
                return false;
            case SecondStep::Buy:
                PurchaseStep(true);
                return true;
            case SecondStep::BuyAgain:
                PurchaseStep(true);
                // PurchaseStep has just set buytime to 0, so the purchase made before the restart
                // is put back after it. The next placed gun makes 2 and ends the buying.
                buytime = 1;
                return true;
            case SecondStep::Merge:
                m_Running = Running::Second;
                return Guide_HeCheng(true);
            case SecondStep::MergeAgain:
                m_Running = Running::Second;
                // The merge made before the restart counts as one, so the next MergeEnd reaches 2
                // and goes on to Play. Guide_HeCheng is bypassed because it looks for the earlier
                // pair, so the layer and the hooks are set up here.
                heChengtime = 1;
                GuideSetActive(true);
                HookMerges();
                if (PointAtLevelTwoPair()) return true;
                Finish();
                return false;
        }
    }
    m_Running = Running::First;
    if (player.GuideHechengBtn()) return Guide_HeCheng(false);
    PurchaseStep(false);
    return true;
}

// Reads the step off the board, since buytime and heChengtime start again at 0 with a new
// component. With levels 1, 2, 1 in slots 0 to 2 and the purchases stored, Merge is due; merging
// slot 0 into slot 2 leaves slot 0 empty and level 2 in slots 1 and 2, which is MergeAgain.
MergeTutorial::SecondStep MergeTutorial::SecondTutorialStep() const {
    if (m_Board->GetIdleMaxIDWeapon() != 2) return SecondStep::NotDue;
    const bool bought = PlayerModel::Instance().GuideHechengBtn_Second();
    const int guns = m_Board->GetIdleWeaponNum();
    if (guns == 1) return bought ? SecondStep::Merge : SecondStep::Buy;
    // A restart in the middle: the guns the tutorial placed (slot 0, then slot 2, beside the
    // level-2 gun in slot 1) and its first merge show where it stood.
    int inFirstRow = 0;
    for (int slot = 0; slot < 3; ++slot)
        if (Tile(slot) && Tile(slot)->IsParkWeapon()) ++inFirstRow;
    // A gun beyond slot 2 makes the two counts differ, and a board arranged in another way gets no
    // tutorial.
    if (inFirstRow != guns || !Holds(Tile(1), 2)) return SecondStep::NotDue;
    if (!bought && guns == 2 && Holds(Tile(0), 1)) return SecondStep::BuyAgain;
    if (bought && guns == 3 && Holds(Tile(0), 1) && Holds(Tile(2), 1)) return SecondStep::Merge;
    if (bought && guns == 2 && Holds(Tile(2), 2)) return SecondStep::MergeAgain;
    return SecondStep::NotDue;
}

void MergeTutorial::GuideSetActive(bool active) {
    if (GuideHeCheng) GuideHeCheng->SetActive(active);
}

// A control already on the layer is left alone: recording it again would make the layer its home,
// and LowerAll could not return it.
void MergeTutorial::Raise(engine::SceneObject& control) {
    engine::SceneObject* parent = control.Parent();
    if (!parent || parent == GuideHeCheng.Get()) return;
    m_Raised.push_back({engine::Ref<engine::SceneObject>(&control), engine::Ref<engine::SceneObject>(parent),
                        control.GetNode().SiblingIndex()});
    // The layer covers the board exactly as the control's own container does, so the control
    // keeps its place on the screen.
    control.GetNode().SetParent(&GuideHeCheng->GetNode(), false);
}

// Take two children of one parent at indexes 1 and 2, raised in that order. The second has moved
// up to 1 by the time it is raised, so both records say 1. Lowering the second first puts it at 1,
// and the other then goes in at 1 and pushes it back to 2.
void MergeTutorial::LowerAll() {
    // In reverse, so that each control goes back to the index it left.
    for (auto raised = m_Raised.rbegin(); raised != m_Raised.rend(); ++raised) {
        if (!raised->object || !raised->parent) continue;
        raised->object->GetNode().SetParent(&raised->parent->GetNode(), false);
        raised->object->GetNode().SetSiblingIndex(raised->index);
    }
    m_Raised.clear();
}

engine::SceneObject* MergeTutorial::AddHand(engine::SceneObject& parent, const engine::ResourcePath& which) {
    if (which.Empty()) return nullptr;
    return &engine::Instantiate(*engine::Resources::RequireTemplate(which.Path()), &parent.GetNode());
}

void MergeTutorial::PurchaseStep(bool second) {
    GuideSetActive(true);
    engine::SceneObject* buy = m_Board->BuyButton();
    if (!buy) return;
    Raise(*buy);
    // As a child of the button, the hand is lifted and lowered with it. m_TapHand also tells
    // AfterPurchase that a hand is up.
    if (engine::SceneObject* tap = AddHand(*buy, hand)) {
        tap->GetNode().SetLocalPosition(kBuyHandAt);
        m_TapHand = tap;
    }
    buytime = 0;
    m_Running = second ? Running::Second : Running::First;
}

void MergeTutorial::AfterPurchase(bool bought) {
    // The supply step keeps its hand in the same m_TapHand, so the flag is needed to stop a
    // purchase made then from counting as a buying step.
    if (!m_TapHand || m_PointingAtSupply) return;
    // Only a gun that was placed counts as the step's press: a refused purchase would otherwise
    // send the player to merge a pair that is not there.
    if (!bought) return;
    PlayerModel& player = PlayerModel::Instance();
    if (m_Running == Running::First) {
        player.SetGuideHechengBtn(true);
        GameManager::Instance().Report();
        engine::SceneObject::Destroy(m_TapHand.Get());
        LowerAll();
        Guide_HeCheng(false);
        return;
    }
    // The second tutorial wants two placed guns: after the first the hand stays on the button, and
    // the second stores the flag and moves on to the merge.
    buytime += 1;
    GameManager::Instance().Report();
    if (buytime > 1) {
        player.SetGuideHechengBtn_Second(true);
        engine::SceneObject::Destroy(m_TapHand.Get());
        LowerAll();
        Guide_HeCheng(true);
    }
}

// The first tutorial drags slot 0 to slot 1. The second drags to slot 2, from slot 1 if that holds
// a level-1 gun and otherwise from slot 0: levels 2, 1, 1 give 1 to 2, and levels 1, 2, 1 give 0
// to 2. Both guns must have the same level, or the tutorial ends through Finish.
bool MergeTutorial::Guide_HeCheng(bool second) {
    IdleWeapon* source = Tile(second && Holds(Tile(1), 1) ? 1 : 0);
    IdleWeapon* target = Tile(second ? 2 : 1);
    if (!source || !target || !source->IsParkWeapon() || !Holds(target, source->Weapon_Id())) {
        Finish();
        return false;
    }
    GuideSetActive(true);
    RaisePair(*source, *target);
    HookMerges();
    return true;
}

// The board keeps these callbacks, so they hold a Ref and test it before use. The hint is removed
// as the merge starts because it hangs on the source tile.
void MergeTutorial::HookMerges() {
    const engine::Ref<MergeTutorial> self(this);
    m_Board->HeChengAction_Qian = [self] {
        if (MergeTutorial* tutorial = self.Get(); tutorial && tutorial->m_DragHint)
            engine::SceneObject::Destroy(tutorial->m_DragHint.Get());
    };
    m_Board->HeChengAction = [self] {
        if (MergeTutorial* tutorial = self.Get()) tutorial->MergeEnd();
    };
}

void MergeTutorial::PointDrag(IdleWeapon& from, IdleWeapon& to) {
    if (m_DragHint) engine::SceneObject::Destroy(m_DragHint.Get());
    engine::SceneObject* hint = AddHand(from.GetSceneObject(), HeChengObj);
    if (!hint) return;
    m_DragHint = hint;
    // The hand moves along x only, which suits two tiles in one row, then jumps back and repeats
    // until the hint is destroyed.
    if (engine::SceneObject* moving = hint->FindChild("handObj"))
        engine::Tweens::MoveX(moving->GetNode(), to.GetNode().Position().x, kHintSeconds)
            .SetLoops(-1, engine::LoopType::Restart);
}

// One merge completes the first tutorial and two the second. Between those two, the old pair is
// lowered before the new one is raised; otherwise the source tile, emptied by the merge, would
// stay above the dimming.
void MergeTutorial::MergeEnd() {
    heChengtime += 1;
    if (m_Running == Running::First) {
        PlayerModel::Instance().SetGuideHecheng(true);
        PlayStep();
        return;
    }
    if (heChengtime >= 2) {
        PlayerModel::Instance().SetGuideHecheng_Second(true);
        PlayStep();
        return;
    }
    // The first of the two merges made a second level-2 gun: point from one to the other.
    LowerAll();
    GameManager::Instance().Report();
    if (!PointAtLevelTwoPair()) Finish();
}

// The target is the last of slots 0 to 2 with a level-2 gun, and the source is another such slot.
// A single level-2 gun leaves source null and gives false.
bool MergeTutorial::PointAtLevelTwoPair() {
    IdleWeapon* target = nullptr;
    for (int slot = 0; slot < 3; ++slot)
        if (Holds(Tile(slot), 2)) target = Tile(slot);
    IdleWeapon* source = nullptr;
    for (int slot = 0; slot < 3; ++slot)
        if (Holds(Tile(slot), 2) && Tile(slot) != target) source = Tile(slot);
    if (!source || !target) return false;
    RaisePair(*source, *target);
    return true;
}

void MergeTutorial::RaisePair(IdleWeapon& source, IdleWeapon& target) {
    // The source last, so that the hint it carries is drawn over the target.
    Raise(target.GetSceneObject());
    Raise(source.GetSceneObject());
    PointDrag(source, target);
}

void MergeTutorial::PlayStep() {
    LowerAll();
    // With the hooks cleared, later merges by the player no longer advance the tutorial. The layer
    // is not hidden here, so Dimmed can be true while m_Running is None.
    m_Board->HeChengAction = nullptr;
    m_Board->HeChengAction_Qian = nullptr;
    if (engine::SceneObject* play = m_Board->PlayButton()) {
        Raise(*play);
        if (engine::SceneObject* pointer = AddHand(*play, handObj_btn_gameObj)) {
            pointer->GetNode().SetLocalPosition(kPlayHandAt);
            // Shown once the new-gun window of the merge has closed.
            pointer->SetActive(false);
            btnhandObj_temp = pointer;
        }
    }
    GameManager::Instance().Report();
    m_Running = Running::None;
}

// Both flags are stored even when only the merge failed, so TryStart does not offer the same
// tutorial again. With m_Running at None no flag changes and only the hooks, the raised controls
// and the layer are reset.
void MergeTutorial::Finish() {
    PlayerModel& player = PlayerModel::Instance();
    if (m_Running == Running::First) {
        player.SetGuideHechengBtn(true);
        player.SetGuideHecheng(true);
    } else if (m_Running == Running::Second) {
        player.SetGuideHechengBtn_Second(true);
        player.SetGuideHecheng_Second(true);
    }
    m_Running = Running::None;
    if (m_Board) {
        m_Board->HeChengAction = nullptr;
        m_Board->HeChengAction_Qian = nullptr;
    }
    LowerAll();
    GuideSetActive(false);
}

void MergeTutorial::OnBoardUncovered() {
    if (btnhandObj_temp) btnhandObj_temp->SetActive(true);
}

void MergeTutorial::OnPlay() {
    if (btnhandObj_temp) engine::SceneObject::Destroy(btnhandObj_temp.Get());
}

void MergeTutorial::GuideFreeBox() {
    const PlayerModel& player = PlayerModel::Instance();
    if (!m_Board || player.GuideGetFreeBox() || player.FreeBoxLocked()) return;
    engine::SceneObject* supply = m_Board->SupplyButton();
    if (!supply) return;
    UserModel& user = UserModel::Instance();
    // The flag is cleared before the event goes out, so the first showing is reported once.
    if (user.FirstShowBox()) {
        user.SetFirstShowBox(false);
        Login(LoginType::FirstShowBox);
    }
    GuideSetActive(true);
    Raise(*supply);
    if (engine::SceneObject* tap = AddHand(*supply, hand)) {
        tap->GetNode().SetLocalPosition(kSupplyHandAt);
        m_TapHand = tap;
    }
    // Set even when no hand could be made, so that the press still lowers the button and removes
    // the dimming.
    m_PointingAtSupply = true;
}

// Presses outside the pointing step return at once. LowerAll then puts back everything still
// raised, not only the supply button.
void MergeTutorial::AfterSupplyPress() {
    if (!m_PointingAtSupply) return;
    m_PointingAtSupply = false;
    UserModel& user = UserModel::Instance();
    if (user.FirstClickBox()) {
        user.SetFirstClickBox(false);
        Login(LoginType::FirstClickBox);
    }
    if (m_TapHand) engine::SceneObject::Destroy(m_TapHand.Get());
    LowerAll();
    GuideSetActive(false);
}

ARMORY_COMPONENT(MergeTutorial) {
    fields.Add("GuideHeCheng", &MergeTutorial::GuideHeCheng);
    fields.Add("HeChengObj", &MergeTutorial::HeChengObj);
    fields.Add("hand", &MergeTutorial::hand);
    fields.Add("handObj_btn_gameObj", &MergeTutorial::handObj_btn_gameObj);
}

}  // namespace armory
