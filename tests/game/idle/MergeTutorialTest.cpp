/*
 * Plays the guided merge tutorials on a live board by tapping and dragging, then checks what the
 * dimming covers, which controls are lifted above it and which steps the player model marks done.
 * The tests rely on two helpers: one relaunches the app on the same save, the other merges a pair
 * and dismisses the window for a new gun. Progress is read from the player's flags, so a step
 * counts as resumable only if its flag survives the relaunch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/WallClock.h"
#include "game/idle/MergeTutorial.h"
#include "tests/game/idle/BoardFixture.h"

namespace armory::test {
namespace {

// A new player's board, with the guided tutorials still ahead.
class MergeTutorialTest : public BoardFixture {
protected:
    // Set in the constructor, so the choice is in place before the fixture's set-up runs.
    MergeTutorialTest() { m_NewPlayer = true; }

    // Looked up on each call, so the helper also works after a restart has replaced the session.
    MergeTutorial& Tutorial() const { return *Board()->GetSceneObject().GetComponent<MergeTutorial>(); }
    bool Dimmed() const { return Tutorial().Dimmed(); }
    // Whether the control is drawn above the dimming.
    bool Raised(const std::string& name) const {
        // A raised control is recognised by its parent: the tutorial moves it under its own layer
        // and later gives it back. A control without a parent counts as not raised.
        const engine::SceneObject* parent = Part(name).Parent();
        return parent && parent->Name() == "GuideHeCheng";
    }
    // False both when the object does not exist and when it or one of its ancestors is switched
    // off.
    bool Shows(const std::string& name) const {
        const engine::SceneObject* found = FindBelow(Board()->GetSceneObject(), name);
        return found && found->ActiveInHierarchy();
    }
    // The app closed, `awaySeconds` passing, and launched again on the same save.
    void Restart(double awaySeconds = 0.0) {
        // The order matters: the old session quits and is destroyed before the clock moves, so the
        // whole interval counts as time away. The new session then opens the same scratch folder.
        m_Session->Quit();
        m_Session.reset();
        engine::WallClock::Main().Advance(awaySeconds);
        m_Session = std::make_unique<GameSession>(GameSession::Options{m_Scratch.Path()});
        ASSERT_TRUE(m_Session->Start());
        // Stops at the first frame on which the board runs; 600 frames is only the limit before
        // the assertion below reports a failure.
        for (int i = 0; i < 600 && !BoardStarted(); ++i) m_Session->FixedFrame();
        ASSERT_TRUE(BoardStarted());
        Frames(2);
    }
    // Merges the pair and closes the new-gun window after its reveal.
    void MergeNew(int from, int to) {
        // Only for a merge that yields a level the player has not had yet. A known level brings no
        // window, so the assertion here would fail; such merges use DragSlot directly.
        DragSlot(from, to);
        Seconds(4.5f);
        ASSERT_TRUE(ViewOpen("NewWeaponWindow"));
        Tap("btnNewGunOK");
        Seconds(0.5f);
    }
};

TEST_F(MergeTutorialTest, NewPlayerIsLedThroughBuyingMergingAndPlay) {
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(Raised("btnBuyWeapon"));
    EXPECT_TRUE(Shows("GuideHand"));
    Tap("btnBuyWeapon");
    EXPECT_EQ(Levels()[1], 1) << "the guided purchase lands next to the starting gun";
    EXPECT_TRUE(Player().GuideHechengBtn());
    EXPECT_FALSE(Raised("btnBuyWeapon"));
    EXPECT_TRUE(Raised("Slot_0"));
    EXPECT_TRUE(Raised("Slot_1"));
    EXPECT_TRUE(Shows("GuideDragHint")) << "the old gun is shown onto the new one";

    MergeNew(0, 1);
    EXPECT_EQ(Levels()[1], 2);
    EXPECT_TRUE(Player().GuideHecheng());
    EXPECT_TRUE(Dimmed()) << "the dimming stays until the board is next created";
    EXPECT_TRUE(Raised("btnGame"));
    EXPECT_TRUE(Shows("GuideHand")) << "the hand on Play shows once the new-gun window has closed";
    EXPECT_FALSE(Raised("Slot_0"));
}

TEST_F(MergeTutorialTest, FailedPurchaseIsNotTheStepsPress) {
    // With no gold the tap is refused, so the step's flag stays unset and the button stays raised.
    // The same tap with 1000 gold then moves on to the merge step.
    Player().SetGold(Decimal());
    Tap("btnBuyWeapon");
    EXPECT_EQ(LogCount("Toast: Not enough coins."), 1);
    EXPECT_FALSE(Player().GuideHechengBtn());
    EXPECT_TRUE(Raised("btnBuyWeapon"));
    Player().SetGold(Decimal(1000));
    Tap("btnBuyWeapon");
    EXPECT_TRUE(Raised("Slot_1"));
}

TEST_F(MergeTutorialTest, RestartResumesAtTheFirstStepNotDone) {
    Tap("btnBuyWeapon");
    Restart();
    EXPECT_TRUE(Raised("Slot_0")) << "straight to the merge step";
    EXPECT_TRUE(Raised("Slot_1"));
    MergeNew(0, 1);
    ASSERT_TRUE(Player().GuideHecheng());

    // Back with exactly one level-2 gun: the second tutorial, two purchases then two merges.
    Restart();
    EXPECT_FALSE(Raised("btnGame")) << "the first tutorial's layer went with the old board";
    EXPECT_TRUE(Raised("btnBuyWeapon"));
    Tap("btnBuyWeapon");
    EXPECT_TRUE(Raised("btnBuyWeapon")) << "one press of two";
    Tap("btnBuyWeapon");
    EXPECT_TRUE(Player().GuideHechengBtn_Second());
    // The first merge left slot 0 empty and a level-2 gun in slot 1, so the two purchases fill
    // slots 0 and 2.
    EXPECT_EQ(Levels(), (std::vector<int>{1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Raised("Slot_0"));
    EXPECT_TRUE(Raised("Slot_2"));
    // Joins the two level-1 guns into a second level-2 gun in slot 2. Level 2 is already known, so
    // half a second is enough. The last merge, slot 1 onto slot 2, makes the first level-3 gun and
    // needs MergeNew.
    DragSlot(0, 2);
    Seconds(0.5f);
    EXPECT_TRUE(Raised("Slot_1")) << "the hint now joins the two level-2 guns";
    EXPECT_TRUE(Raised("Slot_2"));
    EXPECT_FALSE(Player().GuideHecheng_Second());
    MergeNew(1, 2);
    EXPECT_TRUE(Player().GuideHecheng_Second());
    EXPECT_TRUE(Raised("btnGame"));

    Restart();
    EXPECT_FALSE(Dimmed()) << "a finished tutorial never comes back";
}

TEST_F(MergeTutorialTest, ABoardThatNoLongerFitsLetsThePlayerGoOn) {
    struct Case {
        const char* name;
        std::vector<int> board;
        bool firstDone;
    };
    // In both cases the purchase step is done but the board holds no pair to merge, so the start
    // marks the merge as done instead of dimming the board for good. Nothing here resets the
    // second tutorial's merge flag, so the case that expects it unset has to run first.
    for (const Case& c : {Case{"first merge without its pair", {1}, false},
                          Case{"second merge without its pair", {2}, true}}) {
        SCOPED_TRACE(c.name);
        Player().SetGuideHechengBtn(true);
        Player().SetGuideHecheng(c.firstDone);
        Player().SetGuideHechengBtn_Second(c.firstDone);
        SetBoard(c.board);
        Restart();
        EXPECT_FALSE(Dimmed());
        EXPECT_TRUE(Player().GuideHecheng());
        EXPECT_EQ(Player().GuideHecheng_Second(), c.firstDone);
    }
}

TEST_F(MergeTutorialTest, TutorialStartPaysTheTimeAwayWithoutTheWindow) {
    Restart();
    const Decimal before = Player().Gold();
    // Three hours are cut to 7200 counted seconds, and half of 2 gold a second is 1, hence 7200
    // gold.
    Restart(3 * 3600.0);
    EXPECT_TRUE(Dimmed());
    EXPECT_FALSE(ViewOpen("Window_Offline"));
    EXPECT_EQ(Player().Gold(), before + Decimal(7200)) << "two hours at half of 2 gold a second";
    EXPECT_FALSE(GameManager::Instance().showOfflineWindow);
}

TEST_F(MergeTutorialTest, FirstLevelFiveGunPointsAtTheFreeBox) {
    Player().SetGuideHechengBtn(true);
    Player().SetGuideHecheng(true);
    // Levels 2 to 4 count as known, so the level-5 gun from the two level-4 guns is the only new
    // one. The board has no level-2 gun, which keeps the second merge tutorial from starting.
    for (int id = 2; id <= 4; ++id) Weapons().UnlockedCar(id);
    SetBoard({4, 4, 3});
    Restart();
    ASSERT_FALSE(Dimmed());
    MergeNew(1, 0);
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(Raised("btnSupply"));
    Tap("btnSupply");
    Seconds(0.3f);
    EXPECT_TRUE(ViewOpen("WindowsView_Box"));
    // Opening the box ends this step: the dimming goes and the button leaves the tutorial's layer.
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Raised("btnSupply"));
}

}  // namespace
}  // namespace armory::test
