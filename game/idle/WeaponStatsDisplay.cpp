/*
 * Writes a gun's stats into four texts and four bars, or blanks them for a locked gun. Texts,
 * bars, strings and values are walked by one shared index, so their common order is what ties a
 * number to its widget, and an unset reference is skipped.
 */
#include "game/idle/WeaponStatsDisplay.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/Weapon.h"

namespace armory {

namespace {
// A stat of 45 fills 0.45 of the bar and 100 fills it; larger stats pass 1 unclamped.
constexpr float kBarPerPoint = 0.01f;
}  // namespace

int WeaponStatsDisplay::TypeSpriteIndex(WeaponType type) {
    switch (type) {
        case WeaponType::Handgun:
            return 0;
        case WeaponType::Submachine:
            return 1;
        case WeaponType::Rifle:
            return 2;
        case WeaponType::Shotgun:
            return 3;
    }
    return -1;
}

void WeaponStatsDisplay::Show(const Weapon& weapon, const Texts& texts, const Bars& bars,
                              engine::Image* typeIcon, const std::vector<SpriteRef>& typeSprites) {
    // The format drops trailing zeros: 12.5 stays "12.5" and 30.0 reads "30".
    const std::array<std::string, 4> shown{std::to_string(weapon.Damage()), std::to_string(weapon.Magazine()),
                                           std::to_string(weapon.FireRate()),
                                           fmt::format("{:g}", weapon.Stability())};
    const std::array<float, 4> values{static_cast<float>(weapon.Damage()),
                                      static_cast<float>(weapon.Magazine()),
                                      static_cast<float>(weapon.FireRate()), weapon.Stability()};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i]) texts[i]->SetText(shown[i]);
        if (bars[i]) bars[i]->SetFillAmount(values[i] * kBarPerPoint);
    }
    const int index = TypeSpriteIndex(weapon.WeaponType());
    // The size test also covers a short sprite list: with two sprites, a shotgun (index 3) keeps
    // the previous icon.
    if (typeIcon && index >= 0 && index < static_cast<int>(typeSprites.size()))
        typeIcon->SetSprite(typeSprites[static_cast<std::size_t>(index)]);
}

void WeaponStatsDisplay::ShowUnknown(const Texts& texts, const Bars& bars) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i]) texts[i]->SetText("? ?");
        if (bars[i]) bars[i]->SetFillAmount(0.0f);
    }
}

}  // namespace armory
