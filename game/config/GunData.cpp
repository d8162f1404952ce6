#include "game/config/GunData.h"

namespace armory {

GunData::GunData(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
