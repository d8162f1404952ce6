#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/EventArgs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace armory {

class Weapon;
enum class WeaponType;

// A gun's four stats (damage, magazine, fire rate, recoil) as texts and bars, and its type icon,
// as the new-gun window and the gun picker show them.
class WeaponStatsDisplay {
public:
    // The texts and the bars in stat order: damage, magazine, fire rate, recoil.
    using Texts = std::array<engine::Ref<engine::Text>, 4>;
    using Bars = std::array<engine::Ref<engine::Image>, 4>;

    // The entry of the four type sprites (handgun, submachine gun, rifle, shotgun) for the type;
    // -1 for a type without one. Matched by the type's name: the sprites are not in the
    // enumeration's order.
    static int TypeSpriteIndex(WeaponType type);

    // Stats as integers (recoil as the float stability), each bar filled to stat x 0.01, and the
    // type icon; a type without a sprite leaves the icon as it is.
    static void Show(const Weapon& weapon, const Texts& texts, const Bars& bars, engine::Image* typeIcon,
                     const std::vector<SpriteRef>& typeSprites);
    // A locked gun: every text "? ?" and every bar empty.
    static void ShowUnknown(const Texts& texts, const Bars& bars);
};

}  // namespace armory
