#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace armory {

class IdleWeapon;
class IdleWeaponView;

// The board's guided first steps, on the board's own object. A new player is led through buying,
// merging and pressing Play; a player back with exactly one level-2 gun through two purchases and
// two merges; and, when the supply button has just been unlocked, a hand points at it. Each step
// dims the board and raises the one control to use above the dimming; the steps reached are
// stored, so a restart resumes at the first step not yet done.
class MergeTutorial : public engine::Component {
public:
    enum class Running { None, First, Second };

    // Starts the step due at the board's first run; false when no tutorial is due.
    bool TryStart();
    // The board's buy button was pressed; bought tells whether a gun was placed.
    void AfterPurchase(bool bought);
    // The supply button was pressed while the pointer showed it.
    void AfterSupplyPress();
    // The board is on top again: the hand on the Play button, created hidden, shows.
    void OnBoardUncovered();
    // Play was pressed: its hand goes.
    void OnPlay();
    // The close action of the new-gun window: points at the supply button once it is unlocked.
    void GuideFreeBox();

    Running CurrentTutorial() const { return m_Running; }
    bool Dimmed() const;

    void Awake() override;

private:
    ARMORY_COMPONENT_ACCESS(MergeTutorial);

    // The step of the second tutorial that this board's first run owes the player.
    enum class SecondStep { NotDue, Buy, BuyAgain, Merge, MergeAgain };
    SecondStep SecondTutorialStep() const;

    void GuideSetActive(bool active);
    void PurchaseStep(bool second);
    // Starts a merge step; false (the flags set and the board left alone) when the pair to merge
    // is not on the board.
    bool Guide_HeCheng(bool second);
    // The board tells the tutorial when a merge starts and ends.
    void HookMerges();
    void MergeEnd();
    // Raises the two level-2 guns among the first three slots and points from one to the other.
    bool PointAtLevelTwoPair();
    void PlayStep();
    // Leaves the board to the player: the flags of the running tutorial are set.
    void Finish();
    // A control drawn above the dimming, put back where it stood when the tutorial lets go.
    void Raise(engine::SceneObject& control);
    void LowerAll();
    // Raises both tiles of a merge and shows the drag from source to target.
    void RaisePair(IdleWeapon& source, IdleWeapon& target);
    void PointDrag(IdleWeapon& from, IdleWeapon& to);
    engine::SceneObject* AddHand(engine::SceneObject& parent, const engine::ResourcePath& which);
    IdleWeapon* Tile(int slot) const;
    static bool Holds(const IdleWeapon* tile, int level);

    struct RaisedControl {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::SceneObject> parent;
        int index = 0;
    };

    engine::Ref<IdleWeaponView> m_Board;
    // The full-screen dimming that holds the raised controls.
    engine::Ref<engine::SceneObject> GuideHeCheng;
    // Templates: the drag hint (its child "handObj" moves), the tap hand, the hand on Play.
    engine::ResourcePath HeChengObj;
    engine::ResourcePath hand;
    engine::ResourcePath handObj_btn_gameObj;
    engine::Ref<engine::SceneObject> m_DragHint;
    engine::Ref<engine::SceneObject> m_TapHand;
    engine::Ref<engine::SceneObject> btnhandObj_temp;
    std::vector<RaisedControl> m_Raised;
    Running m_Running = Running::None;
    bool m_PointingAtSupply = false;
    int buytime = 0;
    int heChengtime = 0;
};

}  // namespace armory
