/*
 * Loads and shows rewarded, interstitial, banner, medium rectangle and app-open ads through two
 * SDKs, and tells callers how a rewarded or interstitial ad ended. For those two kinds the ad
 * network's own loaded ad is tried first, then the mediation SDK. Each of them has one callback
 * slot, emptied before the call, so the first event to arrive decides the result. Awake claims the
 * single instance, Start sets the SDKs going, and loading begins in their initialised callbacks.
 * After a rewarded or interstitial ad closes or fails, the next load is arranged.
 */
#include "game/ads/AdBridge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/time/WallClock.h"
#include "game/ads/AdSettings.h"
#include "game/ads/SDKMgr.h"
#include "game/ads/sdk/AdNetworkSdk.h"
#include "game/ads/sdk/MediationSdk.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/model/PrefsStore.h"
#include "game/model/UserModel.h"

namespace armory {

namespace {

constexpr const char* kAdsCountKey = "sum_count_";
constexpr const char* kInstallDateTimeKey = "installDateTime";
// Waits before the ad network is asked for an ad; retries at the mediation SDK use RetryDelay
// instead.
constexpr float kInterstitialReloadSeconds = 3.0f;
constexpr float kRewardedReloadSeconds = 6.0f;
constexpr float kFailedLoadRetrySeconds = 60.0f;
constexpr float kMRecShowDelaySeconds = 1.7f;
constexpr double kEngagedInstallSeconds = 3600.0;
// Told to the player when no network has a video: the offer's button otherwise does nothing.
constexpr const char* kNoVideoToast = "No video available, try again later.";

engine::Ref<AdBridge> s_Instance;

// Delay before the next mediation load: base to the power of the failure count, with the exponent
// capped. Rewarded ads (base 2, cap 6) go 2, 4, 8 and so on up to 64; interstitials (base 3, cap
// 2) go 3, then stay at 9. Callers raise the count first, so the first delay is base itself and
// not 1.
float RetryDelay(int base, int attempt, int maxExponent) {
    return static_cast<float>(std::pow(base, std::min(maxExponent, attempt)));
}

}  // namespace

AdBridge* AdBridge::Instance() {
    return s_Instance.Get();
}

void AdBridge::Awake() {
    // The service needs exactly one bridge; a second one takes itself away.
    if (AdBridge* existing = Instance(); existing && existing != this) {
        engine::SceneObject::Destroy(&GetSceneObject());
        return;
    }
    s_Instance = this;
    const AdSettings& settings = AdSettings::Main();
    InterstitialID = settings.InterstitialID();
    RewardedID = settings.RewardedID();
    mediationRewardID = settings.MediationRewardID();
    mediationInterstitalID = settings.MediationInterstitalID();
    mediationBannerID = settings.MediationBannerID();
    mediationNativeID = settings.MediationNativeID();
    mediationOpenID = settings.MediationOpenID();
}

void AdBridge::Start() {
    // A duplicate turned away in Awake must not set up the SDKs a second time.
    if (s_Instance != this) return;
    InitAdPlatform();
    _totalAdsCount = PrefsStore::GetInt(kAdsCountKey, 0);
    LoadInstallDateTime();
}

void AdBridge::OnDestroy() {
    // A duplicate never subscribed or loaded anything, so it has nothing to undo.
    if (s_Instance != this) return;
    // The listeners capture this as a plain pointer, so each one added to the mediation SDK is
    // removed here. A new Add elsewhere needs its Remove in this block.
    if (MediationSdk* sdk = MediationSdk::GetCurrentInstance()) {
        sdk->OnSdkInitializedEvent.Remove(this);
        for (MediationSdk::FullScreenEvents* events :
             {static_cast<MediationSdk::FullScreenEvents*>(&sdk->Rewarded), &sdk->Interstitial}) {
            events->OnAdLoadedEvent.Remove(this);
            events->OnAdLoadFailedEvent.Remove(this);
            events->OnAdDisplayFailedEvent.Remove(this);
            events->OnAdHiddenEvent.Remove(this);
        }
        sdk->Rewarded.OnAdReceivedRewardEvent.Remove(this);
        sdk->Banner.OnAdLoadedEvent.Remove(this);
        sdk->MRec.OnAdLoadedEvent.Remove(this);
        sdk->MRec.OnAdLoadFailedEvent.Remove(this);
        sdk->AppOpen.OnAdHiddenEvent.Remove(this);
    }
    for (std::shared_ptr<AdNetworkAd>* ad : {&interstitialAd, &rewardedAd}) {
        // The reset gives up only this reference, and the SDK may hold its own, so the ad is ended
        // explicitly first.
        if (*ad) (*ad)->Destroy();
        ad->reset();
    }
}

// Takes the install time from the store. On a first run, or when the stored text does not parse,
// the current time is stored and used instead, so an unreadable value is replaced and the next run
// counts from the new one.
void AdBridge::LoadInstallDateTime() {
    const engine::DateTime now = engine::WallClock::Main().Now();
    if (PrefsStore::HasKey(kInstallDateTimeKey)) {
        const std::string text = PrefsStore::GetString(kInstallDateTimeKey);
        if (engine::DateTime::TryParse(text, installDateTime)) return;
        engine::Log::Error("{} holds \"{}\", which is not a date and time; counting the install from now",
                           kInstallDateTimeKey, text);
    }
    PrefsStore::SetDateTime(kInstallDateTimeKey, now);
    // What was stored (whole seconds) is what later runs read back.
    engine::DateTime::TryParse(now.ToString(), installDateTime);
}

// ---- start-up ----

void AdBridge::InitAdPlatform() {
    InitMediationSdk();
    const engine::Ref<AdBridge> self(this);
    // The answer may come after the bridge is gone, so the callback holds a Ref and checks it
    // rather than capturing this.
    AdNetworkSdk::Instance().Initialize([self] {
        AdBridge* bridge = self.Get();
        if (!bridge) return;
        bridge->StartRoutine(bridge->RequestAndLoadInterstitialAd(kInterstitialReloadSeconds));
        bridge->StartRoutine(bridge->RequestRewardSecond(kRewardedReloadSeconds));
        // Sent while both loads are still waiting out their delays, so a listener cannot count on
        // an ad being ready.
        Dispatcher::Instance().Notify(EventName::InitComplete);
    });
}

void AdBridge::InitMediationSdk() {
    MediationSdk& sdk = MediationSdk::Instance();
    // Subscribed before InitializeSdk, so the event is not missed even if it is raised during that
    // call.
    sdk.OnSdkInitializedEvent.Add(this, [this] { OnMediationSdkInitialized(); });
    sdk.SetSdkKey(AdSettings::Main().MediationSdkKey());
    sdk.InitializeSdk();
}

// Sets up each kind of ad once the mediation SDK is running. ShowAdIfReady comes last; with no
// app-open ad loaded yet, it starts the first load unless ads are bought off.
void AdBridge::OnMediationSdkInitialized() {
    MediationSdk& sdk = MediationSdk::Instance();
    sdk.AppOpen.OnAdHiddenEvent.Add(this,
                                    [this, &sdk](const std::string&) { sdk.LoadAppOpenAd(mediationOpenID); });
    InitializeRewardedAds();
    InitializeInterstitialAds();
    InitializeBannerAds();
    InitializeMRecAds();
    ShowAdIfReady();
}

// ---- rewarded video ----

void AdBridge::InitializeRewardedAds() {
    MediationSdk::RewardedEvents& events = MediationSdk::Instance().Rewarded;
    // A success starts the retry delays over from the shortest.
    events.OnAdLoadedEvent.Add(this, [this](const std::string&) { retryMediationRewardAttempt = 0; });
    events.OnAdLoadFailedEvent.Add(this, [this](const std::string&, const MediationSdk::ErrorInfo&) {
        ++retryMediationRewardAttempt;
        Invoke([this] { LoadMediationRewardedAd(); }, RetryDelay(2, retryMediationRewardAttempt, 6));
    });
    events.OnAdDisplayFailedEvent.Add(this, [this](const std::string&, const MediationSdk::ErrorInfo&) {
        LoadMediationRewardedAd();
        DoRewardedCallback(false);
    });
    events.OnAdHiddenEvent.Add(this, [this](const std::string&) {
        LoadMediationRewardedAd();
        // Closing reports false, which reaches the caller only if the reward event has not come
        // first: that one reports true and empties the slot. The result therefore depends on the
        // reward arriving before the close.
        DoRewardedCallback(false);
    });
    events.OnAdReceivedRewardEvent.Add(this, [this](const std::string&) { DoRewardedCallback(true); });
    LoadMediationRewardedAd();
}

void AdBridge::LoadMediationRewardedAd() {
    MediationSdk::Instance().LoadRewardedAd(mediationRewardID);
}

// Shows the network's ad if it can be shown, otherwise the mediation SDK's, and otherwise answers
// false at once and requests a new ad. There is one slot for the callback, so a call made while
// another is waiting replaces it.
void AdBridge::ShowRewardedAd(AdDelegate::AdCallbackDelegate cb) {
    rewardedCallback = std::move(cb);
    MediationSdk& mediation = MediationSdk::Instance();
    if (rewardedAd && rewardedAd->CanShowAd()) {
        // This callback means the reward was earned. An ad closed without it ends in
        // OnRewardedClosedOrFailed, which reports false.
        rewardedAd->Show([self = engine::Ref<AdBridge>(this)] {
            if (AdBridge* bridge = self.Get()) bridge->DoRewardedCallback(true);
        });
        ReportAdShown("ShowRewardedAd_Adnet");
    } else if (mediation.IsRewardedAdReady(mediationRewardID)) {
        mediation.ShowRewardedAd(mediationRewardID);
        ReportAdShown("ShowRewardedVideoMed");
    } else {
        engine::Log::Info("Rewarded ad is not ready yet");
        SDKMgr::ShowToast(kNoVideoToast);
        DoRewardedCallback(false);
        RequestAndLoadRewardedAd();
    }
}

// Answers the waiting caller once. The slot is emptied before the call, so later events of the
// same ad find nothing, and the callback may itself call ShowRewardedAd without its new callback
// being wiped. With no caller waiting nothing happens, and the ad count stays as it is.
void AdBridge::DoRewardedCallback(bool success) {
    AdDelegate::AdCallbackDelegate callback = std::exchange(rewardedCallback, nullptr);
    if (!callback) return;
    callback(success);
    OnSaveAdsCount();
}

engine::Routine AdBridge::RequestRewardSecond(float delay) {
    co_await engine::Wait::Seconds(delay);
    RequestAndLoadRewardedAd();
}

// Drops the held ad and asks for another. Each request takes the next serial, and only the answer
// carrying the latest one is kept: if requests 4 and 5 overlap, the ad for 4 is destroyed whenever
// it arrives and the one for 5 goes to OnRewardedLoaded.
void AdBridge::RequestAndLoadRewardedAd() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
    const int serial = ++m_RewardedLoadSerial;
    AdNetworkSdk::Instance().LoadRewardedAd(
        RewardedID, [self = engine::Ref<AdBridge>(this), serial](std::shared_ptr<AdNetworkAd> ad,
                                                                 const std::string& error) {
            AdBridge* bridge = self.Get();
            if (bridge && serial == bridge->m_RewardedLoadSerial)
                bridge->OnRewardedLoaded(std::move(ad), error);
            else if (ad)
                ad->Destroy();
        });
}

