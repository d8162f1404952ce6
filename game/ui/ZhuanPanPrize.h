#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Decimal.h"
#include "game/core/EventArgs.h"

namespace armory {

// A lucky-wheel prize between the video that won it and its payment. It is stored (under
// "ZhuanPan_Prize") the moment the video pays out, together with the day's spin count, so a
// player who leaves while the ring still runs, or an app that dies, loses nothing: whatever is
// pending is paid when the ring stops, when the wheel closes, or when it opens next time.
class ZhuanPanPrize {
public:
    static constexpr const char* kKey = "ZhuanPan_Prize";
    static constexpr int kGold = 0;
    static constexpr int kDiamond = 1;
    static constexpr int kGiftBox = 2;
    static constexpr int kStamina = 3;

    // The slot of a draw r in 0..99: the first whose cumulative chance lies above r, so a slot
    // with a chance of 0 never wins; slot 0 past the last bound.
    static int PickSlot(const std::vector<int>& gaiLuRanges, int r);

    // Counts the spin and keeps the prize until it is paid. For gold, minutes of the board's
    // current earnings.
    static void Win(int kind, int num);
    static bool HasPending();
    // Pays the pending prize, if any, forgets it and returns what the reward pop-up shows.
    static std::optional<AssetChangeArgs> PayPending();
};

}  // namespace armory
