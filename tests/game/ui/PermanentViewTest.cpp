/*
 * Tests the top bar in the running home scene: its gold counter, its page buttons, its coin
 * flights and its hiding. Most input reaches the bar as Dispatcher events, sent directly or
 * through Send, while the page buttons are tapped with real pointer input. Results are read from
 * the bar's own widgets, from the list of open views and from the log. Several tests look at the
 * result straight after Notify with no frame run, so they rely on observers having finished when
 * it returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocator.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/ExtendTool.h"
#include "game/model/PlayerModel.h"
#include "game/ui/CoinAni.h"
#include "game/ui/PermanentView.h"
#include "game/ui/UIMgr.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

// The top bar in the real home scene, reached through the boot screen on a fresh save.
class PermanentViewTest : public test::HomeSceneWorld {
protected:
    // The base class has to run first, because the bar exists only once the home scene is loaded.
    void SetUp() override {
        HomeSceneWorld::SetUp();
        engine::SceneObject* bar = engine::SceneObject::FindByName("PermanentView");
        ASSERT_NE(bar, nullptr);
        m_Bar = bar->GetComponent<PermanentView>();
    }

    // Sends a real press at the target's centre on the screen, down in one frame and up in the
    // next. Unlike Press, it fails when the target is off screen, and it depends on the pointer
    // reaching the button.
    void Tap(const engine::SceneObject& target) {
        const std::optional<engine::Vector2> at = engine::UiLocator::ScreenCentre(target);
        ASSERT_TRUE(at) << target.Path() << " is not on the screen";
        Engine().GetInput().QueuePointerDown(*at);
        Frames(1);
        Engine().GetInput().QueuePointerUp(*at);
        Frames(1);
    }
    // Each opening of the page: the view itself, or the log line of its missing template.
    static int Openings(const std::string& view) {
        // Launch clears the log memory, so the count starts from zero in each test. A page opened
        // twice and left open counts twice.
        int count = 0;
        for (const std::string& line : engine::Log::Recent(engine::Log::kMemoryLines))
            if (line.find("Resources no ui:" + view) != std::string::npos) ++count;
        for (const std::string& open : UIMgr::Instance().OpenViewNames())
            if (open == view) ++count;
        return count;
    }
    // The parameter lives on this function's stack, so an observer may use it only during the
    // Notify call.
    static void Send(const char* name, int value) {
        Dispatcher::Param param;
        param.intValue = value;
        Dispatcher::getInstance().Notify(name, &param);
    }

    engine::Ref<PermanentView> m_Bar;
};

TEST_F(PermanentViewTest, ShowsGoldInTheShortFormAndCountsBetweenForms) {
    const engine::Text& gold = *m_Bar->txtGold;
    EXPECT_EQ(gold.String(), ExtendTool::GetFormatCoin(PlayerModel::Instance().Gold(), 1));

    struct Case {
        int amount;
        const char* shortForm;
    };
    // The amount a short form stands for, and half of its last digit: what rounding may hide.
    struct Shown {
        double amount;
        double rounding;
    };
    // Turns a shown text back into an amount with its tolerance: 2.5m becomes 2500000 give or take
    // 50000, 999.0k becomes 999000 give or take 50, and a number without a unit gets 0.5.
    const auto read = [](const std::string& text) {
        const std::string unit = ExtendTool::GetUnit(text);
        const double scale = unit == "m" ? 1e6 : unit == "k" ? 1e3 : 1.0;
        return Shown{ExtendTool::FormatUnitToFolat(text) * scale, unit.empty() ? 0.5 : 0.05 * scale};
    };
    // The second case starts from about 2.5m, so the counter also has to run downwards and change
    // its unit from m to k on the way.
    for (const Case& c : {Case{2'500'000, "2.5m"}, Case{999'000, "999.0k"}}) {
        SCOPED_TRACE(c.shortForm);
        const std::string fromText = gold.String();
        // The old text and total are read before SetGold replaces the total; they form one end of
        // the range checked below.
        const double from = PlayerModel::Instance().Gold().ToFloat();
        PlayerModel::Instance().SetGold(c.amount);
        GoldArgs args;
        args.GoldNum = c.amount;
        Dispatcher::getInstance().Notify("UpdateGold", &args);

        std::vector<std::string> shown;
        float largestScale = 0.0f;
        // Thirty frames are half a second, by which time the counter must have arrived. The text
        // is recorded in each frame and the scale only as its peak, since the pop may be over by
        // the end.
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            shown.push_back(gold.String());
            largestScale = std::max(largestScale, gold.GetNode().LocalScale().x);
        }
        EXPECT_EQ(shown.back(), c.shortForm);
        EXPECT_EQ(ExtendTool::GetFormatCoin(PlayerModel::Instance().Gold(), 1), c.shortForm);
        EXPECT_GT(largestScale, 1.1f) << "the counter pops while it counts";
        // The board's once-a-second tick may start another pop near the end; let it settle.
        for (int frame = 0; frame < 60 && gold.GetNode().LocalScale().x != 1.0f; ++frame) Frames(1);
        EXPECT_FLOAT_EQ(gold.GetNode().LocalScale().x, 1.0f);
        const double to = c.amount;
        int between = 0;
        for (const std::string& text : shown) {
            // Taking the minimum and maximum lets one check serve both directions. The tolerance
            // is needed because a short text can stand for slightly more or less than the exact
            // total.
            const Shown value = read(text);
            EXPECT_TRUE(value.amount >= std::min(from, to) - value.rounding &&
                        value.amount <= std::max(from, to) + value.rounding)
                << text << ": an amount between the two totals";
            // Counts frames that show neither end. A counter that jumped straight to the new total
            // would give 0.
            if (text != fromText && text != c.shortForm) ++between;
        }
        EXPECT_GE(between, 3) << "the counter runs through the values in between";
    }
}

// One bar button, looked up under Top, with the view it opens and the two events by which that
// view reports itself open or closed.
struct PageCase {
    const char* button;
    const char* view;
    const char* opened;
    const char* closed;
};

TEST_F(PermanentViewTest, ButtonsOpenTheirPageByNameOnlyWhileItIsClosedAndTheWheelIsStill) {
    // The pages opened so far; they stay open.
    std::vector<std::string> pages;
    for (const PageCase& c : {PageCase{"btnDiamond", "IAPView", "IAPViewOPEN", "IAPViewCLOSE"},
                              PageCase{"btnStamina", "StaminaView", "StaminaViewOPEN", "StaminaViewCLOSE"}}) {
        SCOPED_TRACE(c.button);
        const engine::SceneObject* button = m_Bar->GetSceneObject().FindChild(std::string("Top/") + c.button);
        ASSERT_NE(button, nullptr);
        const auto pressAndWait = [&] {
            Tap(*button);
            RunFor(0.2);
        };
        // The expected count goes 1, 1, 2, 2, 3: it rises on the first tap, after the closed event
        // and after the wheel is released, and stays put while the page is reported open or the
        // wheel spins.
        pressAndWait();
        EXPECT_EQ(Openings(c.view), 1);

        // The bar goes by these events and not by the list of open views: after the closed event
        // it opens the page again although the first copy is still there.
        Dispatcher::getInstance().Notify(c.opened);
        pressAndWait();
        EXPECT_EQ(Openings(c.view), 1) << "the page is open already";
        Dispatcher::getInstance().Notify(c.closed);
        pressAndWait();
        EXPECT_EQ(Openings(c.view), 2);

        // A value of 0 locks the buttons and 1 releases them. The lock is tried while the page
        // counts as closed, so nothing else can be stopping the tap.
        Send("PermanentCantClick", 0);
        pressAndWait();
        EXPECT_EQ(Openings(c.view), 2) << "the wheel is spinning";
        Send("PermanentCantClick", 1);
        // The real page announced itself open; it counts as closed again.
        Dispatcher::getInstance().Notify(c.closed);
        pressAndWait();
        EXPECT_EQ(Openings(c.view), 3);
        pages.push_back(c.view);
        // Only the bar, IdleWeaponView and the pages tapped so far may be open, so a button that
        // opened some other page as well is caught here.
        for (const std::string& open : UIMgr::Instance().OpenViewNames())
            EXPECT_TRUE(open == "PermanentView" || open == "IdleWeaponView" ||
                        std::find(pages.begin(), pages.end(), open) != pages.end())
                << open;
    }
}

TEST_F(PermanentViewTest, CoinFlightStartsAtTheBarsStartPointOrItsCentreAndFliesIntoTheGoldIcon) {
    int arrivals = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("CoinListener");
    Dispatcher::getInstance().AddObserver(listener, "UpdateCoinsAni",
                                          [&arrivals](EventRecord*) { ++arrivals; });
    struct Case {
        int source;
        engine::Vector3 start;
    };
    // Source 1 starts at the local position of POS, source 3 at the bar's own origin.
    for (const Case& c : {Case{1, m_Bar->POS->GetNode().LocalPosition()}, Case{3, engine::Vector3(0.0f)}}) {
        SCOPED_TRACE(c.source);
        // The listener stays registered for both cases, so the count is reset for each burst.
        arrivals = 0;
        Send("ShowCoinsAni", c.source);
        engine::SceneObject* burst = m_Bar->GetSceneObject().FindChild("CoinAni");
        ASSERT_NE(burst, nullptr);
        // Read before any frame runs, while the coins are still where they started.
        EXPECT_EQ(burst->GetNode().LocalPosition(), c.start);
        ASSERT_NE(burst->GetComponent<CoinAni>(), nullptr);
        EXPECT_EQ(burst->GetComponent<CoinAni>()->target.Get(), &m_Bar->imgCoins->GetSceneObject());
        // By now the burst has arrived and removed itself, so its pointer must not be used again.
        // One UpdateCoinsAni is expected for the whole burst, and with the old child gone the next
        // case finds its own.
        RunFor(1.5);
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(m_Bar->GetSceneObject().FindChild("CoinAni"), nullptr) << "the burst removes itself";
    }
}

TEST_F(PermanentViewTest, HidesWhenALevelStarts) {
    Dispatcher::getInstance().Notify("HideTopUI");
    // ActiveSelf reads the bar's own switch, so this shows that the bar itself was turned off and
    // not one of its parents.
    EXPECT_FALSE(m_Bar->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace armory
