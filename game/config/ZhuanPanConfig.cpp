#include "game/config/ZhuanPanConfig.h"

namespace armory {

ZhuanPanConfig::ZhuanPanConfig(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