void AdBridge::OnRewardedLoaded(std::shared_ptr<AdNetworkAd> ad, const std::string& error) {
    if (!ad) {
        engine::Log::Info("Rewarded ad failed to load an ad with error : " + error);
        DoRewardedCallback(false);
        // A failed load waits 60 seconds, ten times the pause after an ad that was shown.
        StartRoutine(RequestRewardSecond(kFailedLoadRetrySeconds));
        return;
    }
    engine::Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    // The listeners go on before the ad is stored, so ShowRewardedAd cannot show one whose closing
    // would go unnoticed.
    ad->OnAdFullScreenContentClosed.Add(
        this, [this] { OnRewardedClosedOrFailed("Rewarded Ad full screen content closed."); });
    ad->OnAdFullScreenContentFailed.Add(this, [this](const std::string& failure) {
        OnRewardedClosedOrFailed("Rewarded ad failed to open full screen content with error : " + failure);
    });
    rewardedAd = std::move(ad);
}

void AdBridge::OnRewardedClosedOrFailed(const std::string& logLine) {
    engine::Log::Info(logLine);
    // The finished ad stays in rewardedAd until the wait is over; RequestAndLoadRewardedAd then
    // destroys it.
    StartRoutine(RequestRewardSecond(kRewardedReloadSeconds));
    DoRewardedCallback(false);
}

