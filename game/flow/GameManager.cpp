/*
 * Carries a run between board, battle and result. LoadPlayScene clears the battle counters and
 * notes the departure, the battle's reports go out as Dispatcher broadcasts, GameOver settles the
 * attempt once, and LoadMainScene turns the time away into gold before it loads the home scene.
 * Alongside, Update counts down to the next stamina point and keeps the offline stamp current,
 * while focus changes save and restore that countdown. A routine begun in Start sends the periodic
 * report.
 */
#include "game/flow/GameManager.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/GameView.h"
#include "game/config/Const.h"
#include "game/core/EventName.h"
#include "game/idle/IdleWeaponView.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/PrefsStore.h"
#include "game/model/TaskModel.h"
#include "game/model/UserModel.h"
#include "game/model/WeaponModel.h"

namespace armory {

namespace {

engine::DateTime Now() {
    return engine::WallClock::Main().Now();
}

// The share of head shots as the result screen shows it: tenths of a percent cut, "66.6%".
std::string HeadShotShare(int headShots, int enemies) {
    if (enemies <= 0) return "0%";
    const float perMille = static_cast<float>(headShots) / static_cast<float>(enemies) * 1000.0f;
    const float percent = static_cast<float>(static_cast<int>(perMille)) * 0.1f;
    char buffer[32];
    // to_chars writes no terminator, so the end pointer bounds the string. It gives the shortest
    // form: 1 of 2 becomes "50%", without decimals.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, percent);
    return std::string(buffer, written.ptr) + "%";
}

void SendLogin(LoginType type, std::string str = {}) {
    // The arguments live on this stack frame, so an observer must not keep the pointer.
    LoginArgs args;
    args.loginType = type;
    args.str = std::move(str);
    Dispatcher::getInstance().Notify(EventName::LOGIN, &args);
}

}  // namespace

bool GameManager::CanBuyWeapon() const {
    const IdleWeaponView* board = m_IdleWeaponView.Get();
    return board && board->CanBuyWeapon();
}

int GameManager::GetCurrentLevelID() const {
    return LevelModel::Instance().CurrentLevel().ID();
}

int GameManager::GetCurrentWeaponID() const {
    if (isTry) return LevelModel::Instance().CurrentLevel().TryUseWeaponID();
    return WeaponModel::Instance().CurrentWeapon().ID();
}

std::string GameManager::GetCurrentWeaponName() const {
    return WeaponModel::Instance().GetWeaponById(GetCurrentWeaponID()).WeaponName();
}

int GameManager::GetCurrentWeaponMagazine() const {
    return WeaponModel::Instance().GetWeaponById(GetCurrentWeaponID()).Magazine();
}

engine::SceneObject* GameManager::GetAimPoint() const {
    const GameView* hud = m_GameView.Get();
    return hud ? hud->m_AimPoint.Get() : nullptr;
}

void GameManager::UpdateBullet(int num) {
    if (GameView* hud = m_GameView.Get()) hud->ShowBullet(num);
}

void GameManager::ResetBattleStatistics() {
    allKillNum = killNum = headShot = 0;
    m_LevelOver = false;
}

void GameManager::GameStart(GameStartArgs& args) {
    Dispatcher::getInstance().Notify("GameStart", &args);
}

void GameManager::UpdateEnemyNum(int num) {
    // Relies on the counter having been reset to 0. A total left from the previous level would
    // distort the remaining enemies and the head shot share in GameOver.
    if (allKillNum == 0) allKillNum = num;
    Dispatcher::Param param;
    param.intValue = num;
    Dispatcher::getInstance().Notify("UpdateEnemyNum", &param);
}

void GameManager::Reloading() {
    Dispatcher::getInstance().Notify("Reloading");
}

void GameManager::Damage(DamageArgs& damageArgs) {
    Dispatcher::getInstance().Notify("HPChange", &damageArgs);
    UserModel& user = UserModel::Instance();
    // First blood is the first enemy the player kills; enemies also hit one another.
    const engine::SceneObject* attacker = damageArgs.attackGo.Get();
    // Damage without an attacker object counts as the player's.
    const bool byPlayer = !attacker || attacker->CompareTag(kTagPlayer);
    if (!damageArgs.isPlayer && byPlayer && damageArgs.damageLaterHP <= 0 && user.FirstBoold()) {
        // Cleared before the event goes out, so damage caused by an observer cannot send it a
        // second time.
        user.SetFirstBoold(false);
        SendLogin(LoginType::FirstBoold);
    }
}

void GameManager::GameOver(bool isWin) {
    // A second decision for the same attempt would pay again and complete the next level.
    if (m_LevelOver) return;
    // Set before any event is sent, so a call from an observer also stops at the check above.
    m_LevelOver = true;
    isTry = false;
    // Starts from defaults, so the rewards of the previous level do not show up in this result.
    m_OverArgs = OverArgs{};
    OverArgs& args = m_OverArgs;
    // Read before the rewards, because RewardFirstWin moves the current level on.
    args.levelID = GetCurrentLevelID();
    args.isWin = isWin;
    args.timer = static_cast<int>(engine::Time::TimeSinceStart()) - time;
    args.killNum = killNum;
    args.shenyuNum = allKillNum - killNum;
    args.headShot = HeadShotShare(headShot, allKillNum);

    TaskModel& tasks = TaskModel::Instance();
    tasks.Kill(killNum);
    tasks.HeadShoot(headShot);

    LevelModel& levels = LevelModel::Instance();
    UserModel& user = UserModel::Instance();
    if (isWin) {
        tasks.VictoryOnce();
        levels.loseNum = 0;
        if (user.FirstPassLevel()) {
            SendLogin(LoginType::FirstPassLevel);
            user.SetFirstPassLevel(false);
        }
        // This is the state before this win; RewardFirstWin marks the level complete only
        // afterwards, so a replay pays nothing.
        args.isPassed = levels.CurrentLevel().Complete();
        if (!args.isPassed) RewardFirstWin();
    } else {
        // The level keeps its own count of losses, while the one on LevelModel is a streak that a
        // win sets back to 0.
        levels.CurrentLevel().loseNum += 1;
        levels.loseNum += 1;
        if (user.DefeatedLevel()) {
            SendLogin(LoginType::FirstDefeatedLevel, std::to_string(args.levelID));
            user.SetDefeatedLevel(false);
        }
    }
    // Sent last, when the rewards are filled in. The arguments are a member, so they remain valid
    // until the next GameOver overwrites them.
    Dispatcher::getInstance().Notify("GameOverShowView", &args);
}

void GameManager::RewardFirstWin() {
    OverArgs& args = m_OverArgs;
    PlayerModel& player = PlayerModel::Instance();
    Safebox& box = player.Safebox();
    args.diamond = kFirstWinDiamonds;
    // A tenth of the weapon price: a BuyGold of 5000 pays 500.
    args.gold = WeaponModel::Instance().BuyGold() / 10;

    const auto unlockBox = [&box] {
        box.SetLocked(false);
        box.SetSafeBoxTYPE(1);
        box.SetDiamond(Safebox::kStartDiamond);
    };
    // Winning level 10008 only opens the box, and the result still shows 150 diamonds. From 10009
    // on, the result shows what the box holds before and after the win.
    if (args.levelID == kSafeBoxLevel && box.Locked()) {
        unlockBox();
        SafeBoxLogArgs log;
        log.type = 1;
        log.state = 1;
        log.diamondNum = 0;
        Dispatcher::getInstance().Notify(EventName::SafeBoxLog, &log);
    }
    if (args.levelID > kSafeBoxLevel) {
        args.diamondBefore = box.Diamond();
        if (box.Locked())
            unlockBox();
        else
            box.SaveDiamond();
        args.diamond = box.Diamond();
        // Compares the content before this win, so the win that fills the box does not yet report
        // it as full.
        args.isMax = args.diamondBefore >= box.MaxNum();
    }

    LevelModel& levels = LevelModel::Instance();
    // Must come before GotoNextLevel, after which CurrentLevel is a different level.
    levels.CurrentLevel().SetComplete(true);
    levels.GotoNextLevel();
    player.AddGold(args.gold);
}

void GameManager::LoadPlayScene() {
    isTry = false;
    m_ShowCoinAni = false;
    allKillNum = killNum = headShot = time = 0;
    m_LevelOver = false;
    StartClacStaminaTime();
    // A replay from the battle keeps the start of the first attempt, so the board's gold of
    // the abandoned one is still paid on the way home.
    if (!loadPlaySceneTime || engine::Engine::Current().Scenes().ActiveSceneName() != kBattleScene)
        loadPlaySceneTime = Now();
    Report();
}

void GameManager::LoadMainScene() {
    isTry = false;
    PlayerModel& player = PlayerModel::Instance();
    // A clock set back during the battle pays nothing rather than taking gold away.
    const double away = loadPlaySceneTime ? Now().SecondsSince(*loadPlaySceneTime) : 0.0;
    const std::int64_t seconds = away > 0.0 ? static_cast<std::int64_t>(away) : 0;
    const std::int64_t boost = player.AcceleratedTime();
    const Decimal rate = glod_second;
    const Decimal factor = player.AcceleratedRewardNun();
    Decimal gold;
    // The boost covers the first seconds away and the rest is paid at the plain rate. With 100 s
    // away, 30 s of boost, rate 5 and factor 2, the gold is 30 * 5 * 2 + 70 * 5 = 650. With 130 s
    // of boost it is 1000, and 30 s remain for later.
    if (boost > seconds) {
        gold = Decimal(seconds) * rate * factor;
        player.SetAcceleratedTime(static_cast<int>(boost - seconds));
    } else {
        gold = Decimal(boost) * rate * factor + Decimal(seconds - boost) * rate;
        player.SetAcceleratedTime(0);
        player.SetAcceleratedRewardNun(1);
    }
    engine::Log::Info("LoadMainScene away {} s, boost {} s, rate {}/s, gold {}", seconds, boost,
                      rate.ToString(), gold.ToString());
    player.AddGold(gold);
    engine::Engine::Current().Scenes().LoadScene(kHomeScene);
    engine::Log::Error(kHomeScene);
}

void GameManager::StartClacStaminaTime() {
    const PlayerModel& player = PlayerModel::Instance();
    // Without a recovery time there is nothing to count down.
    if (player.Stamina() >= Const::Default_RevertStamina || Clacing || player.RecoverTime <= 0) return;
    timer = 0.0f;
    Clacing = true;
    // Compensation is the part of the current point already served: a RecoverTime of 300 and a
    // Compensation of 120 leave 180 seconds.
    m_RecoverTime = player.RecoverTime - player.Compensation;
}

void GameManager::StopClacStaminaTime() {
    if (PlayerModel::Instance().Stamina() < Const::Default_RevertStamina) return;
    Clacing = false;
    Dispatcher::getInstance().Notify(EventName::UI_RecoverStamina, &m_Param);
}

void GameManager::Update() {
    KeepOfflineTimeCurrent();
    if (!Clacing) return;
    // Refills from pages and rewards can reach the cap between two ticks.
    if (PlayerModel::Instance().Stamina() >= Const::Default_RevertStamina) {
        StopClacStaminaTime();
        return;
    }
    timer += engine::Time::DeltaTime();
    // One second per frame at most, however long the frame.
    if (timer < 1.0f) return;
    // Subtracting rather than zeroing keeps the fraction: 1.25 leaves 0.25 towards the next
    // second.
    timer -= 1.0f;
    m_RecoverTime -= 1;
    m_Param.intValue = m_RecoverTime;
    Dispatcher::getInstance().Notify(EventName::UI_RecoverStamina, &m_Param);
    if (m_RecoverTime > 0) return;
    PlayerModel& player = PlayerModel::Instance();
    player.AddStamina(1);
    // The compensation belonged to the point just granted; the next one takes the full time.
    player.Compensation = 0;
    player.SetStartTime(Now());
    m_RecoverTime = player.RecoverTime;
    // Returns without effect while stamina is below the cap, so the countdown simply runs on.
    StopClacStaminaTime();
}

void GameManager::SetIdleWeapon(IdleWeaponView* view) {
    m_IdleWeaponView = view;
}

void GameManager::Report() {
    if (m_CanReport) Dispatcher::getInstance().Notify(EventName::Report);
}

void GameManager::Start() {
    StartRoutine(ReportEveryMinute());
}

engine::Routine GameManager::ReportEveryMinute() {
    for (;;) {
        // The wait comes first, so the first periodic report follows a full interval after Start.
        co_await engine::Wait::Seconds(kReportSeconds);
        Report();
    }
}

void GameManager::StoreOfflineTime() {
    // Cut to the second so that KeepOfflineTimeCurrent finds it equal until the next one and
    // writes once a second, not once a frame.
    m_OfflineTimeStored = Now().TruncatedToSecond();
    PrefsStore::SetDateTime(kOfflineTimeKey, m_OfflineTimeStored);
}

void GameManager::KeepOfflineTimeCurrent() {
    // Testing for a difference rather than for a later time makes the stamp follow a clock that is
    // set back as well.
    if (m_OfflineSettled && !m_InBackground && Now().TruncatedToSecond() != m_OfflineTimeStored)
        StoreOfflineTime();
}

void GameManager::OfflineEarningsSettled() {
    m_OfflineSettled = true;
    StoreOfflineTime();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    // While this is set the stamp stands still, so it keeps the moment the player left. For the
    // stamina, a RecoverTime of 300 with 180 left stores a start time 120 seconds ago.
    m_InBackground = !hasFocus;
    if (hasFocus) {
        CatchUpStamina();
        return;
    }
    // The running point's progress goes into the stored start time, so the time away (or a
    // relaunch) counts on from where the countdown stood.
    if (Clacing)
        PlayerModel::Instance().SetStartTime(
            Now().AddSeconds(-static_cast<double>(PlayerModel::Instance().RecoverTime - m_RecoverTime)));
    StoreOfflineTime();
    Report();
}

void GameManager::CatchUpStamina() {
    // The frames stood still while away: the points earned meanwhile come from the clock, and the
    // countdown starts again from what is left of the current point.
    if (!Clacing) return;
    PlayerModel::Instance().SetRecoverTime();
    // StartClacStaminaTime refuses to start while this is set, so the old countdown would
    // otherwise carry on.
    Clacing = false;
    StartClacStaminaTime();
    m_Param.intValue = m_RecoverTime;
    Dispatcher::getInstance().Notify(EventName::UI_RecoverStamina, &m_Param);
}

void GameManager::OnApplicationQuit() {
    Report();
    StoreOfflineTime();
}

}  // namespace armory
