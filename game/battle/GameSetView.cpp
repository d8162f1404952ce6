#include "game/battle/GameSetView.h"

#include <any>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleManager.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/SetModel.h"

namespace armory {

namespace {
constexpr const char* kClickSound = "ui_button";
constexpr const char* kGameOverShowView = "GameOverShowView";
}  // namespace

void GameSetView::OnAwake() {
    SetView::OnAwake();
    if (btnHome)
        RegBtnClick(*btnHome, [this](engine::Node& node) {
            PlayBtnClickSound(kClickSound);
            ClickScaleAni(node, [this] { OnbtnHomeClick(); });
        });
    if (btnReplay)
        RegBtnClick(*btnReplay, [this](engine::Node& node) {
            PlayBtnClickSound(kClickSound);
            ClickScaleAni(node, [this] { OnbtnReplayClick(); });
        });
    // The result screen takes over once the level is decided.
    Dispatcher::getInstance().AddObserver(GetSceneObject(), kGameOverShowView,
                                          [this](EventRecord*) { Close(); });
}

void GameSetView::BeforOnDestroy() {
    SetView::BeforOnDestroy();
    Dispatcher::getInstance().RemoveObserver(GetSceneObject(), kGameOverShowView);
}

void GameSetView::ApplySensitivity() {
    if (BattleManager* battle = BattleManager::GetInstance())
        battle->SetSensitive(static_cast<float>(SetModel::Instance().Sensitivity()));
}

void GameSetView::OnbtnHomeClick() {
    // The level goes on until the scene is gone; a win or loss meanwhile would pay or count.
    GameManager& game = GameManager::Instance();
    game.AbandonLevel();
    game.LoadMainScene();
}

void GameSetView::OnbtnReplayClick() {
    if (!PlayerModel::Instance().GetStamina(Const::Default_OnceGameStamina)) {
        OpenUI("StaminaView");
        return;
    }
    GameManager& game = GameManager::Instance();
    game.LoadPlayScene();
    // Until the replay's scene wakes the level goes on, and must not be decided.
    game.AbandonLevel();
    if (UIBase* loading = OpenUI("Loading"))
        loading->Show(std::any(engine::Engine::Current().Scenes().ActiveSceneName()));
}

ARMORY_COMPONENT(GameSetView) {
    fields.Include<SetView>();
    fields.Add("btnHome", &GameSetView::btnHome);
    fields.Add("btnReplay", &GameSetView::btnReplay);
}

}  // namespace armory
