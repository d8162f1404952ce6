#pragma once

namespace armory {

// The numeric values are written to logs and saves: never renumber.

// Milestones reported with the "LOGIN" broadcast.
enum class LoginType {
    OpenApp = 1,
    OpenGame = 2,
    FirstBoold = 3,
    FirstPassLevel = 4,
    FirstHeCheng = 5,
    FirstShowBox = 6,
    CutBack = 7,
    FirstClickBox = 8,
    FirstClickBoxFree = 9,
    FirstDefeatedLevel = 10,
    FirstGameTime = 11,
    CloseGame = 12,
    SelectGiftone = 13,
    TaskReward = 14,
};

enum class AssetTypes {
    Diamond = 1,
    Stamina = 2,
    Box = 3,
    Gun = 4,
    Gift = 5,
    Gold = 6,
};

enum class AssetSource {
    IAP = 1,
    AD = 2,
    PassLevel = 3,
    Buy = 4,
};

enum class AssetAddOrReduce {
    Add = 1,
    Reduce = 2,
};

// What a store product grants.
enum class ReceiveType {
    Gold = 0,
    Diamond = 1,
    Stamina = 2,
    Synthesize = 3,
};

enum class GetPropSource {
    NoviceGuide = 1,
    BattleStore = 2,
    Turntable = 3,
    Gift = 4,
    No = 666,
};

}  // namespace armory