// ---- interstitial ----

void AdBridge::InitializeInterstitialAds() {
    MediationSdk::FullScreenEvents& events = MediationSdk::Instance().Interstitial;
    events.OnAdLoadedEvent.Add(this, [this](const std::string&) { retryMediationInterAttempt = 0; });
    events.OnAdLoadFailedEvent.Add(this, [this](const std::string&, const MediationSdk::ErrorInfo& error) {
        ++retryMediationInterAttempt;
        engine::Log::Info("OnInterstitialFailedEvent " + error.message);
        Invoke([this] { LoadMediationInterstitial(); }, RetryDelay(3, retryMediationInterAttempt, 2));
    });
    events.OnAdHiddenEvent.Add(this, [this](const std::string&) {
        LoadMediationInterstitial();
        // An interstitial has no reward to earn, so closing it is the success.
        DeliverInterstitial(true);
    });
    events.OnAdDisplayFailedEvent.Add(this, [this](const std::string&, const MediationSdk::ErrorInfo&) {
        LoadMediationInterstitial();
        DeliverInterstitial(false);
    });
    LoadMediationInterstitial();
}

void AdBridge::LoadMediationInterstitial() {
    MediationSdk::Instance().LoadInterstitial(mediationInterstitalID);
}

// Asked afresh at each use and not cached, so a purchase takes effect from the next check on.
bool AdBridge::AdsRemoved() {
    return UserModel::Instance().RemoveAds();
}

