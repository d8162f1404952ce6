#pragma once

#include <string>

#include "engine/math/MathTypes.h"

namespace armory {

// How hard a level is made for the player, chosen from the history of the last levels.
enum class HardLevel { Simple = 0, Normal = 1, Hard = 2 };

// What a timeline command asks an entity to do; the timeline only ever makes Move commands.
enum class ActionType { Idle = 0, Rotation = 1, Move = 2, Jump = 3, Crouch = 4, Grenade = 5, Shoot = 6 };

// The last direction key the player pressed.
enum class MoveDir { Forward = 0, Back = 1, Left = 2, Right = 3 };

// Only Normal enemies decorate their walk with variants.
enum class EnemyBehaviour { None = 0, Normal = 1, Special = 2 };

// The walking variant an enemy is playing.
enum class MoveType { None = 0, NormalMove = 1, JumpMove = 2, FlipMove = 3, SquatMove = 4 };

// One command of the timeline: which wave it belongs to, whose it is and where to go.
struct TimePoint {
    int roundIndex = 0;
    int order = 0;
    std::string infoId;
    // "player", or the actor id, "_" and the table row.
    std::string uid;
    ActionType actionType = ActionType::Idle;
    engine::Vector3 targetPos{0.0f};
    // Euler degrees; only Y is used, as a turn after the move.
    engine::Vector3 rotation{0.0f};
};

// Tags that tell the fighters apart.
inline constexpr const char* kTagPlayer = "TAG_PLAYER";
inline constexpr const char* kTagEnemy = "TAG_ENEMY";

}  // namespace armory
