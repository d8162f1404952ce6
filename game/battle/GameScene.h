#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/EventArgs.h"
#include "game/flow/SceneCtr.h"

namespace engine {
class Button;
}

namespace armory {

class EventRecord;
class ScreenTouch;

// The battle scene's controller: it reports the level's start and end to analytics, opens the
// HUD when the game starts and, once the outcome is announced, closes it and opens the result
// screen. Its own second layer, above the result canvas, takes the result screen's pop-ups. While
// a full-screen ad covers the fight, the fight holds, as the phone pauses a game under its ad.
class GameScene : public SceneCtr {
public:
    static constexpr const char* kGameView = "GameView";
    static constexpr const char* kOverView = "OverView";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Runs started for development show the buttons that end a level at once.
    static void SetDevButtons(bool shown);

    engine::Ref<engine::Button> btnWin;
    engine::Ref<engine::Button> btnDef;
    engine::Ref<engine::SceneObject> Over_Canvas;
    engine::Ref<engine::SceneObject> m_Second;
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
    void HoldWhileAdCovers();

    // Game time is stopped for a full-screen ad over the undecided fight.
    bool m_HeldForAd = false;
};

}  // namespace armory
