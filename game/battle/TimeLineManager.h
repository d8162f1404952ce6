#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/battle/BattleTypes.h"

namespace armory {

class CmdComponent;
class PlayerControllerComponent;

// Turns the level's wave table into timed commands, spawns each wave's enemies, decides when a
// wave is over and, in the end, whether the level is won (every wave cleared) or lost (the
// player is gone).
class TimeLineManager : public engine::Component {
public:
    static constexpr const char* kPathPoints = "MapPathPoint";

    void Update() override;

    void InitTimeLine(const std::string& levelId);
    void StartTimeLine();
    // The next wave now, without waiting for this one to end.
    void PerformOrder();

    int RoundIndex() const { return m_roundIndex; }
    int OrderIndex() const { return m_orderIndex; }
    bool Decided() const { return m_decided; }

    std::deque<TimePoint> m_entityQueue;
    int m_roundIndex = 1;
    int m_orderIndex = 0;
    bool m_allowNewOrder = false;
    bool m_entityReady = false;
    std::map<std::string, engine::Ref<CmdComponent>> m_dictUidEntity;
    std::map<std::string, engine::Vector3> m_dictIndexPos;
    engine::Ref<CmdComponent> m_playerCmdComponent;
    engine::Ref<PlayerControllerComponent> m_playerControllerComponent;
    bool m_gameOver = false;
    bool m_isWin = true;

private:
    ARMORY_COMPONENT_ACCESS(TimeLineManager);
    void _InitEntityTimeLine(const std::string& levelId);
    void _DecodeEntityMoveData(int round, int order, const std::string& infoId, const std::string& uid,
                               const std::string& pathIndex);
    engine::Routine _StartTimeLine();
    void _RunEntityTurn();
    bool _CheckAllEnemyDead() const;
    CmdComponent* EntityFor(const TimePoint& point);

    bool m_decided = false;
};

}  // namespace armory
