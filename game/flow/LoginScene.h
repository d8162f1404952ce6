#pragma once

#include "game/flow/SceneCtr.h"

namespace armory {

class EventRecord;

// The boot screen: loads the defaults, plays the title music, waits for the ad service to finish
// starting, then goes to the home scene on a tap or two seconds later.
class LoginScene : public SceneCtr {
public:
    static constexpr const char* kHomeScene = "MainMenu";
    static constexpr float kAutoContinueSeconds = 2.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnInitCompleted(EventRecord* data);
    // The tap handler, also run by the delayed call after initialisation.
    void OnLogicClick();
    bool Inited() const { return inited; }

    bool inited = false;
    engine::Ref<engine::SceneObject> tapTips;

protected:
    void OnAwake() override;
};

}  // namespace armory
