#include "game/config/DefaultConfig.h"

namespace armory {

DefaultConfig::DefaultConfig(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
