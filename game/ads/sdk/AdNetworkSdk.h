#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "game/ads/sdk/AdNetworkAd.h"
#include "game/core/SingletonMono.h"

namespace armory {

// Our local stand-in for the second ad network's SDK: interstitials and rewarded videos only,
// loaded with AdSettings' load time and fill rate. Answers arrive in a later frame.
class AdNetworkSdk : public SingletonMono<AdNetworkSdk> {
public:
    static constexpr const char* kTypeName = "AdNetworkSdk";
    static constexpr float kInitSeconds = 0.3f;

    // Either an ad, or none and the error text.
    using LoadCallback = std::function<void(std::shared_ptr<AdNetworkAd> ad, const std::string& error)>;

    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return m_Initialized; }

    // Each load is a fresh request.
    void LoadInterstitialAd(const std::string& adUnitId, LoadCallback callback) {
        Load(adUnitId, AdNetworkAd::Format::Interstitial, std::move(callback));
    }
    void LoadRewardedAd(const std::string& adUnitId, LoadCallback callback) {
        Load(adUnitId, AdNetworkAd::Format::Rewarded, std::move(callback));
    }

    // Loads asked for so far, for tests and the driver.
    int LoadAttempts(AdNetworkAd::Format format) const {
        return m_LoadAttempts[static_cast<std::size_t>(format)];
    }

private:
    friend class AdNetworkAd;

    void Load(const std::string& adUnitId, AdNetworkAd::Format format, LoadCallback callback);
    // Runs action in the routine pass, after the call that caused it has returned.
    void Deliver(std::function<void()> action, float delaySeconds = 0.0f) {
        Invoke(std::move(action), delaySeconds);
    }

    bool m_Initializing = false;
    bool m_Initialized = false;
    std::function<void()> m_OnInitialized;
    std::array<int, 2> m_LoadAttempts{};
};

}  // namespace armory
