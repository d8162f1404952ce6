#include "game/config/WeaponData.h"

namespace armory {

WeaponData::WeaponData(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
