#pragma once

#include <string>

#include "game/config/BaseData.h"

namespace armory {

// "ZhuanPanConfig.txt": the lucky wheel, row i is slot i of the ring.
class ZhuanPanConfig : public BaseData {
public:
    explicit ZhuanPanConfig(const std::string& fileName);
    // Reads every column of every record, so a value that does not convert stops start-up now
    // rather than when a getter first meets it.
    void Validate() const;

    int GetID(const std::string& key) const { return GetInt(key, "ID"); }
    // 0 gold, 1 diamonds, 2 gift box, 3 stamina.
    int GetZhaunPanRewardType(const std::string& key) const { return GetInt(key, "ZhaunPanRewardType"); }
    // For gold: minutes of the board's earnings.
    int GetZhuanPanRewardNum(const std::string& key) const { return GetInt(key, "ZhuanPanRewardNum"); }
    // Chance in percent; the slots add up to 100.
    int GetZhuanPanGaiLu(const std::string& key) const { return GetInt(key, "ZhuanPanGaiLu"); }
};

}  // namespace armory
