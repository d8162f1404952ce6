/*
 * Works the offline-earnings and speed-boost windows as a player would, with queued pointer and
 * key input and simulated video ads. A typical test starts the ad service with or without a video
 * ready, opens a window, taps a button, watches the video if there is one, and then checks gold,
 * diamonds and the open views. Broadcasts from several events go into one list of strings, so a
 * single comparison covers their content, number and order. The fixture also notes the gold before
 * the offline settlement and at the moment its follow-up runs, which shows which of the two came
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiLocator.h"
#include "game/ads/AdSettings.h"
#include "game/ads/sdk/MediationSdk.h"
#include "game/config/Const.h"
#include "game/core/EventArgs.h"
#include "game/idle/OfflineEarnings.h"
#include "game/idle/RewardAddSpeedWindows.h"
#include "game/idle/RewardWindows.h"
#include "game/idle/Reward_Offline_Windows.h"
#include "game/model/PlayerModel.h"
#include "tests/game/ads/AdTestWorld.h"
#include "tests/game/ui/ViewTestWorld.h"

namespace armory {
namespace {

using engine::SceneObject;
using Heard = std::vector<std::string>;

// Handed to the ad settings in Serve and waited out in WatchVideo, so both agree on how long a
// video lasts.
constexpr float kAdSeconds = 1.0f;
// The press animation runs before a button's work.
constexpr double kPressSeconds = 0.2;

// The running ad service (filled or not), a scene canvas with the reward layer, and a record of
// the broadcasts the reward windows send.
class RewardWindowsTest : public test::AdTestWorld {
protected:
    void SetUp() override {
        AdTestWorld::SetUp();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        m_Scene.emplace();
        m_Scene->HandToManager();
        // The layer that pop-ups are loaded into. It is a child of the canvas and therefore goes
        // with it in tear-down.
        UIMgr::Instance().m_Second = &SceneObject::Create("Second", &m_Scene->m_Canvas.GetNode());
        Frames(1);
        // Comes after the scene is built, because the observers are registered on its canvas.
        Listen();
    }
    void TearDown() override {
        // A test may stop with a video still showing, so it is closed before the canvas and its
        // windows are destroyed.
        if (Overlay()) Overlay()->Close();
        // Windows still open run their close actions while this fixture is whole.
        SceneObject::Destroy(&m_Scene->m_Canvas);
        Frames(1);
        // OpenOffline changes a static constant, which would otherwise reach the next test.
        Const::ResetToBuiltIns();
        AdTestWorld::TearDown();
    }

    // Turns each broadcast into one line, the event name followed by its values. "DiamondLog
    // 2,1,5", for example, is type 2, source 1 and 5 diamonds. An event carrying the wrong kind of
    // arguments throws at the reference cast.
    void Listen() {
        Dispatcher& dispatcher = Dispatcher::getInstance();
        SceneObject& ear = m_Scene->m_Canvas;
        dispatcher.AddObserver(ear, EventName::VideoLog, [this](EventRecord* record) {
            const auto& log = dynamic_cast<VideoLogArgs&>(*record);
            m_Heard.push_back("VideoLog " + std::to_string(log.showType) + "," + std::to_string(log.obj));
        });
        dispatcher.AddObserver(ear, EventName::DiamondLog, [this](EventRecord* record) {
            const auto& log = dynamic_cast<DiamondLogArgs&>(*record);
            m_Heard.push_back("DiamondLog " + std::to_string(log.type) + "," + std::to_string(log.sourceId) +
                              "," + std::to_string(log.diamondNum));
        });
        dispatcher.AddObserver(ear, "ShowCoinsAni", [this](EventRecord* record) {
            m_Heard.push_back("ShowCoinsAni " +
                              std::to_string(dynamic_cast<Dispatcher::Param&>(*record).intValue));
        });
        dispatcher.AddObserver(ear, "GetGetGiftBox", [this](EventRecord* record) {
            m_Heard.push_back(
                std::string("GetGetGiftBox ") +
                (dynamic_cast<GetGetGiftBoxArgs&>(*record).m_ShowFreeGunAni ? "true" : "false"));
        });
        // These two are recorded by name alone. The name is captured by value because the loop
        // variable is gone by the time an event arrives.
        for (const char* name : {"StartAccelerated", "ShowAcceleratedTime"})
            dispatcher.AddObserver(ear, name, [this, name](EventRecord*) { m_Heard.emplace_back(name); });
    }

    // Starts the ad service; with fill the mediation network has a rewarded video ready.
    void Serve(bool fill) {
        // A rate of exactly 1 or 0 leaves nothing to chance. The settings are made before the
        // service starts, and the second of running time lets it get a video ready.
        AdSettings::Main().SetFillRate(fill ? 1.0 : 0.0);
        AdSettings::Main().SetAdCountdownSeconds(kAdSeconds);
        StartService();
        RunFor(1.0);
    }

    // The board's offline settlement for three hours away at 10 gold/s: the window with 36 000.
    Reward_Offline_Windows& OpenOffline() {
        // Low enough that 7200 seconds open the window instead of being paid at once.
        Const::Default_OfflineTime = 300;
        // Read before the settlement, so it is the base for the pay checks in the tests.
        m_GoldBefore = PlayerModel::Instance().Gold();
        // The follow-up stores the gold it finds: an entry equal to m_GoldBefore means it ran
        // before the pay, and the number of entries tells how often it ran. The 7200 seconds are
        // three hours after the two-hour cap.
        Reward_Offline_Windows* window = OfflineEarnings::CalcOffLineGold(
            Decimal(10), 7200, [this] { m_GoldAtAfterwards.push_back(PlayerModel::Instance().Gold()); });
        // An EXPECT, because the ASSERT macros can only be used in functions that return void.
        EXPECT_NE(window, nullptr);
        Frames(1);
        return *window;
    }
    RewardAddSpeedWindows& OpenSpeed() {
        // The pointer cast gives null both when no view was loaded and when it is of another
        // class, so one check covers both.
        auto* window = dynamic_cast<RewardAddSpeedWindows*>(
            UIMgr::Instance().LoadUIByName(RewardAddSpeedWindows::kViewName, &m_Scene->m_UIActive, false));
        EXPECT_NE(window, nullptr);
        Frames(1);
        return *window;
    }
    // The merge board, which carries out the boost the speed window grants.
    void OpenBoard() {
        // A player past the guided tutorials, whose dimming would cover the board.
        PlayerModel& player = PlayerModel::Instance();
        player.SetGuideHechengBtn(true);
        player.SetGuideHecheng(true);
        UIBase* board = UIMgr::Instance().LoadUIByName("IdleWeaponView", &m_Scene->m_UIActive, true);
        ASSERT_NE(board, nullptr);
        // Without the top bar: the board's own buttons are enough here.
        board->Show(std::any());
        Frames(2);
    }

    // The first object of that name on the canvas, switched on or not.
    SceneObject* Named(const char* name) const {
        // A depth-first search with its own stack. Children are pushed last to first so that they
        // are popped in their listed order: with children A and B, A and everything below it is
        // searched before B. The first match in that order wins.
        std::vector<SceneObject*> open{&m_Scene->m_Canvas};
        while (!open.empty()) {
            SceneObject* object = open.back();
            open.pop_back();
            if (object->Name() == name) return object;
            for (auto child = object->Children().rbegin(); child != object->Children().rend(); ++child)
                open.push_back(child->get());
        }
        // A wrong name is reported as a failure, so Shown returning false for a missing object
        // cannot pass for a hidden one.
        ADD_FAILURE() << "no " << name << " on the canvas";
        return nullptr;
    }
    bool Shown(const char* name) const {
        // An object that is on itself but lies under a switched-off parent counts as not shown.
        const SceneObject* object = Named(name);
        return object && object->ActiveInHierarchy();
    }
    static std::string TextOf(const RewardWindows& window, const char* path) {
        const SceneObject* widget = window.GetSceneObject().FindChild(path);
        return widget ? widget->GetComponent<engine::Text>()->String() : std::string("<missing>");
    }
    // Press and release on the middle of the named object, as a finger would.
    void Tap(const char* name) {
        const SceneObject* object = Named(name);
        ASSERT_NE(object, nullptr);
        const std::optional<engine::Vector2> at = engine::UiLocator::ScreenCentre(*object);
        ASSERT_TRUE(at.has_value()) << name << " is not on screen";
        // Press and release are a frame apart so that the input is seen as two events. The time
        // run afterwards covers the press animation, without which the button's work would not
        // have happened yet.
        m_Engine.GetInput().QueuePointerDown(*at);
        Frames(1);
        m_Engine.GetInput().QueuePointerUp(*at);
        Frames(1);
        RunFor(kPressSeconds);
    }
    // Watches the video that is showing to its end.
    void WatchVideo() {
        ASSERT_NE(Overlay(), nullptr) << "no video is showing";
        // The extra tenth of a second makes sure the countdown has run out before the video is
        // closed; the frames after that let the reward arrive.
        RunFor(kAdSeconds + 0.1);
        Overlay()->Close();
        Frames(2);
    }
    static std::vector<std::string> Views() { return UIMgr::Instance().OpenViewNames(); }
    static Decimal Gold() { return PlayerModel::Instance().Gold(); }

    // Optional because the scene can only be built in SetUp, once the ad world and the screen size
    // are in place.
    std::optional<test::SceneCanvas> m_Scene;
    Heard m_Heard;
    Decimal m_GoldBefore;
    // One entry for each run of the offline follow-up.
    std::vector<Decimal> m_GoldAtAfterwards;
};

// ---- offline window

struct CloseCase {
    const char* name;
    bool backKey;
};

class OfflineCloseTest : public RewardWindowsTest, public ::testing::WithParamInterface<CloseCase> {};

// The close button and the back key must end the same way: 36000 gold paid once, and no second or
// third video log because no video was asked for.
TEST_P(OfflineCloseTest, ClosingPaysThePlainAmountOnceAfterTheBoardsFollowUp) {
    OpenOffline();
    if (GetParam().backKey) {
        m_Engine.GetInput().QueueKeyDown(engine::Key::Escape);
        Frames(1);
        m_Engine.GetInput().QueueKeyUp(engine::Key::Escape);
    } else {
        Tap("btnOfflineClose");
    }
    // Long enough for a second payment or a repeated follow-up to show up in the checks.
    Frames(30);

    EXPECT_TRUE(Views().empty());
    EXPECT_EQ(Gold(), m_GoldBefore + 36000);
    EXPECT_EQ(m_GoldAtAfterwards, std::vector<Decimal>{m_GoldBefore})
        << "the follow-up runs once, before the pay";
    EXPECT_EQ(m_Heard, (Heard{"VideoLog 1,1", "ShowCoinsAni 2"}));
}

INSTANTIATE_TEST_SUITE_P(, OfflineCloseTest,
                         ::testing::Values(CloseCase{"CloseButton", false}, CloseCase{"BackKey", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The log values follow the offer: 1 when it is shown, 2 when the button is pressed, 3 once the
// video has been watched. The pay is 3 * 36000 = 108000, and the plain amount is not paid on top.
TEST_F(RewardWindowsTest, OfflineVideoTriplesTheAmountAndPaysOnce) {
    Serve(true);
    OpenOffline();
    Tap("btnOfflineVideo");
    WatchVideo();
    Frames(30);

    EXPECT_TRUE(Views().empty());
    EXPECT_EQ(Gold(), m_GoldBefore + 108000);
    EXPECT_EQ(m_Heard, (Heard{"VideoLog 1,1", "VideoLog 2,1", "VideoLog 3,1", "ShowCoinsAni 2"}));
    EXPECT_TRUE(engine::Log::Contains("OfflineRewardWindows"));
}

// The press is logged although no video is ready, but the 3 for a watched video stays out. The
// window keeps its 36000, which closing it then pays as usual.
TEST_F(RewardWindowsTest, OfflineVideoWithoutAnAdLeavesTheWindowAndItsAmount) {
    Serve(false);
    Reward_Offline_Windows& window = OpenOffline();
    Tap("btnOfflineVideo");
    Frames(5);

    EXPECT_EQ(Views(), std::vector<std::string>{"Window_Offline"});
    EXPECT_EQ(window.GoldNum(), Decimal(36000));
    EXPECT_EQ(Gold(), m_GoldBefore);
    Tap("btnOfflineClose");
    Frames(2);
    EXPECT_EQ(Gold(), m_GoldBefore + 36000);
    EXPECT_EQ(m_Heard, (Heard{"VideoLog 1,1", "VideoLog 2,1", "ShowCoinsAni 2"}));
}

struct DiamondCase {
    const char* name;
    int diamonds;
    int diamondsLeft;
    // The gold expected on top, which also selects the branch of checks in the test.
    int paid;  // 0: the window stays
};

class OfflineDiamondTest : public RewardWindowsTest, public ::testing::WithParamInterface<DiamondCase> {};

TEST_P(OfflineDiamondTest, FiveDiamondsTripleTheAmount) {
    const DiamondCase& c = GetParam();
    // Tripling costs 5 diamonds: 7 leave 2, while 4 are too few, so none are taken and the store
    // opens.
    PlayerModel::Instance().SetDiamond(c.diamonds);
    OpenOffline();
    Tap("btnOfflineDiamond");
    Frames(2);

    EXPECT_EQ(PlayerModel::Instance().Diamond(), c.diamondsLeft);
    EXPECT_EQ(Gold(), m_GoldBefore + c.paid);
    if (c.paid) {
        EXPECT_TRUE(Views().empty());
        EXPECT_EQ(m_Heard, (Heard{"VideoLog 1,1", "DiamondLog 2,1,5", "ShowCoinsAni 2"}));
    } else {
        // The list of open views runs from the oldest to the topmost, so front is the offline
        // window and back is the store.
        EXPECT_EQ(Views().front(), "Window_Offline") << "the store opens on top, the window stays";
        EXPECT_EQ(Views().back(), "IAPView");
        EXPECT_EQ(m_Heard, (Heard{"VideoLog 1,1", "VideoLog 1,10"})) << "the store's free-video offer";
    }
}

INSTANTIATE_TEST_SUITE_P(, OfflineDiamondTest,
                         ::testing::Values(DiamondCase{"Enough", 7, 2, 108000},
                                           DiamondCase{"TooFew", 4, 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardWindowsTest, ACoveredWindowHidesItsOffersUntilItIsOnTopAgain) {
    OpenOffline();
    // Any other view on top will do as a cover. Only the two paid offers hide beneath it; the
    // close button stays, and the offers return a frame after the cover closes.
    UIBase* cover = UIMgr::Instance().LoadUIByName("WindowsView", UIMgr::Instance().m_Second.Get(), false);
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(Shown("btnOfflineVideo"));
    EXPECT_FALSE(Shown("btnOfflineDiamond"));
    EXPECT_TRUE(Shown("btnOfflineClose"));
    cover->Close();
    Frames(1);
    EXPECT_TRUE(Shown("btnOfflineVideo"));
    EXPECT_TRUE(Shown("btnOfflineDiamond"));
}

struct MRecCase {
    const char* name;
    int playerLevel;
    bool shown;
};

class RewardWindowsMRecTest : public RewardWindowsTest, public ::testing::WithParamInterface<MRecCase> {};

TEST_P(RewardWindowsMRecTest, TheMediumRectangleShowsAbovePlayerLevelTwoUntilTheWindowCloses) {
    // An ad is available in both cases, so its absence at level 2 comes from the level rule and
    // not from an empty network.
    Serve(true);
    PlayerModel::Instance().SetiPlayerLv(GetParam().playerLevel);
    OpenSpeed();
    // Time for the ad to load and appear before its visibility is checked.
    RunFor(2.0);
    const std::string mrec = AdSettings::Main().MediationNativeID();
    EXPECT_EQ(MediationSdk::Instance().IsMRecVisible(mrec), GetParam().shown);
    Tap("btnSpeedClose");
    Frames(2);
    EXPECT_TRUE(Views().empty());
    // Holds for both levels: an ad that was showing must not outlive its window.
    EXPECT_FALSE(MediationSdk::Instance().IsMRecVisible(mrec));
}

INSTANTIATE_TEST_SUITE_P(, RewardWindowsMRecTest,
                         ::testing::Values(MRecCase{"LevelTwo", 2, false}, MRecCase{"LevelThree", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- speed window

TEST_F(RewardWindowsTest, SpeedBoostsByVideoAndDiamondsAddUpOnTheBoard) {
    Serve(true);
    // The window only announces a boost; the board applies it. Without the board the accelerated
    // time would not change.
    OpenBoard();
    PlayerModel& player = PlayerModel::Instance();
    // Exactly the price of one boost, so the diamond purchase below has to leave 0.
    player.SetDiamond(10);
    Tap("btnAddSpeed");
    Frames(1);
    ASSERT_EQ(Views().back(), "Window_AddSpeed");
    // The board's own button opened this window, so it is fetched by name instead of through
    // OpenSpeed.
    SceneObject* speed = Named("Window_AddSpeed");
    ASSERT_NE(speed, nullptr);
    auto& window = *speed->GetComponent<RewardAddSpeedWindows>();
    EXPECT_FALSE(Shown("pip1"));
    EXPECT_EQ(TextOf(window, "Panel/txtDes"), RewardAddSpeedWindows::kTxtDes);

    Tap("btnSpeedVideo");
    WatchVideo();
    const int afterVideo = player.AcceleratedTime();
    // The boost is already running down while the video closes, hence a lower bound with three
    // seconds of slack instead of an exact value.
    EXPECT_GT(afterVideo, Const::Default_AcceleratedTime - 3) << "the board added one boost";
    EXPECT_EQ(player.AcceleratedRewardNun(), Const::Default_AcceleratedRewardNun);
    EXPECT_EQ(player.AcceleratedNum(), 1);
    EXPECT_TRUE(Shown("pip1"));
    EXPECT_FALSE(Shown("pip2"));
    EXPECT_EQ(Views().back(), "Window_AddSpeed") << "the window stays for more boosts";

    Tap("btnSpeedDiamond");
    // The second boost is added to the time that is left and does not replace it; one second of
    // tolerance covers the clock running meanwhile.
    EXPECT_NEAR(player.AcceleratedTime(), afterVideo + Const::Default_AcceleratedTime, 1);
    EXPECT_EQ(player.Diamond(), 0);
    EXPECT_EQ(player.AcceleratedNum(), 2);
    EXPECT_TRUE(Shown("pip2"));
    // Only the start is compared, because the remaining digits change as the time runs down.
    EXPECT_TRUE(TextOf(window, "Panel/txtAcceleratedTime").starts_with("Speed x3 in <color=yellow>0"));

    Tap("btnSpeedClose");
    Frames(2);
    // In both ways of paying, StartAccelerated goes out before the log of the finished video or
    // the spent diamonds. ShowAcceleratedTime follows when the window closes.
    EXPECT_EQ(m_Heard, (Heard{"VideoLog 1,4", "VideoLog 2,4", "StartAccelerated", "VideoLog 3,4",
                              "StartAccelerated", "DiamondLog 2,2,10", "ShowAcceleratedTime"}));
}

struct NoBoostCase {
    const char* name;
    const char* button;
};

class RewardWindowsSpeedNotGrantedTest : public RewardWindowsTest,
                                         public ::testing::WithParamInterface<NoBoostCase> {};

TEST_P(RewardWindowsSpeedNotGrantedTest, NothingIsGrantedAndTheWindowStays) {
    // Each button lacks its own means: no video is ready, and 9 diamonds are one short of the 10 a
    // boost costs.
    Serve(false);
    PlayerModel::Instance().SetDiamond(9);
    OpenSpeed();
    Tap(GetParam().button);
    Frames(5);
    // Checks the oldest view and not the topmost, since another view may have opened above the
    // window.
    EXPECT_EQ(Views().front(), "Window_AddSpeed");
    EXPECT_EQ(PlayerModel::Instance().AcceleratedNum(), 0);
    EXPECT_EQ(PlayerModel::Instance().Diamond(), 9);
    // Offers and presses may be logged, but a started boost or spent diamonds may not.
    for (const std::string& heard : m_Heard) EXPECT_TRUE(heard.starts_with("VideoLog")) << heard;
    Tap("btnSpeedClose");
    Frames(2);
    // Closing the window without having gained a boost does not ask for the time display.
    EXPECT_EQ(std::count(m_Heard.begin(), m_Heard.end(), "ShowAcceleratedTime"), 0);
}

INSTANTIATE_TEST_SUITE_P(, RewardWindowsSpeedNotGrantedTest,
                         ::testing::Values(NoBoostCase{"NoAdReady", "btnSpeedVideo"},
                                           NoBoostCase{"NineDiamonds", "btnSpeedDiamond"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DayCase {
    const char* name;
    int boosts;
    bool claimed;
};

class RewardWindowsSpeedDayTest : public RewardWindowsTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(RewardWindowsSpeedDayTest, FiveBoostsADayEndTheOffersAndUnlockTheGift) {
    const DayCase& c = GetParam();
    PlayerModel& player = PlayerModel::Instance();
    // Count and claim flag are set before the window opens, so the test sees the state it draws on
    // opening.
    player.SetAcceleratedNum(c.boosts);
    player.SetAcceleratedNumReward(c.claimed);
    RewardAddSpeedWindows& window = OpenSpeed();

    // The fifth boost switches everything over: the offers go, and the claim flag then chooses
    // between the claim button and the claimed picture. With four boosts the fourth pip is lit,
    // the offers stay and the picture for no reward shows.
    const bool fiveDone = c.boosts >= 5;
    EXPECT_EQ(Shown("pip5"), fiveDone);
    EXPECT_EQ(Shown("pip4"), c.boosts >= 4);
    EXPECT_EQ(Shown("btnSpeedVideo"), !fiveDone);
    EXPECT_EQ(Shown("btnSpeedDiamond"), !fiveDone);
    EXPECT_EQ(Shown("btnSpeedClaim"), fiveDone && !c.claimed);
    EXPECT_EQ(Shown("imgRewarded"), fiveDone && c.claimed);
    EXPECT_EQ(Shown("imgNoReward"), !fiveDone);
    EXPECT_EQ(Shown("imgDesBg"), fiveDone);
    EXPECT_EQ(TextOf(window, "Panel/txtDes"),
              fiveDone ? "Come back tomorrow" : RewardAddSpeedWindows::kTxtDes);
    // ActiveSelf reads the label's own switch, so a hidden parent could not make this check pass.
    EXPECT_FALSE(window.GetSceneObject().FindChild("Panel/txtAcceleratedTime")->ActiveSelf())
        << "no boost runs";
}

INSTANTIATE_TEST_SUITE_P(, RewardWindowsSpeedDayTest,
                         ::testing::Values(DayCase{"FourBoosts", 4, false},
                                           DayCase{"FiveUnclaimed", 5, false},
                                           DayCase{"FiveClaimed", 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardWindowsTest, TheFiveBoostGiftQueuesThreeGunsAndClosesTheSpeedWindow) {
    PlayerModel& player = PlayerModel::Instance();
    // Five boosts with the gift not yet claimed is the state in which the claim button shows.
    player.SetAcceleratedNum(5);
    const int giftsBefore = player.GiftBoxNum();
    OpenSpeed();
    Tap("btnSpeedClaim");
    Frames(1);
    EXPECT_TRUE(player.AcceleratedNumReward());
    EXPECT_FALSE(Shown("btnSpeedClaim"));
    // An ASSERT, because the steps below work on the pop-up and make no sense without it.
    ASSERT_EQ(Views(), (std::vector<std::string>{"Window_AddSpeed", "WindowsView"}));
    EXPECT_EQ(Named("WindowsView")->Parent(), UIMgr::Instance().m_Second.Get());
    // The guns are already queued when the pop-up opens, so leaving the app at this point would
    // not separate the claimed flag from the gift.
    EXPECT_EQ(player.GiftBoxNum(), giftsBefore + 3) << "queued with the claimed flag, before the pop-up";
    EXPECT_EQ(m_Heard, (Heard{"VideoLog 1,4"})) << "the board waits for the pop-up";

    // The pop-up's own button. It adds no further guns; it lets the board know and closes the
    // pop-up together with the speed window beneath it.
    Tap("btnClaim");
    Frames(2);
    EXPECT_EQ(player.GiftBoxNum(), giftsBefore + 3) << "queued once";
    EXPECT_EQ(m_Heard, (Heard{"VideoLog 1,4", "GetGetGiftBox false"}));
    EXPECT_TRUE(Views().empty());
}

}  // namespace
}  // namespace armory