// Answers cb with true once an interstitial has closed, and with false when none could be shown.
// The count goes up here as the ad is shown, whereas a rewarded ad is counted in
// DoRewardedCallback.
void AdBridge::ShowInterstitialAd(AdDelegate::AdCallbackDelegate cb) {
    interstitialCallback = std::move(cb);
    MediationSdk& mediation = MediationSdk::Instance();
    if (AdsRemoved()) {
        // Bought off: the caller goes on as after an interstitial that was not ready.
        DeliverInterstitial(false);
    } else if (interstitialAd && interstitialAd->CanShowAd()) {
        interstitialAd->Show();
        OnSaveAdsCount();
        ReportAdShown("ShowInterstitialAd_Adnet");
    } else if (mediation.IsInterstitialReady(mediationInterstitalID)) {
        mediation.ShowInterstitial(mediationInterstitalID);
        OnSaveAdsCount();
        ReportAdShown("ShowInterstitialMed");
    } else {
        engine::Log::Info("Interstitial ad is not ready yet");
        DeliverInterstitial(false);
        // A request that is waiting or under way is left alone: a second one would raise the
        // serial, and the first one's ad would be thrown away.
        if (!isInterstitialLoading) StartRoutine(RequestAndLoadInterstitialAd(kInterstitialReloadSeconds));
    }
}

