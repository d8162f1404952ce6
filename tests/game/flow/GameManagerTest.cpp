/*
 * Runs the game manager against the real models, a save file and fixed engine steps, with a wall
 * clock set by hand. Tests prepare the models, call the manager or let frames run, then look at
 * the models, the stored values and the events heard through Dispatcher. Two kinds of time matter:
 * frames drive the countdown and the minute reports, while battle payouts and time away are
 * measured on the wall clock. Singletons, constants and that clock are shared by the process, so
 * the fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/core/SingletonRegistry.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "game/model/UserModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIMgr.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

using engine::DateTime;

const DateTime kStart = DateTime::FromCivil(2024, 6, 1, 12, 0, 0);

// The game manager on a fresh save with a manual wall clock and the fixed step. The home scene
// is an empty stand-in so that going home pays out without opening the board.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops singletons left by an earlier test before the new store and engine exist, so that
        // the models start from this test's empty save.
        SingletonRegistry::ResetAll();
        engine::Log::ClearMemory();
        engine::WallClock::Main().SetManual(true);
        engine::WallClock::Main().Set(kStart);
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
        engine::SceneFiles::Install(m_Engine.Scenes());
        // Has to follow Install, so that this empty builder is the one used for the home scene's
        // name.
        m_Engine.Scenes().RegisterBuilder(GameManager::kHomeScene, [](engine::Scene&) {});
    }
    void TearDown() override {
        // Runs while the engine and the store are still alive, since members are destroyed only
        // after TearDown returns.
        SingletonRegistry::ResetAll();
        Const::ResetToBuiltIns();
        engine::WallClock::Main() = m_SavedClock;
    }

    static GameManager& Game() { return GameManager::Instance(); }
    static PlayerModel& Player() { return PlayerModel::Instance(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Engine.StepFixed();
    }
    void RunFor(double seconds) {
        // The small slack absorbs rounding: if the added steps ended a hair short of the target,
        // the loop would otherwise run one frame too many, which matters where events are counted
        // exactly.
        const double until = m_Engine.GetTime().time + seconds - 1e-6;
        while (m_Engine.GetTime().time < until) m_Engine.StepFixed();
    }
    // Calls onEvent with every broadcast of name, across scene switches.
    static void Listen(const char* name, std::function<void(EventRecord*)> onEvent) {
        engine::SceneObject& observer = engine::SceneObject::Create(std::string("Listener_") + name);
        // An ordinary object would go with the scene it was created in, and broadcasts after a
        // scene switch would be missed.
        engine::SceneObject::DontDestroyOnLoad(observer);
        Dispatcher::getInstance().AddObserver(observer, name, std::move(onEvent));
    }
    static void Count(const char* name, int& count) {
        // Holds the caller's counter by reference, so the counter has to live for as long as the
        // event may still be broadcast.
        Listen(name, [&count](EventRecord*) { ++count; });
    }
    std::string ActiveScene() { return m_Engine.Scenes().ActiveSceneName(); }

    // Copied when the fixture is constructed, before SetUp makes the clock manual, so TearDown can
    // restore its mode as well as its time.
    const engine::WallClock m_SavedClock = engine::WallClock::Main();
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    // Declared after the store it is given a pointer to, so it is destroyed first.
    engine::Engine m_Engine;
};

TEST_F(GameManagerTest, PlaySpendsStaminaAndReachesTheBattleThroughTheLoadingScreen) {
    Player().SetStamina(Const::Default_RevertStamina);

    // What the board's Play button does.
    ASSERT_TRUE(Player().GetStamina(Const::Default_OnceGameStamina));
    // Stamps the start time that going home later measures the payout from. The change of scene is
    // begun by the loading screen below, which receives the scene's name in Show.
    Game().LoadPlayScene();
    UIBase* loading = UIMgr::Instance().LoadUIByName("Loading", nullptr, false);
    ASSERT_NE(loading, nullptr);
    loading->Show(std::string("BattleScene"));

    // GetStamina takes the cost off as well as answering whether there was enough, and the new
    // value reaches the save at once.
    EXPECT_EQ(Player().Stamina(), Const::Default_RevertStamina - Const::Default_OnceGameStamina);
    EXPECT_EQ(PrefsStore::GetInt("m_Stamina"), Player().Stamina());
    EXPECT_TRUE(Game().Clacing) << "spending took stamina below the cap, so it regenerates again";
    EXPECT_EQ(Game().loadPlaySceneTime, kStart);
    EXPECT_TRUE(engine::Log::Contains("loadAsync = BattleScene"));

    // The bar gains at most two points a frame and so needs about 50 frames. The limit of 120
    // leaves room and keeps a load that never ends from hanging the test.
    for (int frame = 0; frame < 120 && ActiveScene() != "BattleScene"; ++frame) {
        EXPECT_EQ(UIMgr::Instance().OpenViewNames(), std::vector<std::string>{"Loading"});
        Frames(1);
    }
    EXPECT_EQ(ActiveScene(), "BattleScene");
    EXPECT_TRUE(UIMgr::Instance().OpenViewNames().empty()) << "the loading screen goes with the home scene";
}

// One battle and what it should pay. The rate and the gold are text so that Decimal parses them
// exactly, where a double could not hold 0.1. The boost fields give the seconds and factor before
// the battle, the last two what is left of them afterwards.
struct PayoutCase {
    const char* name;
    double battleSeconds;
    int boostSeconds;
    int boostFactor;
    const char* ratePerSecond;
    const char* gold;
    int boostLeft;
    int factorAfter;
};

TEST_F(GameManagerTest, GoingHomePaysWhatTheBoardEarnedDuringTheBattle) {
    // Boosted seconds pay rate times factor, the others the plain rate. With 50 boosted seconds
    // out of 120: 50 * 5 * 3 = 750 plus 70 * 5 = 350 gives 1100, and the factor falls back to 1. A
    // battle of negative length pays nothing and uses up no boost.
    const std::vector<PayoutCase> cases = {
        {"no boost", 120, 0, 1, "5", "600", 0, 1},
        {"boost outlasts the battle", 120, 300, 3, "5", "1800", 180, 3},
        {"boost ends during the battle", 120, 50, 3, "5", "1100", 0, 1},
        {"part seconds are cut", 120.9, 0, 1, "5", "600", 0, 1},
        {"decimal rate stays exact", 7, 0, 1, "0.1", "0.7", 0, 1},
        {"clock set back", -30, 300, 3, "5", "0", 300, 3},
    };
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has moved the clock, and LoadPlayScene takes its start time from it.
        engine::WallClock::Main().Set(kStart);
        Player().SetGold(0);
        Player().SetAcceleratedTime(c.boostSeconds);
        Player().SetAcceleratedRewardNun(c.boostFactor);
        Game().glod_second = Decimal::Parse(c.ratePerSecond);
        Game().LoadPlayScene();
        // Raised by hand so that the check below can see going home clear it.
        Game().isTry = true;

        // Only the wall clock moves here and no frame runs, so the payout can come from nothing
        // but the difference between the two clock times.
        engine::WallClock::Main().Advance(c.battleSeconds);
        Game().LoadMainScene();

        EXPECT_EQ(Player().Gold(), Decimal::Parse(c.gold)) << Player().Gold();
        EXPECT_EQ(PrefsStore::GetDecimal("m_Gold"), Decimal::Parse(c.gold));
        EXPECT_EQ(Player().AcceleratedTime(), c.boostLeft);
        EXPECT_EQ(PrefsStore::GetInt("m_AcceleratedTime"), c.boostLeft);
        EXPECT_EQ(Player().AcceleratedRewardNun(), c.factorAfter);
        EXPECT_FALSE(Game().isTry);
        // The scene switch asked for by LoadMainScene is carried out by the next frame.
        Frames(1);
        EXPECT_EQ(ActiveScene(), "MainMenu");
    }
}

TEST_F(GameManagerTest, StaminaCountdownRegeneratesUpToTheCapAndReportsEverySecond) {
    const int cap = Const::Default_RevertStamina;
    const int secondsPerPoint = Player().RecoverTime;
    Player().SetStamina(cap - 2);
    std::vector<int> shown;
    Listen(EventName::UI_RecoverStamina, [&shown](EventRecord* record) {
        // The cast to a reference throws if the event carries another record type, so a wrong
        // payload fails the test instead of being read as a number.
        shown.push_back(dynamic_cast<Dispatcher::Param&>(*record).intValue);
    });

    Game().StartClacStaminaTime();
    Game().StartClacStaminaTime();  // already running: no second countdown
    // The extra half second puts the end of each run between two ticks, so a frame more or less
    // cannot change the number of reports.
    RunFor(secondsPerPoint + 0.5);
    std::vector<int> firstPoint;
    // One report comes with each full second and carries the seconds left. At 60 seconds a point
    // that would be 59, 58 and so on down to 0, and the 0 comes with the new point.
    for (int left = secondsPerPoint - 1; left >= 0; --left) firstPoint.push_back(left);
    EXPECT_EQ(shown, firstPoint);
    EXPECT_EQ(Player().Stamina(), cap - 1);
    EXPECT_EQ(PrefsStore::GetInt("m_Stamina"), cap - 1);
    EXPECT_NEAR(Player().StartTime().SecondsSince(kStart), secondsPerPoint, 0.05)
        << "the next point counts from then";
    EXPECT_TRUE(Game().Clacing);

    shown.clear();
    RunFor(secondsPerPoint);
    firstPoint.push_back(0);  // reaching the cap tells the board once more, then it stops
    EXPECT_EQ(shown, firstPoint);
    EXPECT_EQ(Player().Stamina(), cap);
    EXPECT_FALSE(Game().Clacing);

    shown.clear();
    RunFor(3);
    EXPECT_TRUE(shown.empty());
}

// A frame of 2.5 seconds contains two full seconds, yet the countdown drops by one and reports
// once. Long gaps are made up on return to the foreground, from the wall clock.
TEST_F(GameManagerTest, ALongFrameCountsOneSecondOfTheCountdown) {
    Player().SetStamina(0);
    int ticks = 0;
    Count(EventName::UI_RecoverStamina, ticks);
    Game().StartClacStaminaTime();
    Frames(1);  // the manager's first frame
    m_Engine.Step(2.5f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Game().m_RecoverTime, Player().RecoverTime - 1);
}

TEST_F(GameManagerTest, StaminaCountdownNeedsARecoveryTimeAndStopsWhenARefillReachesTheCap) {
    Player().SetStamina(0);
    Player().RecoverTime = 0;
    Game().StartClacStaminaTime();
    EXPECT_FALSE(Game().Clacing) << "without a recovery time nothing counts down";
    RunFor(3);
    EXPECT_EQ(Player().Stamina(), 0);

    Player().RecoverTime = 60;
    Game().StartClacStaminaTime();
    ASSERT_TRUE(Game().Clacing);
    RunFor(2);
    int ticks = 0;
    Count(EventName::UI_RecoverStamina, ticks);
    Player().AddStamina(Const::Default_RevertStamina);  // a page or a reward refills to the cap
    // One frame is enough for the countdown to see that stamina has reached the cap.
    Frames(1);
    EXPECT_FALSE(Game().Clacing);
    EXPECT_EQ(ticks, 1) << "the board hears once that the countdown stopped";
    // Longer than the 60 seconds one point takes, so a countdown still running would have added a
    // point by now.
    RunFor(61);
    EXPECT_EQ(Player().Stamina(), Const::Default_RevertStamina) << "no point beyond the refill";
}

TEST_F(GameManagerTest, BackInTheForegroundTheTimeAwayCountsTowardsStamina) {
    Player().RecoverTime = 60;
    Player().SetStamina(2);
    Player().SetStartTime(kStart);
    Game().StartClacStaminaTime();
    Frames(1);
    RunFor(20.5);  // 40 s left of the first point
    ASSERT_EQ(Game().m_RecoverTime, 40);
    // Drops the half second that the frames added to the clock, so that the time away is exactly
    // 130 seconds.
    engine::WallClock::Main().Set(kStart.AddSeconds(20));
    m_Engine.NotifyFocus(false);
    // Away for 130 s while no frame runs: the first point (40 s), a second (60 s) and 30 s more.
    engine::WallClock::Main().Set(kStart.AddSeconds(150));
    std::vector<int> shown;
    Listen(EventName::UI_RecoverStamina, [&shown](EventRecord* record) {
        shown.push_back(dynamic_cast<Dispatcher::Param&>(*record).intValue);
    });
    m_Engine.NotifyFocus(true);
    // Since the start time 150 seconds have passed: two points of 60 seconds, taking stamina from
    // 2 to 4, and 30 seconds over. The next point is therefore 60 - 30 = 30 seconds away.
    EXPECT_EQ(Player().Stamina(), 4);
    EXPECT_TRUE(Game().Clacing);
    EXPECT_EQ(Game().m_RecoverTime, 30);
    // The return sends a single report with the new countdown, not one for each second missed.
    EXPECT_EQ(shown, std::vector<int>{30});

    // Away long enough to fill up: the countdown stops at the cap.
    m_Engine.NotifyFocus(false);
    engine::WallClock::Main().Set(kStart.AddSeconds(150 + 3600));
    m_Engine.NotifyFocus(true);
    EXPECT_EQ(Player().Stamina(), Const::Default_RevertStamina);
    EXPECT_FALSE(Game().Clacing);
}

// One won battle. The fields up to boxDiamonds describe the level and the safe box beforehand; the
// rest is what the result event, the current level and the log count should show afterwards.
// isPassed means the level had been completed before this win.
struct WinCase {
    const char* name;
    int levelID;
    bool alreadyComplete;
    bool boxLocked;
    int boxDiamonds;
    bool isPassed;
    int diamond;
    int diamondBefore;
    int nextLevelID;
    int safeBoxLogs;
};

TEST_F(GameManagerTest, WinningGrantsTheRewardsAndAnnouncesTheResult) {
    // From level 10008 on a first win leaves the box open. A box already open gains 25, from 150
    // to 175. A box still locked is opened with its 150 unchanged, and only the win of 10008
    // itself sends the safe-box log. Winning a completed level again brings no gold or diamonds
    // and does not move on to the next level.
    const std::vector<WinCase> cases = {
        {"first win", 10001, false, true, 150, false, 150, 0, 10002, 0},
        {"level already complete", 10001, true, true, 150, true, 0, 0, 10001, 0},
        {"first win of the safe-box level", 10008, false, true, 150, false, 150, 0, 10009, 1},
        {"first win after it, box open", 10009, false, false, 150, false, 175, 150, 10010, 0},
        {"first win after it, box still locked", 10012, false, true, 150, false, 150, 150, 10013, 0},
    };
    int gameOvers = 0;
    OverArgs shown;
    Listen("GameOverShowView", [&](EventRecord* record) {
        ++gameOvers;
        // Copied inside the callback, so the checks do not depend on the record living on after
        // the broadcast.
        shown = dynamic_cast<OverArgs&>(*record);
    });
    int safeBoxLogs = 0;
    Count(EventName::SafeBoxLog, safeBoxLogs);
    std::vector<LoginType> logins;
    Listen(EventName::LOGIN,
           [&](EventRecord* record) { logins.push_back(dynamic_cast<LoginArgs&>(*record).loginType); });

    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LevelModel::Instance().SetLevelByID(c.levelID));
        LevelModel::Instance().CurrentLevel().SetComplete(c.alreadyComplete);
        LevelModel::Instance().loseNum = 2;
        Safebox& box = Player().Safebox();
        box.SetLocked(c.boxLocked);
        box.SetDiamond(c.boxDiamonds);
        Player().SetGold(0);
        // The counters start again for each case, but logins is left to grow, because the first
        // win must be reported once over all the cases together.
        gameOvers = safeBoxLogs = 0;
        // Worked out before the win, so that nothing GameOver changes can shift the expected
        // value. A first win pays a tenth of the weapon price, a repeated one nothing.
        const Decimal reward = c.isPassed ? Decimal() : WeaponModel::Instance().BuyGold() / 10;
        Game().ResetBattleStatistics();  // a new attempt, as when the battle scene wakes

        Game().GameOver(true);

        ASSERT_EQ(gameOvers, 1);
        EXPECT_TRUE(shown.isWin);
        EXPECT_EQ(shown.levelID, c.levelID);
        EXPECT_EQ(shown.isPassed, c.isPassed);
        EXPECT_EQ(shown.gold, reward);
        EXPECT_EQ(shown.diamond, c.diamond);
        EXPECT_EQ(shown.diamondBefore, c.diamondBefore);
        EXPECT_FALSE(shown.isMax);
        EXPECT_EQ(Player().Gold(), reward);
        EXPECT_EQ(LevelModel::Instance().CurrentLevel().ID(), c.nextLevelID);
        // Level IDs start at 10001, so a level's place in the list is its ID minus that: 10008 is
        // entry 7.
        EXPECT_TRUE(
            LevelModel::Instance().LevelList()[static_cast<std::size_t>(c.levelID - 10001)].Complete());
        EXPECT_EQ(LevelModel::Instance().loseNum, 0);
        EXPECT_EQ(safeBoxLogs, c.safeBoxLogs);
        if (c.levelID >= GameManager::kSafeBoxLevel) {
            EXPECT_FALSE(box.Locked());
            EXPECT_EQ(box.Diamond(), c.diamond);
        }
    }
    EXPECT_EQ(logins, std::vector<LoginType>{LoginType::FirstPassLevel}) << "the first win is reported once";
    EXPECT_FALSE(UserModel::Instance().FirstPassLevel());
}

TEST_F(GameManagerTest, ResultCarriesTheBattleStatistics) {
    struct Case {
        int enemies, kills, headShots;
        const char* share;
    };
    // The share is head shots over the level's enemies, not over kills: 1 of 8 gives 12.5%
    // although 6 were killed. It is cut to one decimal, not rounded, so 2 of 3 gives 66.6%. A
    // level without enemies gives 0%.
    const std::vector<Case> cases = {
        {3, 3, 2, "66.6%"}, {3, 3, 3, "100%"}, {8, 6, 1, "12.5%"}, {0, 0, 0, "0%"}};
    OverArgs shown;
    Listen("GameOverShowView", [&](EventRecord* record) { shown = dynamic_cast<OverArgs&>(*record); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        Game().LoadPlayScene();
        Game().time = 2;
        // The row without enemies sends no report at all. It follows one with 8 enemies, so its
        // expected remainder of 0 also shows that the old total does not carry over.
        if (c.enemies > 0) {
            Game().UpdateEnemyNum(c.enemies);
            Game().UpdateEnemyNum(c.enemies - 1);  // only the first report is the level's total
        }
        Game().killNum = c.kills;
        Game().headShot = c.headShots;
        RunFor(5);
        Game().GameOver(false);
        EXPECT_EQ(shown.headShot, c.share);
        EXPECT_EQ(shown.killNum, c.kills);
        EXPECT_EQ(shown.shenyuNum, c.enemies - c.kills);
        EXPECT_EQ(shown.timer, static_cast<int>(m_Engine.GetTime().time) - 2);
    }
}

TEST_F(GameManagerTest, LosingCountsTheLossAndReportsTheFirstDefeatOnce) {
    std::vector<std::string> defeats;
    Listen(EventName::LOGIN, [&](EventRecord* record) {
        const auto& login = dynamic_cast<LoginArgs&>(*record);
        // The event's text carries the ID of the level that was lost.
        if (login.loginType == LoginType::FirstDefeatedLevel) defeats.push_back(login.str);
    });
    OverArgs shown;
    Listen("GameOverShowView", [&](EventRecord* record) { shown = dynamic_cast<OverArgs&>(*record); });
    Player().SetGold(0);

    Game().GameOver(false);
    Game().ResetBattleStatistics();
    Game().GameOver(false);

    EXPECT_FALSE(shown.isWin);
    EXPECT_EQ(shown.gold, Decimal());
    EXPECT_EQ(Player().Gold(), Decimal());
    // Both counters rise with each loss: the level's own, and the model's, which a win sets back
    // to 0.
    EXPECT_EQ(LevelModel::Instance().CurrentLevel().loseNum, 2);
    EXPECT_EQ(LevelModel::Instance().loseNum, 2);
    EXPECT_FALSE(LevelModel::Instance().CurrentLevel().Complete());
    EXPECT_EQ(defeats, std::vector<std::string>{"10001"});
}

TEST_F(GameManagerTest, FirstEnemyKillIsReportedOnce) {
    int firstBlood = 0;
    Listen(EventName::LOGIN, [&](EventRecord* record) {
        if (dynamic_cast<LoginArgs&>(*record).loginType == LoginType::FirstBoold) ++firstBlood;
    });
    int hpChanges = 0;
    Count("HPChange", hpChanges);
    DamageArgs playerHit;
    playerHit.isPlayer = true;
    DamageArgs wounded;
    wounded.damageLaterHP = 40;
    // Left at its defaults, this is an enemy hit with no health remaining. The player's hit
    // differs from it only in isPlayer, so that flag alone keeps it from counting as a kill.
    DamageArgs killed;

    for (DamageArgs* hit : {&playerHit, &wounded, &killed, &killed}) Game().Damage(*hit);

    // Each hit is passed on as a health change, whoever was struck and even when the same kill
    // comes twice.
    EXPECT_EQ(hpChanges, 4);
    EXPECT_EQ(firstBlood, 1);
    EXPECT_FALSE(UserModel::Instance().FirstBoold());
}

TEST_F(GameManagerTest, ReportsEveryMinuteOnceAllowedAndKeepsTheTimeTheAppWentAway) {
    int reports = 0;
    Count(EventName::Report, reports);
    // The first call to Instance creates the manager, and its timers can only run from then on.
    Game();
    RunFor(GameManager::kReportSeconds + 1);
    EXPECT_EQ(reports, 0) << "nothing is reported before the home scene allows it";

    Game().m_CanReport = true;
    RunFor(GameManager::kReportSeconds * 2);
    EXPECT_EQ(reports, 2);

    engine::WallClock::Main().Set(DateTime::FromCivil(2024, 6, 1, 18, 30, 0));
    m_Engine.NotifyFocus(false);
    // Losing focus reports at once, outside the minute rhythm, and stores the moment of leaving.
    // Quitting does the same below.
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(PrefsStore::GetDateTime(GameManager::kOfflineTimeKey),
              DateTime::FromCivil(2024, 6, 1, 18, 30, 0));

    engine::WallClock::Main().Set(DateTime::FromCivil(2024, 6, 1, 19, 0, 0));
    m_Engine.NotifyFocus(true);
    m_Engine.NotifyQuit();
    EXPECT_EQ(reports, 4);
    EXPECT_EQ(PrefsStore::GetDateTime(GameManager::kOfflineTimeKey),
              DateTime::FromCivil(2024, 6, 1, 19, 0, 0));
}

// Only focus loss and quit wrote the moment the app was left, so a crash paid the whole session
// again as offline time, and a claimed offline amount was offered again after a kill.
TEST_F(GameManagerTest, TheTimeTheAppWasLeftFollowsTheClockOnceOfflineEarningsArePaid) {
    const auto stored = [] { return PrefsStore::GetDateTime(GameManager::kOfflineTimeKey); };
    Game();
    RunFor(10);
    // The offline payout needs the stored moment of the last run, so writing the current time
    // before then would wipe out the time away.
    EXPECT_FALSE(m_Store.HasKey(GameManager::kOfflineTimeKey))
        << "the last run's moment waits for the payout";

    Game().OfflineEarningsSettled();
    // Settling writes the moment straight away, without waiting for a frame, and cut to whole
    // seconds.
    EXPECT_EQ(stored(), kStart.AddSeconds(10).TruncatedToSecond());
    RunFor(5);
    EXPECT_EQ(stored(), engine::WallClock::Main().Now().TruncatedToSecond());

    m_Engine.NotifyFocus(false);
    const DateTime left = stored();
    // Frames and the clock go on while the app is in the background, so an unchanged value shows
    // that the writing really pauses.
    RunFor(30);
    EXPECT_EQ(stored(), left) << "in the background the moment of leaving stays";
    m_Engine.NotifyFocus(true);
    RunFor(1);
    EXPECT_EQ(stored(), engine::WallClock::Main().Now().TruncatedToSecond());
}

}  // namespace
}  // namespace armory
