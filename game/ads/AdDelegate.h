#pragma once

#include <functional>

namespace armory {

// The completion of one ad request: called exactly once, with true when the reward was earned
// (rewarded video) or the ad was shown and closed (interstitial), false otherwise.
class AdDelegate {
public:
    using AdCallbackDelegate = std::function<void(bool success)>;

    AdDelegate() = delete;
};

}  // namespace armory
