#include "game/config/LevelConfigData.h"

namespace armory {

LevelConfigData::LevelConfigData(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
