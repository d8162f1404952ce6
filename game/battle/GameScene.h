#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/EventArgs.h"
#include "game/flow/SceneCtr.h"

namespace engine {
class Button;
}

namespace armory {

class EventRecord;
class ScreenTouch;

// The battle scene's controller: it reports the level's start and end to analytics, opens the
// HUD when the game starts and the result screen when the outcome is announced. Without a
// result screen the game goes home on its own a little after the level is decided.
class GameScene : public SceneCtr {
public:
    static constexpr const char* kGameView = "GameView";
    static constexpr const char* kOverView = "OverView";
    static constexpr float kHomeWithoutResultSeconds = 2.0f;

    void Start() override;
    void OnDestroy() override;

    // Runs started for development show the buttons that end a level at once.
    static void SetDevButtons(bool shown);

    engine::Ref<engine::Button> btnWin;
    engine::Ref<engine::Button> btnDef;
    engine::Ref<engine::SceneObject> Over_Canvas;
    std::vector<SpriteRef> allGuns;
    // The touch reader of the scene, told where the result screen's UI is.
    engine::Ref<ScreenTouch> m_screenTouch;

    float useTime = 0.0f;
    std::int64_t m_StartTime = 0;
    int m_Levelid = 0;
    OverArgs m_OverArgs;

protected:
    ARMORY_COMPONENT_ACCESS(GameScene);
    void OnAwake() override;

private:
    void SendPlayLevel(std::int64_t startTime, std::int64_t endTime, int seconds, int levelType);
    void OnGameStart(EventRecord* record);
    void OnGameOverShowView(EventRecord* record);
    engine::Routine GoHomeLater();
};

}  // namespace armory
