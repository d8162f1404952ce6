/*
 * Tests a prize wheel: how a slot is drawn from cumulative chances, when a spin is counted and
 * paid, how often one is allowed, and where the running light stops. OnZhuanPanReward(true) starts
 * a spin, counts it and stores the drawn prize in the preferences at once. After the ring stops or
 * the view closes early, the prize is paid and the stored entry is empty; a prize still stored is
 * paid when the wheel next opens. PlayerModel holds the daily count and the time of the last
 * video, which the tests set directly to reach a given state.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ZhuanPanConfig.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "game/ui/DuBoJiItem.h"
#include "game/ui/DuBoJiRotate.h"
#include "game/ui/VideoCooldown.h"
#include "game/ui/ZhuanPanPrize.h"
#include "game/ui/ZhuanPanView.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

// The winner is the first slot whose bound is greater than r. With bounds 10, 30, 60 and 100 a
// draw of 9 is slot 0, but 10 is not below 10 and goes to slot 1, which holds 10 to 29.
TEST(ZhuanPanPrizeTest, ASlotWinsTheDrawsBelowItsCumulativeBound) {
    const std::vector<int> bounds = {10, 30, 60, 100};
    struct Case {
        int r;
        int slot;
    };
    for (const Case& c :
         {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{29, 1}, Case{30, 2}, Case{60, 3}, Case{99, 3}})
        EXPECT_EQ(ZhuanPanPrize::PickSlot(bounds, c.r), c.slot) << c.r;
    // Two leading bounds of 0 are ranges without width: 0 is not below 0, so the search goes on to
    // the bound 50 in slot 2.
    EXPECT_EQ(ZhuanPanPrize::PickSlot({0, 0, 50, 100}, 0), 2) << "slots with no chance never win";
    EXPECT_EQ(ZhuanPanPrize::PickSlot({10, 20}, 50), 0) << "past the last bound: slot 0";
}

class ZhuanPanViewTest : public test::HomeSceneWorld {
protected:
    static PlayerModel& Player() { return PlayerModel::Instance(); }
    // What the player holds of every kind of prize.
    struct Holdings {
        // The members are filled from the model when an object is made, so declaring one takes a
        // snapshot of that moment.
        Decimal gold = PlayerModel::Instance().Gold();
        int diamonds = PlayerModel::Instance().Diamond();
        int giftBoxes = PlayerModel::Instance().GiftBoxNum();
        int stamina = PlayerModel::Instance().Stamina();
    };
    // The kind of the prize waiting to be paid, -1 when none is.
    static int PendingKind() {
        // The stored text starts with the kind as a single digit, so '2' minus '0' gives 2; this
        // works for kinds 0 to 9.
        const std::string pending = PrefsStore::GetString(ZhuanPanPrize::kKey);
        return pending.empty() ? -1 : pending[0] - '0';
    }
    // Whether exactly the holding of that prize kind grew. Gold counts past a minute of the board's
    // own earnings, which keep coming in meanwhile (the smallest gold prize is ten minutes).
    static bool OnlyGrew(const Holdings& before, int kind) {
        const Holdings now;
        const Decimal aMinute = GameManager::Instance().glod_second * 60;
        // Each comparison works both ways: it fails if the won holding did not grow and also if
        // another one did. For a diamond prize the gold line is false == false and the diamond
        // line true == true.
        return (now.gold > before.gold + aMinute) == (kind == ZhuanPanPrize::kGold) &&
               (now.diamonds > before.diamonds) == (kind == ZhuanPanPrize::kDiamond) &&
               (now.giftBoxes > before.giftBoxes) == (kind == ZhuanPanPrize::kGiftBox) &&
               (now.stamina > before.stamina) == (kind == ZhuanPanPrize::kStamina);
    }
    ZhuanPanView& OpenWheel() { return Open<ZhuanPanView>("ZhuanPanView"); }
    // Runs the ring until it reports its slot; the number of steps it took.
    int SpinToTheEnd(ZhuanPanView& view, int& lastLit) {
        DuBoJiRotate& ring = *view.m_DuBoJiRotate;
        int steps = 0;
        int lit = ring.CurIndex();
        // The cap of 3600 frames ends the loop if the ring never stops, so the test goes on to its
        // checks rather than hanging.
        for (int frame = 0; frame < 60 * 60 && ring.State() != DuBoJiState::No; ++frame) {
            Frames(1);
            // Polled once a frame, so the last change seen is the slot that stays lit.
            if (ring.CurIndex() != lit) {
                ++steps;
                lit = ring.CurIndex();
            }
        }
        lastLit = lit;
        return steps;
    }
};

TEST_F(ZhuanPanViewTest, TheDrawFollowsTheTablesChances) {
    const ZhuanPanConfig config("ZhuanPanConfig.txt");
    ZhuanPanView& view = OpenWheel();
    const auto& items = view.m_DuBoJiRotate->Items();
    std::vector<int> bounds;
    for (const auto& item : items) bounds.push_back(item->GaiLuRange);
    // The last bound must be the full 100, otherwise high draws would lie past it and fall back to
    // slot 0, which would distort the counts.
    ASSERT_EQ(bounds.back(), 100);
    constexpr int kDraws = 20000;
    std::vector<int> wins(bounds.size(), 0);
    // A fixed seed makes every run draw the same sequence, so the statistical check below cannot
    // fail now and then.
    engine::Random random(7u);
    for (int i = 0; i < kDraws; ++i) ++wins[ZhuanPanPrize::PickSlot(bounds, random.Range(0, 100))];
    for (std::size_t slot = 0; slot < bounds.size(); ++slot) {
        const double p = config.GetZhuanPanGaiLu(std::to_string(slot)) / 100.0;
        // Standard deviation of a binomial count. At a chance of 10% the 20000 draws expect 2000
        // wins with a sigma of about 42, so about 170 either way is accepted; at 0% sigma is 0 and
        // a single win fails.
        const double sigma = std::sqrt(kDraws * p * (1.0 - p));
        EXPECT_NEAR(wins[slot], kDraws * p, 4.0 * sigma) << "slot " << slot;
    }
}

TEST_F(ZhuanPanViewTest, ASpinIsCountedWhenTheVideoPaysAndThePrizeWhenTheRingStops) {
    ZhuanPanView& view = OpenWheel();
    ASSERT_EQ(view.RewardState(), ZhuanPanView::kReady);
    view.OnZhuanPanReward(true);
    EXPECT_EQ(Player().ZhuanPanAdNum(), 1);
    // Read now, since paying the prize at the end of the spin empties the stored entry.
    const int kind = PendingKind();
    ASSERT_GE(kind, 0);
    EXPECT_FALSE(view.canClose);
    view.OnZhuanPanReward(true);
    EXPECT_EQ(Player().ZhuanPanAdNum(), 1) << "no second spin while the ring runs";
    int lit = -1;
    SpinToTheEnd(view, lit);
    EXPECT_EQ(view.m_DuBoJiRotate->Items()[lit]->ZhaunPanRewardType, kind) << "the light stops on the prize";
    EXPECT_EQ(PendingKind(), -1);
    EXPECT_TRUE(IsOpen("WindowsView"));
    EXPECT_EQ(view.RewardState(), ZhuanPanView::kCoolingDown);
}

TEST_F(ZhuanPanViewTest, LeavingDuringTheSpinStillPaysThePrize) {
    // Several seeds, so the check does not rest on the prize of one draw.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        engine::Random::Current() = engine::Random(seed);
        // Each round needs a wheel that is ready: no spins today and the last video 400 s ago,
        // past the 300 s wait.
        Player().SetZhuanPanAdNum(0);
        Player().SetLastZhuanPanVideoTime(engine::WallClock::Main().Now().AddSeconds(-400));
        ZhuanPanView& view = OpenWheel();
        view.OnZhuanPanReward(true);
        const int kind = PendingKind();
        // Taken after the draw but before closing, because the prize is paid on the way out.
        const Holdings before;
        view.Close();
        Frames(1);
        EXPECT_EQ(PendingKind(), -1);
        EXPECT_TRUE(OnlyGrew(before, kind)) << "prize kind " << kind;
    }
}

TEST_F(ZhuanPanViewTest, ThePrizeOfAKilledSpinIsPaidWhenTheWheelOpensAgain) {
    // Stores a won prize with no ring running to pay it, the state that a game killed in mid-spin
    // leaves behind.
    ZhuanPanPrize::Win(ZhuanPanPrize::kDiamond, 20);
    Frames(1);
    Relaunch(false);
    // Read after the relaunch, so the 20 diamonds must come from opening the wheel and not from
    // the start of the game.
    const int diamonds = Player().Diamond();
    OpenWheel();
    EXPECT_EQ(Player().Diamond(), diamonds + 20);
    EXPECT_TRUE(IsOpen("WindowsView"));
}

TEST_F(ZhuanPanViewTest, FiveSpinsADayAtLeastThreeHundredSecondsApart) {
    struct Case {
        int spinsToday;
        double secondsSinceLast;
        int state;
        // Null where no countdown text is checked.
        const char* countdown;
    };
    // The wait is inclusive: at exactly 300 s the wheel is ready. The time left is rounded up, so
    // 100.5 s leaves 199.5 s, shown as 200 s or 03:20, and 299.5 s leaves 0.5 s, shown as 00:01.
    // After five spins even 4000 s do not make it ready.
    for (const Case& c :
         {Case{0, 301, ZhuanPanView::kReady, nullptr}, Case{1, 300, ZhuanPanView::kReady, nullptr},
          Case{1, 100.5, ZhuanPanView::kCoolingDown, "03:20"},
          Case{3, 299.5, ZhuanPanView::kCoolingDown, "00:01"},
          Case{5, 4000, ZhuanPanView::kDoneToday, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.spinsToday) + " spins, " + std::to_string(c.secondsSinceLast) + " s");
        Player().SetZhuanPanAdNum(c.spinsToday);
        Player().SetLastZhuanPanVideoTime(engine::WallClock::Main().Now().AddSeconds(-c.secondsSinceLast));
        ZhuanPanView& view = OpenWheel();
        EXPECT_EQ(view.RewardState(), c.state);
        EXPECT_EQ(view.canShowAD, c.state == ZhuanPanView::kReady);
        EXPECT_EQ(ZhuanPanView::CanSpinNow(), c.state == ZhuanPanView::kReady);
        if (c.countdown) {
            EXPECT_EQ(view.txtTime->String(), c.countdown);
        }
        // The state value doubles as the index of the child that shows it, State0 to State2, and
        // the other two must be hidden.
        for (int look = 0; look < 3; ++look)
            EXPECT_EQ(
                view.btnReward->GetSceneObject().FindChild("State" + std::to_string(look))->ActiveSelf(),
                look == c.state);
        // A press that is not allowed asks for no video.
        if (c.state != ZhuanPanView::kReady) {
            int requests = 0;
            engine::SceneObject& listener = engine::SceneObject::Create("VideoListener");
            Dispatcher::getInstance().AddObserver(listener, EventName::VideoLog,
                                                  [&requests](EventRecord* record) {
                                                      // Other records of the same event are ignored; only
                                                      // showType 2 counts as a request here.
                                                      if (dynamic_cast<VideoLogArgs*>(record)->showType == 2)
                                                          ++requests;
                                                  });
            Press(view.btnReward);
            EXPECT_EQ(requests, 0) << "no video requested";
            EXPECT_EQ(Player().ZhuanPanAdNum(), c.spinsToday);
            engine::SceneObject::Destroy(&listener);
        }
        view.Close();
        Frames(1);
    }
}

TEST_F(ZhuanPanViewTest, AClockSetBackRestartsTheWaitInsteadOfLockingTheWheel) {
    PlayerModel& player = Player();
    player.SetLastZhuanPanVideoTime(engine::WallClock::Main().Now().AddSeconds(6 * 3600));
    // Plain subtraction would leave six hours plus the normal wait. A last video in the future
    // gives just the full wait instead, and the callback writes the current time back so that the
    // wait runs down from there.
    EXPECT_EQ(VideoCooldown::SecondsLeft(
                  player.LastZhuanPanVideoTime(),
                  [&player](const engine::DateTime& now) { player.SetLastZhuanPanVideoTime(now); }),
              VideoCooldown::kSeconds);
    EXPECT_EQ(player.LastZhuanPanVideoTime(), engine::WallClock::Main().Now());
}

// A bare ring of six slots, as the light runs it.
class DuBoJiRotateTest : public test::HomeSceneWorld {};

TEST_F(DuBoJiRotateTest, TheLightStopsOnTheTargetAfterAtLeastOneMoreRound) {
    struct Case {
        int lit;
        int target;
    };
    // 0 to 0 is the tight case: the light already stands on the target and still has to go a full
    // round of six.
    for (const Case& c : {Case{0, 0}, Case{0, 5}, Case{4, 1}, Case{3, 2}}) {
        SCOPED_TRACE(std::to_string(c.lit) + " -> " + std::to_string(c.target));
        engine::SceneObject& ringObject = engine::SceneObject::Create("Ring");
        for (int i = 0; i < 6; ++i)
            engine::SceneObject::Create("Slot" + std::to_string(i), &ringObject.GetNode())
                .AddComponent<DuBoJiItem>();
        DuBoJiRotate& ring = ringObject.AddComponent<DuBoJiRotate>();
        // Run the light to the starting slot first.
        int reported = -1;
        ring.StartRotate(c.lit, [&reported](int id, int, int) { reported = id; });
        for (int frame = 0; frame < 3600 && reported < 0; ++frame) Frames(1);
        ASSERT_EQ(reported, c.lit);
        // Back to the marker for no report, or the second wait would end at once on the first
        // run's slot.
        reported = -1;
        ring.StartRotate(c.target, [&reported](int id, int, int) { reported = id; });
        for (int frame = 0; frame < 3600 && reported < 0; ++frame) Frames(1);
        EXPECT_EQ(reported, c.target);
        EXPECT_EQ(ring.CurIndex(), c.target);
        EXPECT_GE(ring.TargetDis(), 6) << "the slow-down always has a round to go";
        engine::SceneObject::Destroy(&ringObject);
        // Destruction completes during a frame, so one is stepped before the next ring is built.
        Frames(1);
    }
}

}  // namespace
}  // namespace armory
