#include "game/config/CSLevelData.h"

namespace armory {

CSLevelData::CSLevelData(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
