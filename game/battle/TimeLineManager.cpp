/*
 * Runs a level wave by wave. InitTimeLine expands the level's table rows into m_entityQueue, one
 * move command per path point, and must come before StartTimeLine, which finds the player and
 * opens the first order. Update then works as a small state machine over m_allowNewOrder,
 * m_entityReady and m_gameOver: it hands out a wave's commands, waits until its enemies are gone
 * and the player has stopped, and asks for the next. When no commands are found the level is won;
 * a missing player loses it.
 */
#include "game/battle/TimeLineManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CmdComponent.h"
#include "game/battle/PlayerControllerComponent.h"
#include "game/config/CSLevelData.h"

namespace armory {

namespace {
constexpr const char* kPlayerUid = "player";
constexpr float kStartDelay = 0.1f;
}  // namespace

void TimeLineManager::InitTimeLine(const std::string& levelId) {
    _InitEntityTimeLine(levelId);
}

void TimeLineManager::_InitEntityTimeLine(const std::string& levelId) {
    m_dictIndexPos.clear();
    if (engine::SceneObject* points = engine::SceneObject::FindByName(kPathPoints))
        for (const auto& child : points->Children())
            m_dictIndexPos[child->Name()] = child->GetNode().Position();
    m_entityQueue.clear();
    const CSLevelData table("CSLevelData.txt");
    int enemies = 0;
    bool found = false;
    for (int k = 1; k <= table.GetDataNum(); ++k) {
        const std::string key = std::to_string(k);
        if (table.GetLevelID(key) != levelId) {
            // A level's rows must stand together in the table: the scan ends at the first foreign
            // row after a match.
            if (found) break;
            continue;
        }
        const std::string actor = table.GetActorID(key);
        std::string uid = actor;
        if (actor != kPlayerUid) {
            // The row number keeps two enemies of one kind apart: actor "a" in rows 7 and 8 gives
            // "a_7" and "a_8". The player's rows share one uid and so one command runner.
            uid = actor + "_" + key;
            ++enemies;
        }
        _DecodeEntityMoveData(table.GetRound(key), table.GetOrder(key), actor, uid,
                              std::to_string(table.GetPathID(key)));
        found = true;
    }
    if (BattleManager* battle = BattleManager::GetInstance()) battle->SetEnemyNum(enemies);
}

void TimeLineManager::_DecodeEntityMoveData(int round, int order, const std::string& infoId,
                                            const std::string& uid, const std::string& pathIndex) {
    for (int n = 1;; ++n) {
        // Path 3 reads points 3_1, 3_2 and so on up to the first missing number, so a gap cuts the
        // path short.
        const std::string name = pathIndex + "_" + std::to_string(n);
        const auto point = m_dictIndexPos.find(name);
        if (point == m_dictIndexPos.end()) {
            // A path without its first point is broken content: the rows cannot be placed.
            if (n == 1) engine::Log::Error("MapPathPoint has no point {}", name);
            return;
        }
        TimePoint command;
        command.roundIndex = round;
        command.order = order;
        command.infoId = infoId;
        command.uid = uid;
        command.actionType = ActionType::Move;
        command.targetPos = point->second;
        m_entityQueue.push_back(command);
    }
}

void TimeLineManager::StartTimeLine() {
    StartRoutine(_StartTimeLine());
}

engine::Routine TimeLineManager::_StartTimeLine() {
    co_await engine::Wait::Seconds(kStartDelay);
    if (BattleManager* battle = BattleManager::GetInstance())
        if (engine::SceneObject* player = battle->GetPlayer()) {
            m_playerCmdComponent = player->GetComponent<CmdComponent>();
            m_playerControllerComponent = player->GetComponent<PlayerControllerComponent>();
        }
    // Moves the order from 0 to 1. The player is looked up first because Update treats an empty
    // player reference as a loss.
    m_orderIndex += 1;
    m_allowNewOrder = true;
}

void TimeLineManager::PerformOrder() {
    m_orderIndex += 1;
    m_allowNewOrder = true;
}

CmdComponent* TimeLineManager::EntityFor(const TimePoint& point) {
    if (point.uid == kPlayerUid) return m_playerCmdComponent.Get();
    BattleManager* battle = BattleManager::GetInstance();
    engine::SceneObject* enemy = battle ? battle->CreateEnemy(point.infoId) : nullptr;
    return enemy ? enemy->GetComponent<CmdComponent>() : nullptr;
}

void TimeLineManager::_RunEntityTurn() {
    m_dictUidEntity.clear();
    // The queue is read from the front only, so rows must be sorted by round and order, without
    // gaps. If round 1 ends at order 2, the first pass finds nothing for order 3 and moves to
    // round 2, order 1, which the second pass takes.
    for (int pass = 0; pass < 2 && !m_entityQueue.empty(); ++pass) {
        bool moved = false;
        while (!m_entityQueue.empty() && m_entityQueue.front().roundIndex == m_roundIndex &&
               m_entityQueue.front().order == m_orderIndex) {
            const TimePoint& head = m_entityQueue.front();
            auto entity = m_dictUidEntity.find(head.uid);
            if (entity == m_dictUidEntity.end())
                entity = m_dictUidEntity.emplace(head.uid, engine::Ref<CmdComponent>(EntityFor(head))).first;
            if (CmdComponent* runner = entity->second.Get()) runner->PushCmd(head);
            // head refers into the queue, so it must not be used after the pop.
            m_entityQueue.pop_front();
            moved = true;
        }
        if (moved) break;
        m_roundIndex += 1;
        m_orderIndex = 1;
    }
    if (m_dictUidEntity.empty()) {
        m_gameOver = true;
        m_isWin = true;
        return;
    }
    // Runners start once all commands of the wave have been handed out.
    for (auto& [uid, runner] : m_dictUidEntity)
        if (runner) runner->StartRunCmd();
    m_entityReady = true;
}

bool TimeLineManager::_CheckAllEnemyDead() const {
    // An enemy counts as dead once its reference is empty; one that was never created counts as
    // well.
    for (const auto& [uid, runner] : m_dictUidEntity)
        if (uid != kPlayerUid && runner) return false;
    return true;
}

void TimeLineManager::Update() {
    if (m_allowNewOrder) {
        m_allowNewOrder = false;
        _RunEntityTurn();
    } else if (m_entityReady) {
        if (!m_playerControllerComponent || !m_playerCmdComponent) {
            m_entityReady = false;
            m_gameOver = true;
            m_isWin = false;
        } else if (_CheckAllEnemyDead() && !m_playerCmdComponent->IsPlaying()) {
            m_entityReady = false;
            m_orderIndex += 1;
            m_allowNewOrder = true;
        }
    } else if (m_gameOver) {
        // Clearing the flag reports the result once, while m_decided stays set.
        m_gameOver = false;
        m_decided = true;
        BattleManager* battle = BattleManager::GetInstance();
        if (m_isWin) {
            engine::Log::Info("win win win");
            if (battle) battle->Win();
        } else {
            engine::Log::Info("faile faile faile");
            if (battle) battle->Faile();
        }
    }
}

ARMORY_COMPONENT(TimeLineManager) {}

}  // namespace armory