// Empties the slot before calling, as DoRewardedCallback does, so one request gets one answer and
// the callback may ask for another interstitial.
void AdBridge::DeliverInterstitial(bool success) {
    if (AdDelegate::AdCallbackDelegate callback = std::exchange(interstitialCallback, nullptr))
        callback(success);
}

// The flag is set and the old ad dropped before the wait, so that meanwhile ShowInterstitialAd
// neither shows a used ad nor starts another request. The serial is taken only after the wait,
// right before the load, and sorts out late answers as in RequestAndLoadRewardedAd.
engine::Routine AdBridge::RequestAndLoadInterstitialAd(float delay) {
    isInterstitialLoading = true;
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
    co_await engine::Wait::Seconds(delay);
    const int serial = ++m_InterstitialLoadSerial;
    AdNetworkSdk::Instance().LoadInterstitialAd(
        InterstitialID, [self = engine::Ref<AdBridge>(this), serial](std::shared_ptr<AdNetworkAd> ad,
                                                                     const std::string& error) {
            AdBridge* bridge = self.Get();
            if (bridge && serial == bridge->m_InterstitialLoadSerial)
                bridge->OnInterstitialLoaded(std::move(ad), error);
            else if (ad)
                ad->Destroy();
        });
}

// Answers no caller, unlike OnRewardedLoaded: when no ad was ready, ShowInterstitialAd has already
// reported false. A failed load is tried again after 60 seconds.
void AdBridge::OnInterstitialLoaded(std::shared_ptr<AdNetworkAd> ad, const std::string& error) {
    if (!ad) {
        engine::Log::Info("interstitial ad failed to load an ad with error : " + error);
        isInterstitialLoading = false;
        StartRoutine(RequestAndLoadInterstitialAd(kFailedLoadRetrySeconds));
        return;
    }
    engine::Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo());
    ad->OnAdFullScreenContentClosed.Add(this, [this] { OnInterstitialClosed(); });
    ad->OnAdFullScreenContentFailed.Add(
        this, [this](const std::string& failure) { OnInterstitialFailedToOpen(failure); });
    interstitialAd = std::move(ad);
    isInterstitialLoading = false;
}

void AdBridge::OnInterstitialClosed() {
    engine::Log::Info("Interstitial Ad full screen content closed.");
    DeliverInterstitial(true);
    isInterstitialLoading = false;
    StartRoutine(RequestAndLoadInterstitialAd(kInterstitialReloadSeconds));
}

// Reloads after the same 3 seconds as a normal close, but the caller hears false.
void AdBridge::OnInterstitialFailedToOpen(const std::string& error) {
    engine::Log::Info("Interstitial ad failed to open full screen content with error : " + error);
    DeliverInterstitial(false);
    StartRoutine(RequestAndLoadInterstitialAd(kInterstitialReloadSeconds));
}

// ---- banner and medium rectangle ----

