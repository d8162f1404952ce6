#pragma once

#include <deque>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/battle/BattleTypes.h"

namespace engine {
class ClipPlayer;
}

namespace armory {

class MoveComponentPlus;

// Runs one fighter's timeline commands one after another and tells the timeline whether it is
// still busy.
class CmdComponent : public engine::Component {
public:
    void Awake() override;

    void PushCmd(const TimePoint& point) { m_entityQueue.push_back(point); }
    void StartRunCmd();
    bool IsPlaying() const { return m_isPlaying; }
    // Seconds the command takes.
    float RunCmd(const TimePoint& point);

    std::deque<TimePoint> m_entityQueue;
    bool m_isPlaying = false;
    bool m_isFirstRun = true;

private:
    ARMORY_COMPONENT_ACCESS(CmdComponent);
    engine::Routine _StartRunCmd();

    engine::Ref<MoveComponentPlus> m_moveComponent;
    engine::Ref<engine::ClipPlayer> m_animation;
};

}  // namespace armory
