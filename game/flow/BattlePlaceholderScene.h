#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/flow/SceneCtr.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace armory {

class EventRecord;

// Stands in for the battle until it exists: "BattleScene" with a button that wins the level and
// one that loses it, then the result in one line and the way home.
class BattlePlaceholderScene : public SceneCtr {
public:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::Button> btnWin;
    engine::Ref<engine::Button> btnDef;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Text> txtResult;

protected:
    ARMORY_COMPONENT_ACCESS(BattlePlaceholderScene);
    void OnAwake() override;

private:
    void OnGameOverShowView(EventRecord* record);
};

}  // namespace armory
