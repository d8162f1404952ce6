#include "game/battle/GameScene.h"

#include <any>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/ads/sdk/FullScreenAdOverlay.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameView.h"
#include "game/battle/ScreenTouch.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/PoolManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilTools.h"
#include "game/flow/GameManager.h"
#include "game/model/SetModel.h"
#include "game/model/UserModel.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIMgr.h"

namespace armory {

namespace {
bool s_DevButtons = false;
constexpr const char* kGameStart = "GameStart";
constexpr const char* kGameOverShowView = "GameOverShowView";
constexpr int kLevelStarted = 1;
constexpr int kLevelWon = 2;
constexpr int kLevelLost = 3;
}  // namespace

void GameScene::SetDevButtons(bool shown) {
    s_DevButtons = shown;
}

void GameScene::SendPlayLevel(std::int64_t startTime, std::int64_t endTime, int seconds, int levelType) {
    LevelArgs args;
    args.levelid = m_Levelid;
    args.startTime = startTime;
    args.endTime = endTime;
    args.uesTime = seconds;
    args.levelType = levelType;
    Dispatcher::getInstance().Notify(EventName::PlayLevel, &args);
}

void GameScene::OnAwake() {
    SceneCtr::OnAwake();
    UIMgr::Instance().m_Second = m_Second;
    GameManager& game = GameManager::Instance();
    game.ResetBattleStatistics();
    m_Levelid = game.GetCurrentLevelID();
    m_StartTime = UtilTools::GetTimestamp();
    SendPlayLevel(m_StartTime, 0, 0, kLevelStarted);
    // The buttons that decide a level at once are for development: with them a player could
    // be paid twice for one attempt.
    for (engine::Button* button : {btnWin.Get(), btnDef.Get()})
        if (button) button->GetSceneObject().SetActive(s_DevButtons);
    if (s_DevButtons) {
        if (btnWin) btnWin->OnClick().AddListener([] { GameManager::Instance().GameOver(true); });
        if (btnDef) btnDef->OnClick().AddListener([] { GameManager::Instance().GameOver(false); });
    }
    PoolManager::Instance().InitAllPool();
    UserModel::Instance().GameTimes += 1;
    SoundManager::Instance().StopAllAudio();
    Dispatcher& events = Dispatcher::getInstance();
    events.AddObserver(GetSceneObject(), kGameOverShowView,
                       [this](EventRecord* record) { OnGameOverShowView(record); });
    events.AddObserver(GetSceneObject(), kGameStart, [this](EventRecord* record) { OnGameStart(record); });
    game.time = static_cast<int>(engine::Time::TimeSinceStart());
}

void GameScene::Start() {
    SoundManager::Instance().StopBGM();
}

void GameScene::Update() {
    HoldWhileAdCovers();
}

void GameScene::HoldWhileAdCovers() {
    // An ad that comes up mid-fight (the app-open ad on a return to the app) would otherwise
    // leave the player shot at by enemies they cannot see or answer. Once the level is decided
    // nothing is at stake, and the result screen's ads leave the clock alone.
    const bool covered = FullScreenAdOverlay::Current() && !GameManager::Instance().LevelOver();
    if (covered == m_HeldForAd) return;
    m_HeldForAd = covered;
    engine::Time::SetTimeScale(covered ? 0.0f : 1.0f);
}

void GameScene::OnDestroy() {
    if (m_HeldForAd) engine::Time::SetTimeScale(1.0f);
    Dispatcher& events = Dispatcher::getInstance();
    events.RemoveObserver(GetSceneObject(), kGameOverShowView);
    events.RemoveObserver(GetSceneObject(), kGameStart);
}

void GameScene::OnGameStart(EventRecord* record) {
    auto* args = dynamic_cast<GameStartArgs*>(record);
    if (!args) return;
    if (BattleManager* battle = BattleManager::GetInstance())
        battle->SetSensitive(static_cast<float>(SetModel::Instance().Sensitivity()));
    args->m_Canvas = m_Canvas;
    useTime = engine::Time::TimeSinceStart();
    UIMgr& views = UIMgr::Instance();
    if (UIBase* hud = views.LoadUIByName(kGameView, views.m_UIActive.Get(), false))
        hud->Show(std::any(*args));
}

void GameScene::OnGameOverShowView(EventRecord* record) {
    const auto* over = dynamic_cast<const OverArgs*>(record);
    if (!over) return;
    m_OverArgs = *over;
    useTime = engine::Time::TimeSinceStart() - useTime;
    SendPlayLevel(m_StartTime, UtilTools::GetTimestamp(), static_cast<int>(useTime),
                  m_OverArgs.isWin ? kLevelWon : kLevelLost);
    // The HUD goes first, so the view stack pops the right entry when the result screen closes.
    if (GameView* hud = GameManager::Instance().m_GameView.Get()) hud->Close();
    // Presses on the result screen are not aiming.
    if (m_screenTouch) m_screenTouch->m_graphicRaycaster = Over_Canvas;
    if (UIBase* result = UIMgr::Instance().LoadUIByName(kOverView, Over_Canvas.Get(), true))
        result->Show(std::any(m_OverArgs));
}

ARMORY_COMPONENT(GameScene) {
    fields.Include<SceneCtr>();
    fields.Add("btnWin", &GameScene::btnWin);
    fields.Add("btnDef", &GameScene::btnDef);
    fields.Add("Over_Canvas", &GameScene::Over_Canvas);
    fields.Add("m_Second", &GameScene::m_Second);
    fields.Add("allGuns", &GameScene::allGuns);
    fields.Add("m_screenTouch", &GameScene::m_screenTouch);
}

}  // namespace armory
