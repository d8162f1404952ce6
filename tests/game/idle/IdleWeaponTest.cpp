/*
 * Plays the gun board through simulated touches and checks what a drop does: merge, swap, move,
 * return or sale. Most tests lay out a board with SetBoard, drag by slot number, then compare the
 * tiles, the stored strings, the logged toasts and the open views. A merge stores its result at
 * the drop but shows the new gun after an animation, so checks on the finished merge come after
 * AfterMerge. Tests that loop over cases keep one session, so gold, log entries and spent offers
 * carry over from case to case unless reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/core/PoolManager.h"
#include "game/idle/Lajitong.h"
#include "game/model/PrefsStore.h"
#include "game/ui/UIMgr.h"
#include "tests/game/idle/BoardFixture.h"

namespace armory::test {
namespace {

class IdleWeaponTest : public BoardFixture {
protected:
    // Long enough for the merge animation to land its gun.
    void AfterMerge() { Seconds(0.5f); }
    // Joins the levels with commas, so {1, 1, 2} gives "1,1,2". It labels the looped cases in
    // failure messages and does not pad to the twelve slots of the saved string.
    static std::string StoredSlots(const std::vector<int>& levels) {
        std::string text;
        for (int level : levels) text += (text.empty() ? "" : ",") + std::to_string(level);
        return text;
    }
};

TEST_F(IdleWeaponTest, TwoLevelOneGunsMergeIntoANewLevelTwoGun) {
    Tap("btnBuyWeapon");
    ASSERT_EQ(Tile(1).Weapon_Id(), 1);
    // The first argument is the slot dragged from, the second the slot dropped on. The merged gun
    // stands in the target and the source empties: 1,1 becomes 2,0.
    DragSlot(1, 0);
    EXPECT_EQ(Stored("m_IdleWeaponIDs"), "2,0,0,0,0,0,0,0,0,0,0,0") << "stored before the animation ends";
    EXPECT_FALSE(Tile(1).IsParkWeapon());
    AfterMerge();
    EXPECT_EQ(Tile(0).Weapon_Id(), 2);
    EXPECT_TRUE(Named("Slot_0").FindChild("imgWeaponIcon")->ActiveSelf());
    EXPECT_FALSE(Board()->heChenging);
    // With one gun on the board its full rate is the whole income.
    EXPECT_EQ(Board()->Earnings(), Weapons().GetWeaponById(2).Output_Gold_Second());
    // A level never reached before: unlocked, carried into battle, announced.
    EXPECT_FALSE(Weapons().GetWeaponById(2).Locked());
    EXPECT_EQ(Weapons().CurrentWeapon().ID(), 2);
    EXPECT_EQ(StoredInt("m_CurrentWeaponID"), 2);
    EXPECT_TRUE(ViewOpen("NewWeaponWindow"));
    EXPECT_EQ(Player().iPlayerExp(), 1) << "a merge into level 2 is worth 1 experience";
}

TEST_F(IdleWeaponTest, MergeIntoAReachedLevelOnlyAddsTheGun) {
    SetBoard({1, 1, 1, 1});
    DragSlot(0, 1);
    AfterMerge();
    EXPECT_TRUE(ViewOpen("NewWeaponWindow"));
    // Closed so that the last check can speak only for the second merge; a window left open from
    // the first would make it fail.
    CloseView("NewWeaponWindow");
    DragSlot(2, 3);
    AfterMerge();
    EXPECT_EQ(Levels(), (std::vector<int>{0, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(ViewOpen("NewWeaponWindow")) << "only the first level-2 gun is new";
}

TEST_F(IdleWeaponTest, GunsOfDifferentLevelsSwapAndAGunMovesToAnEmptyTile) {
    SetBoard({3, 4});
    // Half a second of running gives the timers a value to carry, so a swap that reset them would
    // be noticed.
    Frames(30);
    const float timerOfThree = Tile(0).Timer();
    const float timerOfFour = Tile(1).Timer();
    DragSlot(0, 1);
    // The timers are compared crosswise below: the level-3 gun now stands in slot 1 and the
    // level-4 gun in slot 0. Twelve frames at 60 a second add 0.2 seconds to each.
    EXPECT_EQ(Levels(), (std::vector<int>{4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Each gun keeps its own timer (which ran on through the drag's twelve frames).
    EXPECT_NEAR(Tile(1).Timer(), timerOfThree + 12.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(Tile(0).Timer(), timerOfFour + 12.0f / 60.0f, 1e-3f);

    DragSlot(1, 9);
    EXPECT_EQ(Levels(), (std::vector<int>{4, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0}));
    EXPECT_EQ(Stored("m_IdleWeaponIDs"), "4,0,0,0,0,0,0,0,0,3,0,0");
}

TEST_F(IdleWeaponTest, ADropOnNothingPutsTheGunBack) {
    SetBoard({2, 3});
    // Two drops that change nothing: on a button that is no tile, and on the gun's own tile.
    Drag(SlotName(0), "btnBuyWeapon");
    EXPECT_EQ(Levels()[0], 2);
    DragSlot(1, 1);
    EXPECT_EQ(Levels()[1], 3);
    const engine::Image& icon = *Named("Slot_0").FindChild("imgWeaponIcon")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(icon.Color().a, 1.0f) << "the held tint is undone";
}

TEST_F(IdleWeaponTest, AHeldGunFollowsTheFingerAndLightsTheTilesOfItsLevel) {
    SetBoard({1, 2, 1, 0, 1});
    auto hint = [this](int slot) { return Tile(slot).GetSceneObject().FindChild("imgHint")->ActiveSelf(); };
    const engine::Vector2 start = Centre(SlotName(0));
    // Off the tile's centre on purpose, so the icon has to match the finger and not merely snap to
    // the middle of the slot.
    const engine::Vector2 over = Centre(SlotName(3)) + engine::Vector2(7.0f, -5.0f);
    Input().QueuePointerDown(start);
    Frames(1);
    EXPECT_TRUE(Part("m_Mask").ActiveSelf()) << "the rest of the board is blocked while a gun is held";
    Input().QueuePointerMove(over);
    Frames(1);
    EXPECT_TRUE(hint(2));
    EXPECT_TRUE(hint(4));
    EXPECT_FALSE(hint(0)) << "not the held gun's own tile";
    EXPECT_FALSE(hint(1));
    const auto icon = engine::UiLocator::ScreenCentre(Named("imgDragWeaponIcon"));
    ASSERT_TRUE(icon.has_value());
    EXPECT_NEAR(icon->x, over.x, 0.5f);
    EXPECT_NEAR(icon->y, over.y, 0.5f);
    Input().QueuePointerUp(over);
    Frames(1);
    EXPECT_FALSE(hint(2));
    EXPECT_FALSE(hint(4));
    EXPECT_FALSE(Part("m_Mask").ActiveSelf());
    // Slot 3 was empty, so the release there is a plain move: the level-1 gun leaves slot 0 and no
    // merge takes place.
    EXPECT_EQ(Levels(), (std::vector<int>{0, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    const auto parked = engine::UiLocator::ScreenCentre(Named("imgDragWeaponIcon"));
    ASSERT_TRUE(parked.has_value());
    EXPECT_LT(parked->x, 0.0f) << "the drag icon is parked off screen";
}

TEST_F(IdleWeaponTest, OnALandscapeScreenTheHeldGunStaysUnderTheFingerAndMerges) {
    // The canvas is fitted to the height and pillarboxed, so canvas units are not screen width / 1080.
    struct RestoreScreen {
        // The screen size is static and outlives the test. Restoring it in a destructor also
        // covers the early return of a failed ASSERT, so later tests keep the default size.
        ~RestoreScreen() {
            engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        }
    } restore;
    engine::Screen::SetSize(960, 700);
    // A frame has to pass after the resize before slot centres are measured, so that the canvas is
    // laid out for the new size.
    Frames(1);
    SetBoard({1, 1});
    const engine::Vector2 start = Centre(SlotName(1));
    const engine::Vector2 over = Centre(SlotName(0)) + engine::Vector2(5.0f, -3.0f);
    Input().QueuePointerDown(start);
    Frames(1);
    Input().QueuePointerMove(over);
    Frames(1);
    const auto icon = engine::UiLocator::ScreenCentre(Named("imgDragWeaponIcon"));
    ASSERT_TRUE(icon.has_value());
    EXPECT_NEAR(icon->x, over.x, 0.5f);
    EXPECT_NEAR(icon->y, over.y, 0.5f);
    Input().QueuePointerUp(over);
    Frames(1);
    AfterMerge();
    EXPECT_EQ(Levels()[0], 2);
}

TEST_F(IdleWeaponTest, TheTrashCanOpensUnderTheGunAndClosesWhenItLeaves) {
    SetBoard({1, 1, 1, 1, 1, 2});
    const Lajitong& can = *Named("btnDelete").GetComponent<Lajitong>();
    const engine::Vector2 start = Centre(SlotName(0));
    const engine::Vector2 trash = Centre("btnDelete");
    Input().QueuePointerDown(start);
    Frames(1);
    // The gun is held and moving but not yet over the can, which must stay shut. Dragging alone
    // does not open it.
    Input().QueuePointerMove(start + engine::Vector2(30.0f, 0.0f));
    Frames(2);
    EXPECT_FALSE(can.IsOpen());
    Input().QueuePointerMove(trash);
    Frames(2);
    EXPECT_TRUE(can.IsOpen());
    // The enter message is logged once although the finger rests on the can for two frames; the
    // leave message below is counted the same way.
    EXPECT_EQ(LogCount("进入垃圾桶"), 1);
    Input().QueuePointerMove(start);
    Frames(2);
    EXPECT_FALSE(can.IsOpen());
    EXPECT_EQ(LogCount("离开垃圾桶"), 1);
    // Released over its own slot, so the gun goes back and is not sold, even though it visited the
    // can.
    Input().QueuePointerUp(start);
    Frames(2);
    EXPECT_EQ(Levels()[0], 1);
}

TEST_F(IdleWeaponTest, SellingNeedsSixGunsAndSparesTheOnlyHighestGun) {
    struct Case {
        std::vector<int> levels;
        int sold;
        const char* refusal;  // nullptr: the sale goes through
    };
    // In order: five guns are too few; slot 5 holds the only level-3 gun; with two level-3 guns
    // one may go; a level-1 gun may go while the level-3 gun stays. The blank at the end of the
    // second message is part of the expected text.
    const std::vector<Case> cases{
        {{1, 1, 1, 1, 2}, 0, "No fewer than five guns."},
        {{1, 1, 1, 1, 1, 3}, 5, "Can not sell the highest gun. "},
        {{1, 1, 1, 1, 3, 3}, 5, nullptr},
        {{1, 1, 1, 1, 1, 3}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StoredSlots(c.levels) + " selling slot " + std::to_string(c.sold));
        SetBoard(c.levels);
        // The log is shared by the cases, so it is emptied to count this case's toast alone.
        engine::Log::ClearMemory();
        // Starts the case just after a payout. The drag then fits into the second before the next
        // one, and the gold differs by the sale price and nothing else.
        AfterGoldTick();
        const Decimal before = Player().Gold();
        const int level = c.levels[static_cast<std::size_t>(c.sold)];
        Drag(SlotName(c.sold), "btnDelete");
        if (c.refusal) {
            EXPECT_EQ(LogCount(std::string("Toast: ") + c.refusal), 1);
            EXPECT_EQ(Tile(c.sold).Weapon_Id(), level);
            EXPECT_EQ(Player().Gold(), before);
        } else {
            EXPECT_FALSE(Tile(c.sold).IsParkWeapon());
            EXPECT_EQ(Player().Gold(), before + Weapons().GetWeaponById(level).Sell_Gold());
            EXPECT_EQ(Board()->GetIdleWeaponNum(), static_cast<int>(c.levels.size()) - 1);
        }
    }
}

TEST_F(IdleWeaponTest, AGunAtTheLastLevelDoesNotMerge) {
    // Gun ids run from 1 to the count, so the count is also the highest level.
    const int last = Weapons().WeaponCount();
    SetBoard({last, last});
    DragSlot(0, 1);
    AfterMerge();
    EXPECT_EQ(Levels()[0], last);
    EXPECT_EQ(Levels()[1], last);
    EXPECT_EQ(LogCount("Toast: Reached max level."), 1);
}

TEST_F(IdleWeaponTest, MergeUpIsOfferedForLowMergesOfAStrongPlayerOncePerRunFirst) {
    // Levels 1 to 10 are unlocked beforehand, so merges into 6 or 7 are not new and do not
    // announce a new gun.
    for (int id = 1; id <= 10; ++id) Weapons().UnlockedCar(id);
    // Far from the next player level, so no level-up window covers the board.
    Player().SetiPlayerLv(100);
    struct Case {
        std::vector<int> levels;
        bool offered;
    };
    // With level 10 reached: two level-5 guns qualify, level 6 is too high, and more than two guns
    // above level 7 make the board too strong already.
    const std::vector<Case> cases{
        {{6, 6}, false},
        {{5, 5, 8, 9, 10}, false},
        {{5, 5, 9, 10}, true},
        {{5, 5}, false},  // the run's free first offer is spent and the cool-down has not passed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StoredSlots(c.levels));
        SetBoard(c.levels);
        engine::Log::ClearMemory();
        DragSlot(0, 1);
        AfterMerge();
        EXPECT_EQ(ViewOpen("RewardHeChengUpWindows"), c.offered);
        CloseView("RewardHeChengUpWindows");
    }
}

TEST_F(IdleWeaponTest, PayoutTimerShowsTheAmountEverySecondInterval) {
    SetBoard({0, 0, 0, 1});
    // The configured interval is in milliseconds.
    const float interval = static_cast<float>(Weapons().GetWeaponById(1).Interval()) / 1000.0f;
    const ObjectPool* pool = PoolManager::Instance().FindPool("TextGoldTemplate");
    ASSERT_NE(pool, nullptr);
    // Counts the pooled copies that are switched on, which are the payout texts now on screen.
    // Empty entries are skipped.
    auto shown = [pool] {
        int active = 0;
        for (const auto& copy : pool->TemplateList)
            if (copy && copy->ActiveSelf()) ++active;
        return active;
    };
    // The extra 0.1 seconds moves both checks just past the end of an interval, so rounding in the
    // frame count cannot decide the result.
    Seconds(interval + 0.1f);
    EXPECT_EQ(shown(), 0) << "the first interval only arms the text";
    Seconds(interval);
    EXPECT_EQ(shown(), 1);
}

TEST_F(IdleWeaponTest, TimersAreStoredWhenTheAppLosesFocus) {
    SetBoard({0, 0, 5});
    Seconds(0.5f);
    m_Session->GetEngine().NotifyFocus(false);
    // The key ends in the slot number. The default of -1 makes a missing entry fail, as the
    // running timer is above 0.4.
    EXPECT_NEAR(PrefsStore::GetFloat("TIME2", -1.0f), Tile(2).Timer(), 1e-6f);
    EXPECT_GT(Tile(2).Timer(), 0.4f);
}

}  // namespace
}  // namespace armory::test
