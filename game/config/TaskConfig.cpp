#include "game/config/TaskConfig.h"

namespace armory {

TaskConfig::TaskConfig(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
