/*
 * Checks the safe-box page against the player's box: which panel a state shows, what opening,
 * closing or giving up does to the diamonds, and how the countdown reads. A test puts the box into
 * a state with OpenBox, presses a button, lets time run, and then compares the model with the
 * events and log records the fixture's observers gathered. m_View turns false once the page is
 * gone, which is how the tests see it close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdSettings.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/model/PlayerModel.h"
#include "game/ui/SafeBoxView.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

// The safe-box page over the real home screen, with the events and log records it sends. No ad
// network fills a video, so every video request fails at once.
class SafeBoxViewTest : public test::HomeSceneWorld {
protected:
    void SetUp() override {
        // Set before the base set-up, so the world already starts without videos. m_SavedFillRate
        // took the old value when the fixture was constructed, before this line.
        AdSettings::Main().SetFillRate(0.0);
        HomeSceneWorld::SetUp();
        engine::SceneObject& listener = engine::SceneObject::Create("SafeBoxListener");
        Dispatcher& dispatcher = Dispatcher::getInstance();
        // name points to a string literal, so the observers can keep the bare pointer after the
        // loop ends.
        for (const char* name : {"UI_Update_SafeBox", "SafeboxResetBox", "ShopLog"})
            dispatcher.AddObserver(listener, name,
                                   [this, name](EventRecord*) { m_Events.emplace_back(name); });
        // Kept apart from m_Events because the numbers in the record matter here; a record of
        // another type is ignored.
        dispatcher.AddObserver(listener, "SafeBoxLog", [this](EventRecord* record) {
            if (const auto* log = dynamic_cast<const SafeBoxLogArgs*>(record))
                m_SafeBoxLogs.push_back({log->type, log->state, log->diamondNum});
        });
    }
    void TearDown() override {
        HomeSceneWorld::TearDown();
        AdSettings::Main().SetFillRate(m_SavedFillRate);
    }
    static Safebox& Box() { return PlayerModel::Instance().Safebox(); }
    // An unlocked box in the given state holding diamonds, its page opened on that state.
    SafeBoxView& OpenBox(int state, int diamonds) {
        Box().SetLocked(false);
        Box().SetSafeBoxTYPE(state);
        Box().SetDiamond(diamonds);
        m_View = &Open<SafeBoxView>("SafeBoxView", state);
        return *m_View.Get();
    }
    // Lists the active panels in the fixed order of the array, so comparing the result also
    // catches two panels showing at once.
    std::vector<std::string> ActivePanels() const {
        std::vector<std::string> active;
        for (const engine::Ref<engine::SceneObject>* panel :
             {&m_View->m_FristShow, &m_View->m_DontShop, &m_View->m_CanShop, &m_View->m_Alled,
              &m_View->m_LastTime})
            if ((*panel)->ActiveSelf()) active.push_back((*panel)->Name());
        return active;
    }

    const double m_SavedFillRate = AdSettings::Main().FillRate();
    engine::Ref<SafeBoxView> m_View;
    std::vector<std::string> m_Events;
    std::vector<std::vector<int>> m_SafeBoxLogs;
};

TEST_F(SafeBoxViewTest, ShowsThePanelOfItsArgumentWithTheBoxsDiamonds) {
    struct Case {
        int panel;
        std::vector<std::string> active;
    };
    // State 7 belongs to none of the five panels, so the page opens with all of them inactive.
    for (const Case& c : {Case{1, {"m_FristShow"}}, Case{2, {"m_DontShop"}}, Case{3, {"m_CanShop"}},
                          Case{4, {"m_Alled"}}, Case{5, {"m_LastTime"}}, Case{7, {}}}) {
        SCOPED_TRACE(c.panel);
        const SafeBoxView& view = OpenBox(c.panel, 250);
        EXPECT_EQ(ActivePanels(), c.active);
        EXPECT_EQ(view.showTyep, c.panel);
        const engine::SceneObject* amount = view.UI->FindChild("Amount/txtDiamond");
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->GetComponent<engine::Text>()->String(), "250");
        // Each case closes its page and lets a frame pass before the next one opens another.
        m_View->Close();
        Frames(1);
    }
    const SafeBoxView& filling = OpenBox(2, 250);
    // With 250 diamonds and a goal of 350 the bar is filled to 250 / 350, about 0.71.
    EXPECT_FLOAT_EQ(filling.imgJindu_Dont->FillAmount(), 250.0f / 350.0f);
    EXPECT_EQ(filling.txtDiamondJindu_Dont->String(), "250/350");
}

TEST_F(SafeBoxViewTest, TheFillingBoxsButtonJustCloses) {
    SafeBoxView& view = OpenBox(2, 250);
    Press(view.btnDontShopOK);
    EXPECT_FALSE(m_View);
    EXPECT_EQ(Box().Diamond(), 250);
    EXPECT_EQ(Box().SafeBoxTYPE(), 2);
    EXPECT_FALSE(Box().Locked());
    // The box is untouched, so no update, reset or shop record may have been sent.
    EXPECT_TRUE(m_Events.empty());
}

// The player has 10 diamonds and the box 575, so a single payment ends at 585. The box then starts
// over in state 1, locked, with 150 diamonds.
TEST_F(SafeBoxViewTest, OpeningPaysTheBoxOnceEvenWithoutAVideoAndLocksItEmptied) {
    PlayerModel& player = PlayerModel::Instance();
    player.SetDiamond(10);
    SafeBoxView& view = OpenBox(4, 575);
    int closed = 0;
    view.closeAction = [&closed] { ++closed; };
    Press(view.btnAlledOpen);
    RunFor(0.3);
    EXPECT_EQ(player.Diamond(), 585);
    EXPECT_NE(engine::SceneObject::FindByName("WindowsView"), nullptr)
        << "the reward pop-up shows the diamonds";
    EXPECT_EQ(Box().Diamond(), 150);
    EXPECT_EQ(Box().SafeBoxTYPE(), 1);
    EXPECT_TRUE(Box().Locked());
    EXPECT_EQ(m_SafeBoxLogs, (std::vector<std::vector<int>>{{2, 2, 575}}));
    EXPECT_EQ(m_Events, std::vector<std::string>{"UI_Update_SafeBox"})
        << "no revenue record: nothing was sold";
    EXPECT_FALSE(m_View);
    EXPECT_EQ(closed, 1);

    // A second opening of the emptied, locked box (a repeated callback) pays nothing.
    SafeBoxView& again = OpenBox(3, 400);
    // OpenBox unlocks the box, so the lock has to be set after it. A second payment would raise
    // the player from 585 to 985 and change the 400 in the box.
    Box().SetLocked(true);
    again.PayCallBack(true);
    EXPECT_EQ(player.Diamond(), 585);
    EXPECT_EQ(Box().Diamond(), 400);
}

TEST_F(SafeBoxViewTest, AVanishedBoxIsGoneOnceItsPanelClosesHoweverItCloses) {
    struct Case {
        const char* how;
        int diamondsGained;
    };
    for (const Case& c : {Case{"close", 0}, Case{"give up", 0}, Case{"open", 575}}) {
        SCOPED_TRACE(c.how);
        // The fixture collects events over the whole test, so each case starts from an empty list
        // to count its own reset.
        m_Events.clear();
        const int before = PlayerModel::Instance().Diamond();
        SafeBoxView& view = OpenBox(5, 575);
        const std::string how = c.how;
        Press(how == "close" ? view.btnClose : how == "give up" ? view.btnLoseDiamond : view.btnLastTimeOpen);
        RunFor(0.3);
        EXPECT_FALSE(m_View);
        EXPECT_EQ(PlayerModel::Instance().Diamond() - before, c.diamondsGained);
        EXPECT_EQ(Box().Diamond(), 150);
        EXPECT_EQ(Box().SafeBoxTYPE(), 1);
        EXPECT_TRUE(Box().Locked());
        // Counted instead of comparing the whole list, because other events may be sent too; the
        // reset itself must come exactly once.
        EXPECT_EQ(std::count(m_Events.begin(), m_Events.end(), "SafeboxResetBox"), 1);
    }
}

TEST_F(SafeBoxViewTest, TheFullBoxCountsDownToItsVanishTimeInHoursAndMinutes) {
    const engine::DateTime now = engine::WallClock::Main().Now();
    // 5430 seconds are 1 h 30 min 30 s, shown as "01:30" with the seconds dropped. The extra 30
    // seconds keep the value away from a minute's edge, so a few frames cannot change the text;
    // 60.1 seconds later 1 h 29 min remain.
    Box().SetVanishTime(now.AddSeconds(90 * 60 + 30));
    SafeBoxView& view = OpenBox(4, 575);
    EXPECT_TRUE(view.txtTime->GetSceneObject().ActiveSelf());
    EXPECT_EQ(view.txtTime->String(), "01:30");
    RunFor(60.1);  // the wall clock moves with the frames
    EXPECT_EQ(view.txtTime->String(), "01:29");
    m_View->Close();
    Frames(1);

    // A vanish time already past reads as zero, not as a negative time.
    Box().SetVanishTime(now.AddSeconds(-30));
    const SafeBoxView& past = OpenBox(4, 575);
    EXPECT_EQ(past.txtTime->String(), "00:00");
}

TEST_F(SafeBoxViewTest, TheBackKeyLeavesTheBoxOpen) {
    OpenBox(5, 575);
    Frames(2);
    Engine().GetInput().QueueKeyDown(engine::Key::Escape);
    Frames(1);
    Engine().GetInput().QueueKeyUp(engine::Key::Escape);
    Frames(1);
    EXPECT_TRUE(m_View);
    // Closing a box in state 5 would set it back to state 1, so the unchanged 5 shows that the key
    // did nothing to it.
    EXPECT_EQ(Box().SafeBoxTYPE(), 5);
}

}  // namespace
}  // namespace armory
