#include "game/config/ActorData.h"

namespace armory {

ActorData::ActorData(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
