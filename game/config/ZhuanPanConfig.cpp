/*
 * Initialises the wheel table by file name; Validate reads slots one by one and does not add up
 * their chances.
 */
#include "game/config/ZhuanPanConfig.h"

namespace armory {

ZhuanPanConfig::ZhuanPanConfig(const std::string& fileName) {
    InitData(fileName);
}

void ZhuanPanConfig::Validate() const {
    for (const std::string& key : RecordIds()) {
        GetID(key);
        GetZhaunPanRewardType(key);
        GetZhuanPanRewardNum(key);
        GetZhuanPanGaiLu(key);
    }
}

}  // namespace armory
