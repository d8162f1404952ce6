/*
 * Plays levels from start to finish through the fixture and checks what they log, store and pay.
 * Wins come from aiming at the enemies and losses from doing nothing, while other cases interrupt
 * the level with a replay, an ad or a return home. Where a result must be paid once or not at all,
 * an observer counts GameOverShowView events.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/ads/sdk/FullScreenAdOverlay.h"
#include "game/battle/BattleManager.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/GameScene.h"
#include "game/battle/GameSetView.h"
#include "game/battle/TimeLineManager.h"
#include "game/core/Dispatcher.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/PrefsStore.h"
#include "game/model/SetModel.h"
#include "game/ui/UIMgr.h"
#include "tests/game/battle/BattleFixture.h"

namespace armory::test {
namespace {

using BattleLevelTest = BattleFixture;

// The page's fields name their buttons by child name, so the two strings in the component must
// match the children below them.
constexpr const char* kSettingsPage = R"({"name": "GameSetView",
    "components": [{"type": "GameSetView", "btnAdd": "btnAdd", "btnReplay": "btnReplay"}],
    "children": [{"name": "btnAdd", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
                 {"name": "btnReplay", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]})";

TEST_F(BattleLevelTest, AimingAtEachEnemyWinsTheLevelAndStoresItsHistory) {
    StartBattle();
    ShootEveryEnemy(60.0);
    // The last kill and the end of the level need not fall in the same frame, so the decision gets
    // a few seconds to arrive.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().LevelOver(); }, 5.0));
    EXPECT_TRUE(engine::Log::Contains("win win win"));
    EXPECT_TRUE(engine::Log::Contains("Level:win"));
    // One enemy from each of the two rounds in kTwoRounds.
    EXPECT_EQ(GameManager::Instance().allKillNum, 2);
    EXPECT_EQ(PrefsStore::GetInt("ContinueWinTime"), 1);
    EXPECT_EQ(PrefsStore::GetString("GunLevel"), "1,1,1");
    EXPECT_EQ(PrefsStore::GetString("RequireGunLevel"), "1,1,1");
    EXPECT_TRUE(LevelModel::Instance().LevelList()[0].Complete());
    EXPECT_EQ(GameManager::Instance().GetCurrentLevelID(), 10002);
    // The result screen is asked for (this test's content has none) and the game stays until
    // the player leaves it.
    EXPECT_TRUE(engine::Log::Contains("Resources no ui:OverView"));
    // Time for a delayed scene change to show itself, if winning started one.
    RunFor(3.0);
    EXPECT_EQ(ActiveScene(), GameManager::kBattleScene);
}

TEST_F(BattleLevelTest, TheSettingsPageAimsTheRunningLevelAtOnceAndAReplayFromItLeavesItUndecided) {
    m_Assets.WriteTemplate("UI/GameSetView", kSettingsPage);
    int results = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("ResultListener");
    // The listener is made before the battle is loaded and has to outlive that load to hear the
    // result.
    engine::SceneObject::DontDestroyOnLoad(listener);
    Dispatcher::getInstance().AddObserver(listener, "GameOverShowView",
                                          [&results](EventRecord*) { ++results; });
    StartBattle();
    auto* page = dynamic_cast<GameSetView*>(UIMgr::Instance().LoadUIByName("GameSetView", nullptr, false));
    ASSERT_NE(page, nullptr);
    SetModel::Instance().SetSensitivity(20);
    page->btnAdd->OnClick().Invoke();
    RunFor(0.5);
    // One press of btnAdd takes the setting from 20 to 21, and 21 / 10 - 5 is -2.9. The running
    // battle has to show it without being restarted.
    EXPECT_FLOAT_EQ(Battle().GetSensitive(), 2.1f - 5.0f);

    // Until the replay's scene is there the level goes on; winning it meanwhile pays nothing.
    page->btnReplay->OnClick().Invoke();
    RunFor(0.5);
    // Wins the old scene while the replay is pending. The checks below then prove that this win is
    // neither announced nor recorded.
    ShootEveryEnemy(60.0);
    RunFor(3.0);
    EXPECT_EQ(results, 0);
    EXPECT_FALSE(engine::Log::Contains("Level:win"));
    EXPECT_FALSE(LevelModel::Instance().LevelList()[0].Complete());
}

TEST_F(BattleLevelTest, AFullScreenAdOverTheFightHoldsItUntilTheAdIsGone) {
    StartBattle();
    RunFor(1.0);
    engine::SceneObject* enemy = FirstEnemy();
    ASSERT_NE(enemy, nullptr);
    // The app-open ad of a return to the app, while the enemy walks in.
    FullScreenAdOverlay& ad = FullScreenAdOverlay::Open(30.0f, {}, {});
    // The ad gets one frame to take hold before the position and the clock are noted.
    Frames(1);
    const engine::Vector3 held = enemy->GetNode().Position();
    const float clock = engine::Time::TimeSinceStart();
    // Counted in frames because the game clock stands still. They would be ten seconds of play, in
    // which a walking enemy would clearly have moved; the comparisons below are exact for that
    // reason.
    Frames(600);
    EXPECT_EQ(enemy->GetNode().Position(), held);
    EXPECT_EQ(engine::Time::TimeSinceStart(), clock);
    EXPECT_EQ(Player()->GetComponent<EntityStateComponent>()->GetHp(), 100);

    ad.Close();
    Frames(30);
    EXPECT_NE(enemy->GetNode().Position(), held);
    // Thirty frames are half a second, so the clock goes on from where it was held and does not
    // catch up on the time under the ad.
    EXPECT_NEAR(engine::Time::TimeSinceStart(), clock + 0.5f, 0.05f);
}

TEST_F(BattleLevelTest, LeavingALevelUnderAnAdGivesTheHomeScreenItsClockBack) {
    StartBattle();
    RunFor(1.0);
    FullScreenAdOverlay& ad = FullScreenAdOverlay::Open(30.0f, {}, {});
    Frames(2);
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    // The ad is still open at this point, so the time scale checked below comes from leaving the
    // level and not from closing the ad.
    GameManager::Instance().LoadMainScene();
    Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    ad.Close();
}

TEST_F(BattleLevelTest, DoingNothingLosesTheLevel) {
    StartBattle();
    // The player neither aims nor moves the finger, so the enemies decide the level; two minutes
    // is an upper limit, and the wait ends at the loss.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().LevelOver(); }, 120.0));
    EXPECT_TRUE(engine::Log::Contains("faile faile faile"));
    EXPECT_EQ(PrefsStore::GetInt("ContinueWinTime"), -1);
    const std::string blood = PrefsStore::GetString("LeaveBlood");
    // The comma is part of the comparison, so a last entry such as 100 does not pass for 0.
    EXPECT_EQ(blood.substr(blood.size() - 2), ",0");
}

TEST_F(BattleLevelTest, TheButtonThatWinsALevelAtOnceIsForDevelopmentRunsOnly) {
    int results = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("ResultListener");
    engine::SceneObject::DontDestroyOnLoad(listener);
    Dispatcher::getInstance().AddObserver(listener, "GameOverShowView",
                                          [&results](EventRecord*) { ++results; });
    // Looks the button up on each call, because the second StartBattle builds a new scene and the
    // first button goes with the old one.
    const auto winButton = [] {
        return &engine::SceneObject::FindByName("GameScene")
                    ->GetComponent<GameScene>()
                    ->btnWin->GetSceneObject();
    };
    StartBattle();
    engine::SceneObject* button = winButton();
    EXPECT_FALSE(button->ActiveSelf());
    // Invoked directly although the button is hidden: hiding alone is not enough, pressing it must
    // have no effect either.
    button->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(results, 0);

    // The switch is static and outlasts the scene. It is set before the battle starts and turned
    // off again below so that later tests begin without it.
    GameScene::SetDevButtons(true);
    StartBattle();
    button = winButton();
    EXPECT_TRUE(button->ActiveSelf());
    // Two presses in a row, of which only the first may count.
    button->GetComponent<engine::Button>()->OnClick().Invoke();
    button->GetComponent<engine::Button>()->OnClick().Invoke();
    GameScene::SetDevButtons(false);
    EXPECT_EQ(results, 1);
    // The timeline's own decision later is not paid again either.
    ShootEveryEnemy(60.0);
    RunFor(3.0);
    EXPECT_EQ(results, 1);
    // One win moves the player from 10001 to 10002; a second payment would have moved on to 10003.
    EXPECT_EQ(GameManager::Instance().GetCurrentLevelID(), 10002);
}

}  // namespace
}  // namespace armory::test
