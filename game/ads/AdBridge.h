#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "game/ads/AdDelegate.h"

namespace armory {

class AdNetworkAd;

// The bridge to the two ad SDKs: initialises them, keeps one ad of each kind loaded, retries
// failed loads, shows whichever network is ready (the second network first) and counts the ads
// shown. One instance lives for the whole run, on the ad service's object.
class AdBridge : public engine::Component {
public:
    static AdBridge* Instance();

    static constexpr int AD_COUNT_LIMIT = 10;
    // Ads counted so far, kept under "sum_count_".
    static inline int _totalAdsCount = 0;

    // cb hears the outcome once; the bridge passes it on to SDKMgr.
    void ShowRewardedAd(AdDelegate::AdCallbackDelegate cb);
    void ShowInterstitialAd(AdDelegate::AdCallbackDelegate cb);
    // Delivers success to the pending rewarded callback, if any, and counts one ad.
    void DoRewardedCallback(bool success);

    void ShowMediationBanner();
    void HideMediationBanner();
    // Hides the banner and shows the medium rectangle 1.7 s later, if it has loaded.
    void ShowMRecAds();
    // Cancels a pending show, hides the medium rectangle and brings the banner back.
    void HideMRecAds();
    // Shows the app-open ad if one is ready, else asks for one.
    void ShowAdIfReady();

    void OnSaveAdsCount();
    double GetInstallTimeSeconds() const;
    // At least param x AD_COUNT_LIMIT ads counted and the install more than an hour old.
    bool isVideoCountMeet(int param) const;

    const engine::DateTime& InstallDateTime() const { return installDateTime; }
    bool IsInterstitialLoading() const { return isInterstitialLoading; }
    bool IsMRecAdLoaded() const { return isMRecAdLoaded; }
    int RetryMediationRewardAttempt() const { return retryMediationRewardAttempt; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // The remove-ads purchase stops every ad but the rewarded videos.
    static bool AdsRemoved();
    void InitAdPlatform();
    void InitMediationSdk();
    void OnMediationSdkInitialized();
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void LoadMediationRewardedAd();
    void LoadMediationInterstitial();
    void LoadInstallDateTime();
    void DeliverInterstitial(bool success);
    void ReportAdShown(const char* eventName);

    // The second network's interstitial: reload after delay seconds; its load results.
    engine::Routine RequestAndLoadInterstitialAd(float delay);
    void OnInterstitialLoaded(std::shared_ptr<AdNetworkAd> ad, const std::string& error);
    void OnInterstitialClosed();
    void OnInterstitialFailedToOpen(const std::string& error);
    // The second network's rewarded video: reload after delay seconds, or now.
    engine::Routine RequestRewardSecond(float delay);
    void RequestAndLoadRewardedAd();
    void OnRewardedLoaded(std::shared_ptr<AdNetworkAd> ad, const std::string& error);
    void OnRewardedClosedOrFailed(const std::string& logLine);
    engine::Routine ShowMRecLater();

    std::string InterstitialID;
    std::string RewardedID;
    std::shared_ptr<AdNetworkAd> interstitialAd;
    std::shared_ptr<AdNetworkAd> rewardedAd;
    AdDelegate::AdCallbackDelegate interstitialCallback;
    AdDelegate::AdCallbackDelegate rewardedCallback;
    bool isInterstitialLoading = false;
    std::string mediationRewardID;
    std::string mediationInterstitalID;
    std::string mediationBannerID;
    std::string mediationNativeID;
    std::string mediationOpenID;
    bool isMediationBannerLoaded = false;
    bool isMRecAdLoaded = false;
    int retryMediationRewardAttempt = 0;
    int retryMediationInterAttempt = 0;
    engine::DateTime installDateTime;

    // A newer load of the same kind makes an older one's answer stale: it is dropped, so two
    // overlapping loads never leave two ads or two retry chains behind.
    int m_InterstitialLoadSerial = 0;
    int m_RewardedLoadSerial = 0;
    engine::RoutineId m_PendingMRecShow = 0;
};

}  // namespace armory
