#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace armory {

// Views whose template repeats one text in several layouts ("txtDiamond" on every panel) fill
// them all by name.
class NamedTexts {
public:
    // Every text below from (depth first, in child order) on an object of that name.
    static std::vector<engine::Ref<engine::Text>> Below(const engine::SceneObject& from,
                                                        std::string_view name);
};

}  // namespace armory
