/*
 * Runs a whole battle from BattleFixture and checks the rules of its fighters: walking, turning,
 * aiming, recoil, hits, death, ammunition, and how the level is decided. Each test calls
 * StartBattle before it fetches the player or an enemy, because both belong to the running battle.
 * It then sets or reads public component fields, calls a method and moves simulated time on with
 * RunFor, Frames or RunUntil. Results come from component state, from Dispatcher events or from
 * the log kept in memory. Timed rules are often bracketed, with one check just before the expected
 * moment and one just after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CmdComponent.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/MoveComponentPlus.h"
#include "game/battle/PlayerControllerComponent.h"
#include "game/battle/ShootComponent.h"
#include "game/battle/TimeLineManager.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/flow/GameManager.h"
#include "tests/game/battle/BattleFixture.h"

namespace armory::test {
namespace {

using engine::Vector3;

class FighterTest : public BattleFixture {
protected:
    MoveComponentPlus& PlayerMover() { return *Player()->GetComponent<MoveComponentPlus>(); }
    EntityStateComponent& PlayerState() { return *Player()->GetComponent<EntityStateComponent>(); }
    // Yaw in degrees from atan2(x, z): 0 along +Z, 90 along +X, within -180 to 180. Subtracting
    // two headings gives the turn only while it does not cross 180: from 90, a turn of 120 reads
    // as -150.
    float Heading(const engine::SceneObject& object) {
        const Vector3 f = object.GetNode().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // Enemies appear only some time after StartBattle, so this runs the battle until there is one,
    // for 2 s at most.
    engine::SceneObject& WaitForEnemy() {
        EXPECT_TRUE(RunUntil([this] { return FirstEnemy() != nullptr; }, 2.0));
        return *FirstEnemy();
    }
    // Every "HPChange" of the test.
    std::vector<DamageArgs> m_Damage;
    // Call this before the first hit, since earlier events are not collected. Each record is
    // copied, so tests can look at it long after the notification; the cast relies on "HPChange"
    // carrying a DamageArgs.
    void ListenToDamage() {
        engine::SceneObject& listener = engine::SceneObject::Create("DamageListener");
        Dispatcher::getInstance().AddObserver(listener, "HPChange", [this](EventRecord* record) {
            m_Damage.push_back(*dynamic_cast<DamageArgs*>(record));
        });
    }
};

TEST_F(FighterTest, AWalkTakesDistanceOverSpeedAndEndsOnThePoint) {
    StartBattle();
    MoveComponentPlus& mover = PlayerMover();
    // After the first wave has put the player on its spot.
    RunFor(0.5);
    mover.m_moveSpeed = 2.0f;
    const Vector3 start = mover.m_move;
    // The step (3, 0, 4) is 5 units long, so at speed 2 the walk takes 2.5 s. The run of 2.55 s
    // leaves a little room for whole frames.
    EXPECT_FLOAT_EQ(mover.MoveTo(start + Vector3(3, 0, 4), false, false), 2.5f);
    RunFor(2.55);
    EXPECT_FALSE(mover.m_isNeedMove);
    EXPECT_LT(glm::length(Player()->GetNode().Position() - (start + Vector3(3, 0, 4))), 0.001f);
    // An immediate move returns a tiny time instead of 0, and the node is already on the point
    // before another frame runs.
    EXPECT_FLOAT_EQ(mover.MoveTo(start, true, false), 0.0001f);
    EXPECT_EQ(Player()->GetNode().Position(), start);
}

TEST_F(FighterTest, CrouchingGoesDownAQuarterAndStandsUpTwiceAsFast) {
    StartBattle();
    MoveComponentPlus& mover = PlayerMover();
    // The way down is still going on at 0.2 s and has ended by 0.27 s, exactly at -0.25. The way
    // up must be over within 0.14 s.
    mover.Couch(true);
    RunFor(0.2);
    EXPECT_TRUE(mover.m_isNeedCouch);
    EXPECT_GT(mover.m_couchY, -0.25f);
    RunFor(0.07);
    EXPECT_TRUE(mover.m_isCouch);
    EXPECT_FLOAT_EQ(mover.m_couchY, -0.25f);
    mover.Couch(false);
    RunFor(0.14);
    EXPECT_FALSE(mover.m_isCouch);
    EXPECT_FLOAT_EQ(mover.m_couchY, 0.0f);
}

TEST_F(FighterTest, TheManualTurnStopsAtAHundredAndTwentyDegrees) {
    StartBattle();
    RunFor(0.5);
    MoveComponentPlus& mover = PlayerMover();
    const float start = Heading(*Player());
    // The limit applies to the running total, not to a single drag: 150 is cut to 120, then 120 -
    // 300 = -180 is cut to -120. The node's heading has to follow the cut total.
    mover.ControlleRotateLeftRight(150.0f);
    EXPECT_FLOAT_EQ(mover.m_controlleLeftRightAngle, 120.0f);
    EXPECT_NEAR(Heading(*Player()) - start, 120.0f, 0.01f);
    mover.ControlleRotateLeftRight(-300.0f);
    EXPECT_FLOAT_EQ(mover.m_controlleLeftRightAngle, -120.0f);
    EXPECT_NEAR(Heading(*Player()) - start, -120.0f, 0.01f);
}

TEST_F(FighterTest, ATimedTurnRightIsQuickAndLeftGoesTheLongWay) {
    StartBattle();
    MoveComponentPlus& mover = PlayerMover();
    const Vector3 at = Player()->GetNode().Position();
    const Vector3 ahead = Player()->GetNode().Forward();
    const Vector3 right = Player()->GetNode().Right();
    // No frame runs between these calls, so each turn is planned from the same heading. The times
    // fit a turn to the right at 300 degrees a second: 90 degrees take 0.3 s, 180 behind take 0.6
    // s, and a target on the left is 270 degrees away, 0.9 s.
    mover.Face2Target(at + right, false, false);
    EXPECT_NEAR(mover.m_totalRotateTime, 0.3f, 1e-4f);
    mover.Face2Target(at - right, false, false);
    EXPECT_NEAR(mover.m_totalRotateTime, 0.9f, 1e-4f);
    mover.Face2Target(at + ahead, false, false);
    EXPECT_NEAR(mover.m_totalRotateTime, 0.0f, 1e-4f);
    mover.Face2Target(at - ahead, false, false);
    EXPECT_NEAR(mover.m_totalRotateTime, 0.6f, 1e-4f);
    // Facing at once cancels the running turn.
    mover.Face2Target(at + right, true, false);
    EXPECT_FALSE(mover.m_isNeedRotate);
}

TEST_F(FighterTest, VerticalAimDropsAStepThatWouldReachFortyEightDegrees) {
    StartBattle();
    PlayerControllerComponent& controller = *Controller();
    Battle().SetSensitive(50.0f);
    // Degrees of view per pixel of drag at sensitivity 50. Dividing a wanted angle by it gives the
    // drag in pixels, about 2.08 for 0.2 degrees.
    const float perPixel = 0.5f / 5.2f;
    controller.m_totalVerticalAngle = 47.9f;
    // 47.9 + 0.2 = 48.1 passes the limit, so the whole step is dropped and the angle is not
    // clamped to 48. The smaller step to 47.95 still goes through, and the lower side behaves the
    // same way.
    controller.Aim(engine::Vector2(0.0f, 0.2f / perPixel));
    EXPECT_FLOAT_EQ(controller.m_totalVerticalAngle, 47.9f);
    controller.Aim(engine::Vector2(0.0f, 0.05f / perPixel));
    EXPECT_NEAR(controller.m_totalVerticalAngle, 47.95f, 1e-4f);
    controller.m_totalVerticalAngle = -47.9f;
    controller.Aim(engine::Vector2(0.0f, -0.2f / perPixel));
    EXPECT_FLOAT_EQ(controller.m_totalVerticalAngle, -47.9f);
}

TEST_F(FighterTest, WhileThePlayerWalksOnlyVerticalDragsTurnTheView) {
    StartBattle();
    auto* runner = Player()->GetComponent<CmdComponent>();
    TimePoint walk;
    walk.actionType = ActionType::Move;
    walk.targetPos = Player()->GetNode().Position() + Vector3(0, 0, 6);
    runner->m_isFirstRun = false;
    runner->PushCmd(walk);
    runner->StartRunCmd();
    Frames(2);
    // The drag proves something only while the walk is running, hence an assert that stops the
    // test otherwise.
    ASSERT_TRUE(runner->IsPlaying());
    Battle().SetSensitive(50.0f);
    const float heading = Heading(*Player());
    // The 80 pixels sideways must leave the heading alone, while the 20 vertical pixels still
    // count: 20 * 0.5 / 5.2 is about 1.92 degrees.
    Controller()->Aim(engine::Vector2(80.0f, 20.0f));
    EXPECT_FLOAT_EQ(Heading(*Player()), heading);
    EXPECT_NEAR(Controller()->m_totalVerticalAngle, 20.0f * 0.5f / 5.2f, 1e-4f);
}

TEST_F(FighterTest, ADragThatNeverMeetsAnEnemyUsesNoAmmunition) {
    StartBattle();
    engine::Input& input = m_Engine.GetInput();
    input.QueuePointerDown(m_Finger);
    Frames(1);
    // Up into the sky, then along it.
    for (int i = 0; i < 60; ++i) {
        // Twenty steps of 10 pixels up, 200 in all, then forty of 3 pixels sideways. A frame after
        // each move makes the battle see a drag instead of one jump.
        m_Finger += engine::Vector2(i < 20 ? 0.0f : 3.0f, i < 20 ? 10.0f : 0.0f);
        input.QueuePointerMove(m_Finger);
        Frames(1);
    }
    // Without this check a full magazine of 12 could also mean that no trigger was ever pulled.
    EXPECT_TRUE(engine::Log::Contains("Shoot"));
    EXPECT_EQ(PlayerState().GetBulletNum(), 12);
}

TEST_F(FighterTest, BodyAndHeadShotsOfThePlayerAndAnEnemysShotOnThePlayer) {
    StartBattle();
    ListenToDamage();
    engine::SceneObject& enemy = WaitForEnemy();
    HealthComponent& health = *enemy.GetComponent<HealthComponent>();
    EntityStateComponent& state = *enemy.GetComponent<EntityStateComponent>();
    state.InitData(100, 30);
    // Player gun: damage 25, head 50.
    const Vector3 feet = enemy.GetNode().Position();
    // The height of the hit above the feet decides: 1.0 is the body, 1.5 the head. From 100 health
    // the body shot leaves 75 and the headshot 25.
    health.ResolveHit(*Player(), feet + Vector3(0, 1.0f, 0), 25, 50);
    health.ResolveHit(*Player(), feet + Vector3(0, 1.5f, 0), 25, 50);
    ASSERT_EQ(m_Damage.size(), 2u);
    EXPECT_FALSE(m_Damage[0].isHeadShot);
    EXPECT_TRUE(m_Damage[1].isHeadShot);
    EXPECT_EQ(m_Damage[1].damageBeforeHP, 75);
    EXPECT_EQ(m_Damage[1].damageLaterHP, 25);
    // An enemy's headshot on the player takes only the body damage.
    HealthComponent& player = *Player()->GetComponent<HealthComponent>();
    // The event still reports a headshot, but the player loses 5 and not 10, so 100 becomes 95.
    player.ResolveHit(enemy, Player()->GetNode().Position() + Vector3(0, 1.5f, 0), 5, 10);
    EXPECT_TRUE(m_Damage.back().isHeadShot);
    EXPECT_TRUE(m_Damage.back().isPlayer);
    EXPECT_EQ(PlayerState().GetHp(), 95);
}

TEST_F(FighterTest, AKilledEnemyGoesNegativeIgnoresFurtherHitsAndIsRemovedTwoSecondsLater) {
    StartBattle();
    ListenToDamage();
    engine::SceneObject& enemy = WaitForEnemy();
    const engine::Ref<engine::SceneObject> body(&enemy);
    enemy.GetComponent<EntityStateComponent>()->InitData(30, 30);
    const int before = Battle().GetEnemyNum();
    HealthComponent& health = *enemy.GetComponent<HealthComponent>();
    // Health is not stopped at zero: 30 - 50 = -20. The enemy count drops in the same call,
    // although the body stays for about two seconds, and the second hit must change neither
    // number.
    health.Hurt(false, 50);
    EXPECT_EQ(enemy.GetComponent<EntityStateComponent>()->GetHp(), -20);
    EXPECT_EQ(Battle().GetEnemyNum(), before - 1);
    health.Hurt(false, 50);
    EXPECT_EQ(enemy.GetComponent<EntityStateComponent>()->GetHp(), -20);
    EXPECT_EQ(Battle().GetEnemyNum(), before - 1);
    RunFor(1.9);
    EXPECT_TRUE(body);
    RunFor(0.2);
    EXPECT_FALSE(body);
}

TEST_F(FighterTest, RecoilNeverRaisesTheViewMoreThanTenDegreesAndSettlesBack) {
    StartBattle();
    PlayerControllerComponent& controller = *Controller();
    // No frame runs between the kicks, so the cap has to come from CameraUp itself and not from a
    // frame update.
    for (int i = 0; i < 100; ++i) controller.CameraUp();
    EXPECT_NEAR(controller.m_totalAngle, 10.2f, 1e-3f);
    // Settling is switched on by hand here, and the frames of the next 0.3 s must bring the angle
    // back to exactly 0.
    controller.m_allowCameraBack = true;
    RunFor(0.3);
    EXPECT_FLOAT_EQ(controller.m_totalAngle, 0.0f);
}

TEST_F(FighterTest, ADeadPlayersTriggerIsIgnoredAndTheLevelIsLostAfterTheBodyGoes) {
    StartBattle();
    RunFor(0.5);
    PlayerState().SetHp(1);
    Player()->GetComponent<HealthComponent>()->Hurt(false, 1);
    ShootComponent& gun = *Player()->GetComponent<ShootComponent>();
    // With the cooldown at zero, death is the reason left for the trigger to do nothing. The log
    // is cleared so that earlier shots cannot be mistaken for this one.
    gun.m_curFireCd = 0.0f;
    engine::Log::ClearMemory();
    gun.Shoot();
    EXPECT_FALSE(engine::Log::Contains("shoot============="));
    EXPECT_TRUE(Battle().GetMainCamera()->ActiveSelf());
    // The death itself does not decide the level. It is still open after 0.28 s and must be lost
    // within the next 0.1 s, when the body has gone.
    RunFor(0.28);
    EXPECT_FALSE(GameManager::Instance().LevelOver());
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().LevelOver(); }, 0.1));
    EXPECT_TRUE(engine::Log::Contains("faile faile faile"));
}

TEST_F(FighterTest, ThePlayerDyingWithTheLastEnemyStillWins) {
    // One wave of one enemy.
    WriteTables(
        "[1]\nID=\"1\"\nLevelID=\"10001\"\nRound=1\nOrder=1\nActorID=\"player\"\nPathID=1\n"
        "[2]\nID=\"2\"\nLevelID=\"10001\"\nRound=1\nOrder=1\nActorID=\"1001\"\nPathID=22\n");
    // StartBattle comes after WriteTables, so that the battle is built from these two rows.
    StartBattle();
    engine::SceneObject& enemy = WaitForEnemy();
    enemy.GetComponent<HealthComponent>()->Hurt(false, 1000);
    // The enemy's body stays 2 s, the player's only 0.3 s: the player must die close to the end.
    RunFor(1.8);
    // The enemy's body goes about 2.0 s after its death and the player's would go at 1.8 + 0.3 =
    // 2.1 s. The win therefore falls first, while the player is already dead.
    Player()->GetComponent<HealthComponent>()->Hurt(false, 1000);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().LevelOver(); }, 1.0));
    EXPECT_TRUE(engine::Log::Contains("win win win"));
    EXPECT_TRUE(GameManager::Instance().m_OverArgs.isWin);
}

TEST_F(FighterTest, AWaveOfPlayerRowsOnlyEndsWhenTheWalkEnds) {
    WriteTables(
        "[1]\nID=\"1\"\nLevelID=\"10001\"\nRound=1\nOrder=1\nActorID=\"player\"\nPathID=1\n"
        "[2]\nID=\"2\"\nLevelID=\"10001\"\nRound=2\nOrder=1\nActorID=\"player\"\nPathID=2\n");
    StartBattle();
    ASSERT_TRUE(RunUntil([this] { return Timeline().RoundIndex() == 2; }, 1.0));
    // Path 2 is 3 units at speed 3.
    EXPECT_TRUE(Player()->GetComponent<CmdComponent>()->IsPlaying());
    // The walk lasts 3 / 3 = 1 s, and 1.3 s leaves some slack. The level counts as won even though
    // nobody was killed.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().LevelOver(); }, 1.3));
    EXPECT_TRUE(GameManager::Instance().m_OverArgs.isWin);
    EXPECT_EQ(GameManager::Instance().allKillNum, 0);
}

TEST_F(FighterTest, EnemiesHitThePlayerOnlyWithEveryThirdShotThatMeetsSomething) {
    StartBattle();
    engine::SceneObject& enemy = WaitForEnemy();
    ShootComponent& gun = *enemy.GetComponent<ShootComponent>();
    // The enemy is turned at once so that its shots meet the player, since only shots that meet
    // something count towards the third.
    enemy.GetComponent<MoveComponentPlus>()->Face2Target(Player()->GetNode().Position(), true, false);
    const int before = PlayerState().GetHp();
    int hits = 0;
    for (int shot = 1; shot <= 6; ++shot) {
        // Clearing the cooldown lets all six shots go off without any time passing in between.
        gun.m_curFireCd = 0.0f;
        gun.Shoot();
        // A hit costs 5, so health below the level of the hits counted so far means one more. By
        // integer division shots 1 and 2 give 0 hits, 3 to 5 give 1, and 6 gives 2.
        if (PlayerState().GetHp() < before - hits * 5) ++hits;
        EXPECT_EQ(hits, shot / 3) << shot;
    }
}

}  // namespace
}  // namespace armory::test

namespace armory::test {
namespace {

TEST_F(FighterTest, AReloadWhileReloadingIsIgnoredAndAHandgunRefillsAfterItsSounds) {
    StartBattle();
    EntityStateComponent& state = *Player()->GetComponent<EntityStateComponent>();
    ShootComponent& gun = *Player()->GetComponent<ShootComponent>();
    int reloads = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("ReloadListener");
    Dispatcher::getInstance().AddObserver(listener, "Reloading", [&reloads](EventRecord*) { ++reloads; });
    state.SetBulletNum(0);
    gun.ReloadGun();
    RunFor(1.0);
    // This call comes 1 s into the first reload. If it started the reload anew, the refill would
    // slip by a second and miss the window between 2.25 s and 2.35 s.
    gun.ReloadGun();
    EXPECT_EQ(reloads, 1);
    RunFor(1.25);
    EXPECT_EQ(state.GetBulletNum(), 0);
    RunFor(0.1);
    EXPECT_EQ(state.GetBulletNum(), 12);
    EXPECT_FALSE(gun.m_isReloading);
}

TEST_F(FighterTest, OneAutomaticTriggerRunsHoweverManyDragStepsArrive) {
    StartBattle();
    PlayerControllerComponent& controller = *Controller();
    // Ten drag steps of zero length arrive before any frame runs, so each one after the first
    // meets a trigger routine that has already been started.
    for (int i = 0; i < 10; ++i) controller.Aim(engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(controller.AutoTriggerRunning());
    engine::Log::ClearMemory();
    Frames(2);
    // The one routine has ended (its aim rests on no enemy), so no pile of pulls is left.
    EXPECT_FALSE(controller.AutoTriggerRunning());
    EXPECT_FALSE(engine::Log::Contains("Shoot"));
}

}  // namespace
}  // namespace armory::test