void AdBridge::InitializeBannerAds() {
    MediationSdk& sdk = MediationSdk::Instance();
    sdk.Banner.OnAdLoadedEvent.Add(this, [this](const std::string&) {
        isMediationBannerLoaded = true;
        ShowMediationBanner();
    });
    // Created after the listener is in place, so a load event raised by this call is not missed.
    sdk.CreateBanner(mediationBannerID, MediationSdk::AdViewPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(mediationBannerID, engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

void AdBridge::ShowMediationBanner() {
    // The flag stays set after the first load, so a banner that was hidden can come back without a
    // new load event.
    if (isMediationBannerLoaded && !AdsRemoved()) MediationSdk::Instance().ShowBanner(mediationBannerID);
}

void AdBridge::HideMediationBanner() {
    MediationSdk::Instance().HideBanner(mediationBannerID);
}

void AdBridge::InitializeMRecAds() {
    MediationSdk& sdk = MediationSdk::Instance();
    sdk.MRec.OnAdLoadedEvent.Add(this, [this](const std::string&) {
        isMRecAdLoaded = true;
        HideMRecAds();
    });
    // Not retried: a page without its rectangle is fine.
    sdk.MRec.OnAdLoadFailedEvent.Add(this, [](const std::string&, const MediationSdk::ErrorInfo& error) {
        engine::Log::Info("OnMRecAdLoadFailedEvent " + error.message);
    });
    sdk.CreateMRec(mediationNativeID, MediationSdk::AdViewPosition::BottomCenter);
}

// The rectangle and the banner share the bottom centre, so the banner makes way first. A show
// still waiting is stopped and the delay starts over: with calls one second apart, the rectangle
// comes up once, 1.7 seconds after the second.
void AdBridge::ShowMRecAds() {
    HideMediationBanner();
    StopRoutine(m_PendingMRecShow);
    m_PendingMRecShow = StartRoutine(ShowMRecLater());
}

engine::Routine AdBridge::ShowMRecLater() {
    co_await engine::Wait::Seconds(kMRecShowDelaySeconds);
    // Zero stands for no show waiting; the routine is past its delay and no longer needs stopping.
    m_PendingMRecShow = 0;
    // Ads bought off are checked after the wait, so a purchase made during it still keeps the
    // rectangle away.
    if (isMRecAdLoaded && !AdsRemoved()) MediationSdk::Instance().ShowMRec(mediationNativeID);
}

// Cancels a show that is still waiting as well; otherwise the rectangle would come up after it had
// been told to hide. The banner then takes the place back, if it has loaded and ads are not bought
// off.
void AdBridge::HideMRecAds() {
    StopRoutine(m_PendingMRecShow);
    m_PendingMRecShow = 0;
    MediationSdk::Instance().HideMRec(mediationNativeID);
    ShowMediationBanner();
}

// ---- app-open ad ----

void AdBridge::ShowAdIfReady() {
    // Shows the app-open ad or, if none is ready, only loads one for a later call; nothing waits
    // for that load. No caller is answered and the ad count is not touched.
    MediationSdk& sdk = MediationSdk::Instance();
    if (AdsRemoved()) return;
    if (sdk.IsAppOpenAdReady(mediationOpenID)) {
        sdk.ShowAppOpenAd(mediationOpenID);
        ReportAdShown("ShowAppOpenAd");
    } else {
        sdk.LoadAppOpenAd(mediationOpenID);
    }
}

// Acts only on the return to the app, when paused is false.
void AdBridge::OnApplicationPause(bool paused) {
    // Before the mediation SDK is up there is nothing to show or load.
    const MediationSdk* sdk = MediationSdk::GetCurrentInstance();
    if (!paused && s_Instance == this && sdk && sdk->IsInitialized()) ShowAdIfReady();
}

// ---- counting ----

void AdBridge::OnSaveAdsCount() {
    ++_totalAdsCount;
    PrefsStore::SetInt(kAdsCountKey, _totalAdsCount);
    // Flushed with each ad and not left for later, so the count is kept if the app is killed.
    PrefsStore::Flush();
}

// Follows the wall clock, so it jumps when that is set, and is negative if the clock goes back
// before the install time.
double AdBridge::GetInstallTimeSeconds() const {
    return engine::WallClock::Main().Now().SecondsSince(installDateTime);
}

// Needs both enough ads and an install more than an hour old. With a limit of 5, for example,
// param 2 asks for 10 ads; exactly 3600 seconds is not yet enough.
bool AdBridge::isVideoCountMeet(int param) const {
    return _totalAdsCount >= param * AD_COUNT_LIMIT && GetInstallTimeSeconds() > kEngagedInstallSeconds;
}

void AdBridge::ReportAdShown(const char* eventName) {
    // The routine runs on the manager and not on the bridge, so it does not depend on the bridge
    // staying alive. Without a manager the event is dropped.
    if (SDKMgr* mgr = SDKMgr::Instacne()) mgr->StartRoutine(mgr->LogAttributionEvent(eventName));
}

}  // namespace armory
