#include "game/config/ProductData.h"

namespace armory {

ProductData::ProductData(const std::string& fileName) {
    InitData(fileName);
}

}  // namespace armory
