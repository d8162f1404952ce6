#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "game/core/Decimal.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/SingletonMono.h"

namespace armory {

class GameView;
class IdleWeaponView;

// What lives across scene switches for one run of the app: the stamina countdown, the moment and
// gold rate at which a level started (so the board's earnings during the battle are paid on the
// way home), the running battle's statistics, the rewards of a level, and the flags and
// cool-downs the board, the result screen and the reward windows share. None of it is stored.
// The battle reports to it and it passes the reports on to the battle HUD as broadcasts.
class GameManager : public SingletonMono<GameManager> {
public:
    static constexpr const char* kTypeName = "GameManager";
    static constexpr const char* kHomeScene = "MainMenu";
    static constexpr const char* kBattleScene = "BattleScene";
    static constexpr const char* kOfflineTimeKey = "OFF_LINE_TIME";
    static constexpr float kReportSeconds = 60.0f;
    // A first win pays 150 diamonds; clearing this level unlocks the safe box, and first wins
    // from the level after it fill it.
    static constexpr int kFirstWinDiamonds = 150;
    static constexpr int kSafeBoxLevel = 10008;

    // The board has a free slot; false while there is no board.
    bool CanBuyWeapon() const;
    int GetCurrentLevelID() const;
    // The level's trial gun while a trial runs, otherwise the battle gun.
    int GetCurrentWeaponID() const;
    std::string GetCurrentWeaponName() const;
    int GetCurrentWeaponMagazine() const;

    // The battle HUD's crosshair; none without a HUD.
    engine::SceneObject* GetAimPoint() const;

    // Reports of the battle.
    void GameStart(GameStartArgs& args);
    // The first report of a level is its enemy total.
    void UpdateEnemyNum(int num);
    // Shows the player's cartridges in the HUD's counter, when there is a HUD.
    void UpdateBullet(int num);
    void Reloading();
    void Damage(DamageArgs& damageArgs);
    // A hit of the player's gun; the screen does not shake.
    void Shake() {}
    // Ends the level, once per level: grants the rewards and sends "GameOverShowView" with them.
    void GameOver(bool isWin);
    // The player left the level from the settings page: it can no longer be decided.
    void AbandonLevel() { m_LevelOver = true; }
    // The battle scene woke: a new attempt starts with clean statistics and may end once.
    void ResetBattleStatistics();
    bool LevelOver() const { return m_LevelOver; }

    // Just before a level is loaded: resets the battle statistics and notes the start time.
    void LoadPlayScene();
    // Pays what the board earned since the level started and goes home.
    void LoadMainScene();

    void StartClacStaminaTime();
    // Stops the countdown only once stamina is back at the cap.
    void StopClacStaminaTime();

    // This run's offline earnings are paid: from now on "OFF_LINE_TIME" follows the clock, so a
    // crash or a force-stop neither pays the session again nor offers the amount twice.
    void OfflineEarningsSettled();

    void SetIdleWeapon(IdleWeaponView* view);
    // "Report" once the home scene has allowed it.
    void Report();

    // The board; set by the board itself.
    engine::Ref<IdleWeaponView> m_IdleWeaponView;
    // The battle HUD; set by the HUD itself.
    engine::Ref<GameView> m_GameView;
    // The board's gold per second, kept current by the board.
    Decimal glod_second;
    // When the last level was started; none before the first one.
    std::optional<engine::DateTime> loadPlaySceneTime;

    // Stamina countdown.
    float timer = 0.0f;
    int m_RecoverTime = 0;
    bool Clacing = false;
    // Sent with every "UI_RecoverStamina": seconds until the next stamina point.
    Dispatcher::Param m_Param;

    // The running battle.
    int allKillNum = 0;
    int killNum = 0;
    int headShot = 0;
    // Whole seconds of game time at which the battle scene woke.
    int time = 0;
    float playOnceTimer = 0.0f;
    bool isTry = false;

    // Gun trial offers of the result screen.
    float lastTryWeaponTime = 0.0f;
    float showTryWeaponCD = 0.0f;
    // Merge-upgrade offers: merges counted, merges needed, last offer and its cool-down.
    int hechengTime = 0;
    int hechengNum = 2;
    float lastHeChengTime = 0.0f;
    float heChengTimeCD = 60.0f;
    // Reminder window: when it last closed and which offer comes next.
    float showReminderTime = 0.0f;
    int showSpeedOrBox = 0;

    bool m_AddHomePage = true;
    bool m_CanReport = false;
    bool m_ShowCoinAni = false;
    bool m_ShowAppRate = false;
    bool idleShowRewardRed = true;
    bool showOfflineWindow = true;
    bool IOSClearSomeIAP = true;
    // The player has been told that an unreadable save was set aside; once a run.
    bool m_ToldOfFreshSave = false;

    // The last level's result, kept alive for the views that hold on to it.
    OverArgs m_OverArgs;

    bool m_OfflineSettled = false;
    bool m_InBackground = false;
    // The second last written under "OFF_LINE_TIME" (it is stored to the second).
    engine::DateTime m_OfflineTimeStored;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void RewardFirstWin();
    bool m_LevelOver = false;
    void StoreOfflineTime();
    // Once settled and in the foreground, the stamp moves on at every new wall-clock second.
    void KeepOfflineTimeCurrent();
    // Back in the foreground: the stamina points earned while away.
    void CatchUpStamina();
    engine::Routine ReportEveryMinute();
};

}  // namespace armory
