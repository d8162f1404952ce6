#include "game/config/WeaponData.h"

namespace armory {

std::string Unquoted(const std::string& text) {
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

WeaponData::WeaponData(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
