/*
 * Lets the player decide a level with two buttons and shows the outcome. A click calls
 * GameManager::GameOver, which settles the rewards and broadcasts the result; the observer
 * registered in OnAwake receives it and swaps the buttons for the result line and the way home.
 * Waking also sets GameManager's time, which GameOver subtracts to get the length of the level.
 */
#include "game/flow/BattlePlaceholderScene.h"

#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/ExtendTool.h"
#include "game/flow/GameManager.h"

namespace armory {

namespace {
// Must match the name that GameManager::GameOver sends, or the result never appears.
constexpr const char* kGameOverShowView = "GameOverShowView";
}

void BattlePlaceholderScene::OnAwake() {
    SceneCtr::OnAwake();
    // The level's clock starts when the battle scene wakes.
    GameManager::Instance().time = static_cast<int>(engine::Time::TimeSinceStart());
    Dispatcher::getInstance().AddObserver(GetSceneObject(), kGameOverShowView,
                                          [this](EventRecord* record) { OnGameOverShowView(record); });
}

void BattlePlaceholderScene::Start() {
    if (btnWin) btnWin->OnClick().AddListener([] { GameManager::Instance().GameOver(true); });
    if (btnDef) btnDef->OnClick().AddListener([] { GameManager::Instance().GameOver(false); });
    // The way home and the result line are laid out hidden until the level is over.
    if (btnHome) btnHome->OnClick().AddListener([] { GameManager::Instance().LoadMainScene(); });
}

void BattlePlaceholderScene::OnGameOverShowView(EventRecord* record) {
    // A null record or one of another type gives null here and is ignored.
    const auto* over = dynamic_cast<const OverArgs*>(record);
    if (!over) return;
    // One result per level: the level is over once it is announced.
    if (btnWin) btnWin->GetSceneObject().SetActive(false);
    if (btnDef) btnDef->GetSceneObject().SetActive(false);
    if (btnHome) btnHome->GetSceneObject().SetActive(true);
    if (txtResult) {
        std::string line = "Level " + std::to_string(over->levelID) + (over->isWin ? " won" : " lost");
        // Gold is paid only for the first win of a level, so a replayed win shows no amount.
        if (over->isWin && !over->isPassed)
            line += ": +" + ExtendTool::GetFormatCoin(over->gold, 1) + " gold";
        txtResult->SetText(line);
        txtResult->GetSceneObject().SetActive(true);
    }
}

void BattlePlaceholderScene::OnDestroy() {
    // The observer captures this, so it must be gone before the component is.
    Dispatcher::getInstance().RemoveObserver(GetSceneObject(), kGameOverShowView);
}

ARMORY_COMPONENT(BattlePlaceholderScene) {
    fields.Include<SceneCtr>();
    fields.Add("btnWin", &BattlePlaceholderScene::btnWin);
    fields.Add("btnDef", &BattlePlaceholderScene::btnDef);
    fields.Add("btnHome", &BattlePlaceholderScene::btnHome);
    fields.Add("txtResult", &BattlePlaceholderScene::txtResult);
}

}  // namespace armory
