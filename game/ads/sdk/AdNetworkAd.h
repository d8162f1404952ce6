#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/ads/Multicast.h"

namespace armory {

class AdNetworkSdk;

// One loaded full-screen ad of the second ad network: shown once, then used up. Its notifications
// come in a later frame; none comes after Destroy().
class AdNetworkAd : public std::enable_shared_from_this<AdNetworkAd> {
public:
    enum class Format { Interstitial, Rewarded };

    // Made by AdNetworkSdk when a load succeeds.
    AdNetworkAd(Format format, engine::Ref<AdNetworkSdk> sdk, std::string responseInfo);

    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const;
    // An interstitial; a rewarded ad also tells onUserEarnedReward when it has played out.
    void Show(std::function<void()> onUserEarnedReward = {});
    void Destroy();
    const std::string& GetResponseInfo() const { return m_ResponseInfo; }

    Multicast<> OnAdFullScreenContentClosed;
    // With the error text.
    Multicast<const std::string&> OnAdFullScreenContentFailed;

private:
    // Runs action in a later frame unless the ad is destroyed by then.
    void Deliver(std::function<void(AdNetworkAd&)> action);

    Format m_Format;
    engine::Ref<AdNetworkSdk> m_Sdk;
    std::string m_ResponseInfo;
    bool m_Shown = false;
    bool m_Destroyed = false;
};

}  // namespace armory
