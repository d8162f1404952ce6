/*
 * Plays one full-screen ad on the shared overlay and reports how it went through the SDK's delayed
 * calls. Show checks the ad's state, marks it used and opens the overlay. The queued calls hold
 * the ad weakly, so they neither keep it alive nor reach it once it is gone.
 */
#include "game/ads/sdk/AdNetworkAd.h"

#include <utility>

#include "game/ads/AdSettings.h"
#include "game/ads/sdk/AdNetworkSdk.h"
#include "game/ads/sdk/FullScreenAdOverlay.h"

namespace armory {

AdNetworkAd::AdNetworkAd(Format format, engine::Ref<AdNetworkSdk> sdk, std::string responseInfo)
    : m_Format(format), m_Sdk(std::move(sdk)), m_ResponseInfo(std::move(responseInfo)) {}

bool AdNetworkAd::CanShowAd() const {
    return !m_Shown && !m_Destroyed;
}

void AdNetworkAd::Destroy() {
    m_Destroyed = true;
}

void AdNetworkAd::Deliver(std::function<void(AdNetworkAd&)> action) {
    AdNetworkSdk* sdk = m_Sdk.Get();
    if (!sdk) return;
    // m_Destroyed is tested when the action runs, so Destroy() also silences notifications already
    // queued.
    sdk->Deliver([weak = weak_from_this(), action = std::move(action)] {
        const std::shared_ptr<AdNetworkAd> ad = weak.lock();
        if (ad && !ad->m_Destroyed) action(*ad);
    });
}

void AdNetworkAd::Show(std::function<void()> onUserEarnedReward) {
    const auto fail = [this](std::string error) {
        Deliver([error](AdNetworkAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(error); });
    };
    if (m_Destroyed) return;
    if (m_Shown) return fail("Code: 1, Message: The ad has already been shown");
    if (FullScreenAdOverlay::Current()) return fail("Code: 2, Message: Another ad is on screen");
    // Set only after the checks, so an ad refused because another was on screen can still be shown
    // later.
    m_Shown = true;

    std::function<void()> onPlayedOut;
    // A reward callback given to an interstitial is ignored.
    if (m_Format == Format::Rewarded && onUserEarnedReward) {
        onPlayedOut = [weak = weak_from_this(), reward = std::move(onUserEarnedReward)] {
            if (const std::shared_ptr<AdNetworkAd> ad = weak.lock())
                ad->Deliver([reward](AdNetworkAd&) { reward(); });
        };
    }
    FullScreenAdOverlay::Open(
        AdSettings::Main().AdCountdownSeconds(), std::move(onPlayedOut), [weak = weak_from_this()] {
            if (const std::shared_ptr<AdNetworkAd> ad = weak.lock())
                ad->Deliver([](AdNetworkAd& a) { a.OnAdFullScreenContentClosed.Invoke(); });
        });
}

}  // namespace armory
