/*
 * Passes ad requests on to AdBridge and brings the answers back to the callers, broadcasting the
 * wait overlay's state around each one. A request stores its callback before it calls the bridge;
 * the matching static callback takes the overlay down and then runs what was stored. Without a
 * bridge the same path answers false at once. Awake publishes the instance, starts the attribution
 * SDKs and listens for network errors, and Start copies the pacing values to UserModel. Milestones
 * pass one shared filter and leave as two delayed routines on the instance.
 */
#include "game/ads/SDKMgr.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "game/ads/AdBridge.h"
#include "game/ads/AdSettings.h"
#include "game/ads/sdk/AttributionSdk.h"
#include "game/ads/sdk/SecondAttributionSdk.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/EventName.h"
#include "game/model/UserModel.h"

namespace armory {

namespace {

engine::Ref<SDKMgr> s_Instance;
std::function<void(const std::string&)> s_ToastPresenter;
// Observers may keep the record, so it outlives every broadcast.
Dispatcher::Param s_WaitParam;

}  // namespace

// Keys are matched exactly, here and in the two maps below: level 12 sends an event, level 13
// sends none.
const std::map<int, std::string> SDKMgr::USER_Pairs = {
    {12, "D3No_USER_12"},   {15, "B3NUbo_USER_15"}, {18, "C3Nlyo_USER_18"}, {21, "K3Nlbo_USER_21"},
    {24, "K3Nlyo_USER_24"}, {27, "L3Nlbo_USER_27"}, {30, "D0No_USER_30"},   {33, "D3Nlbo_USER_33"},
    {36, "F3Nlyo_USER_36"}, {39, "G3Nlyo_USER_39"}, {42, "K3Nlyo_USER_42"},
};

const std::map<int, std::string> SDKMgr::ITEM_Pairs = {
    {12, "I3NlyUbo_ITEM_12"}, {15, "A3NlyUbo_ITEM_15"}, {18, "D3NlyUbo_ITEM_18"}, {21, "F3NlyUbo_ITEM_21"},
    {24, "H3NlyUbo_ITEM_24"}, {27, "J3NlyUbo_ITEM_27"}, {30, "B0Nlbo_ITEM_30"},   {33, "C3NlyUbo_ITEM_33"},
    {36, "E3NlyUbo_ITEM_36"}, {39, "G3NlyUbo_ITEM_39"},
};

const std::map<int, std::string> SDKMgr::STAGE_Pairs = {
    {30, "D3NlyUbo_STG_30"}, {60, "F3NlyUbo_STG_60"},   {90, "H3NlyUbo_STG_90"},   {120, "J3NlyUbo_STG_120"},
    {150, "B0Nlbo_STG_150"}, {180, "C3NlyUbo_STG_180"}, {210, "C3NlyUbo_STG_210"}, {270, "C3NlyUbo_STG_270"},
};

SDKMgr* SDKMgr::Instacne() {
    return s_Instance.Get();
}

void SDKMgr::Awake() {
    s_Instance = this;
    engine::SceneObject::DontDestroyOnLoad(GetSceneObject());
    engine::Application::Main().SetKeepScreenAwake(true);
    InitAttributionSdk();
    InitSecondAttributionSdk();
    // The handler captures this, so OnDestroy has to take it off again.
    Dispatcher::Instance().AddObserver(GetSceneObject(), EventName::UI_NetError,
                                       [this](EventRecord* record) { OnNetError(record); });
}

void SDKMgr::Start() {
    initAdParams();
}

void SDKMgr::OnDestroy() {
    Dispatcher::Instance().RemoveObserver(GetSceneObject(), EventName::UI_NetError);
    // The stored callbacks are static. An instance that is not the current one leaves them alone,
    // as they may belong to the current one's requests.
    if (s_Instance != this) return;
    // Callers of this run must not be called back by a later one.
    rewardedCallback = nullptr;
    interstitialCallBack = nullptr;
}

// A one-way copy made at Start; changing these fields afterwards does not reach UserModel.
void SDKMgr::initAdParams() {
    UserModel& user = UserModel::Instance();
    user.cd1 = interstitial_cd;
    user.cd2 = video_cd;
    user.gameHour = game_hour;
    user.interstitial_gameover_JuNum_before = interstitial_gameover_JuNum_before;
    user.show_interstitial_gameover_num_before = show_interstitial_gameover_num_before;
    user.interstitial_gameover_JuNum_later = interstitial_gameover_JuNum_later;
    user.show_interstitial_gameover_num_later = show_interstitial_gameover_num_later;
    user.interstitial_homepage_JuNum_before = interstitial_homepage_JuNum_before;
    user.show_interstitial_homepage_num_before = show_interstitial_homepage_num_before;
    user.interstitial_homepage_JuNum_later = interstitial_homepage_JuNum_later;
    user.show_interstitial_homepage_num_later = show_interstitial_homepage_num_later;
}

// Sends 1 for up and 0 for down. One record serves every broadcast, so an observer that keeps the
// pointer sees the latest value, not the one it was first sent.
void SDKMgr::NotifyWait(bool show) {
    s_WaitParam.intValue = show ? 1 : 0;
    Dispatcher::Instance().Notify(EventName::UI_ShowOrHideWait, &s_WaitParam);
}

void SDKMgr::ShowRewardedVideo(const std::string& /*placementName*/,
                               AdDelegate::AdCallbackDelegate adCallback) {
    NotifyWait(true);
    // Stored before the bridge is called, because the answer carries only a success flag and can
    // come before this method returns, as it does in the branch without a bridge.
    rewardedCallback = std::move(adCallback);
    if (AdBridge* bridge = AdBridge::Instance())
        bridge->ShowRewardedAd(DoRewardedCallback);
    else
        DoRewardedCallback(false);
}

// The overlay goes down first, then the two notifications run, and the caller's callback comes
// last, so it sees whatever their handlers changed.
void SDKMgr::DoRewardedCallback(bool success) {
    NotifyWait(false);
    if (success) {
        WatchVideoClose.Invoke();
        WatchVideoSuss.Invoke();
    }
    // The slot is emptied before the call. A callback that asks for another video can therefore
    // store its own, and a repeated answer finds nothing to run.
    if (AdDelegate::AdCallbackDelegate callback = std::exchange(rewardedCallback, nullptr)) callback(success);
}

void SDKMgr::ShowInterstitial(const std::string& /*placement*/, AdDelegate::AdCallbackDelegate adCallback) {
    NotifyWait(true);
    interstitialCallBack = std::move(adCallback);
    if (AdBridge* bridge = AdBridge::Instance())
        bridge->ShowInterstitialAd(doInterstitialCallback);
    else
        doInterstitialCallback(false);
}

void SDKMgr::doInterstitialCallback(bool success) {
    NotifyWait(false);
    // Stamped before the callback runs, so a pacing check made inside it already counts this ad. A
    // failed request leaves the old time.
    if (success) UserModel::Instance().LastShowNextAdTime = engine::Time::TimeSinceStart();
    // Kept for the caller's flow; the next request replaces it.
    if (AdDelegate::AdCallbackDelegate callback = interstitialCallBack) callback(success);
}

// Without a bridge, banner calls do nothing; they raise no overlay and have no callback to answer.
void SDKMgr::ShowBanner() {
    if (AdBridge* bridge = AdBridge::Instance()) bridge->ShowMediationBanner();
}

void SDKMgr::DestroyBanner() {
    if (AdBridge* bridge = AdBridge::Instance()) bridge->HideMediationBanner();
}

void SDKMgr::ShowToast(const std::string& msg) {
    engine::Log::Info("Toast: " + msg);
    if (s_ToastPresenter) s_ToastPresenter(msg);
}

// An empty function removes the presenter, after which toasts are only logged.
void SDKMgr::SetToastPresenter(std::function<void(const std::string&)> presenter) {
    s_ToastPresenter = std::move(presenter);
}

// Asks the player nothing: it quits the application, and also the engine loop when there is a
// current engine.
void SDKMgr::ShowExitDialog() {
    engine::Application::Main().Quit();
    if (engine::Engine::HasCurrent()) engine::Engine::Current().RequestQuit();
}

void SDKMgr::OpenMarketDetailPage() {
    engine::Application& app = engine::Application::Main();
    // The identifier is appended with no separator, so the prefix setting must end exactly where
    // the identifier begins.
    app.OpenURL(AdSettings::Main().StorePagePrefix() + app.Identifier());
}

void SDKMgr::ShowPrivacyPolicy() {
    engine::Application::Main().OpenURL(AdSettings::Main().PrivacyPolicyUrl());
}

// Decided at compile time; every build that is not for Android answers true.
bool SDKMgr::IsWindows() {
#if defined(__ANDROID__)
    return false;
#else
    return true;
#endif
}

void SDKMgr::OnNetError(EventRecord* record) {
    // A null record or one of another type casts to null and is ignored.
    if (const auto* message = dynamic_cast<const MessageArgs*>(record)) ShowToast(message->message);
}

void SDKMgr::InitAttributionSdk() {
    AttributionSdk& sdk = AttributionSdk::Instance();
    sdk.InitSdk(AdSettings::Main().AttributionDevKey(), nullptr);
    sdk.StartSdk();
}

void SDKMgr::InitSecondAttributionSdk() {
    SecondAttributionSdk& sdk =
        SecondAttributionSdk::GetInstance(AdSettings::Main().SecondAttributionApiKey());
    sdk.OptInParams({"ip_address", "advertising_id", "developer_device_id", "limit_ad_tracking", "referrer"});
    sdk.Connect();
}

// The instance is needed although this is static, since the routines run on it. The null tests
// come before the bridge is used. A milestone that fails the filter is dropped, not kept for
// later.
void SDKMgr::SendMilestone(const std::map<int, std::string>& pairs, int key) {
    SDKMgr* self = Instacne();
    const AdBridge* bridge = AdBridge::Instance();
    const auto found = pairs.find(key);
    if (!self || !bridge || found == pairs.end() || !bridge->isVideoCountMeet(1)) return;
    self->StartRoutine(self->LogAttributionEvent(found->second));
    self->StartRoutine(self->SendSecondAttributionEvent(found->second));
}

void SDKMgr::LogLevelUp(int _level) {
    SendMilestone(USER_Pairs, _level);
}

void SDKMgr::LogItemLevelUp(int _level) {
    SendMilestone(ITEM_Pairs, _level);
}

void SDKMgr::LogPassStackStage(int _level) {
    // Levels 30, 10030 and 20030 all give key 30 and so send the same event; 10045 gives 45, which
    // has no entry.
    SendMilestone(STAGE_Pairs, _level % 10000);
}

// _log is taken by value so the coroutine owns its text across the wait; a reference could outlive
// the caller's string.
engine::Routine SDKMgr::LogAttributionEvent(std::string _log) {
    co_await engine::Wait::Seconds(2.0f);
    AttributionSdk::Instance().SendEvent(_log, {{_log, "1"}});
}

engine::Routine SDKMgr::SendSecondAttributionEvent(std::string _log) {
    co_await engine::Wait::Seconds(3.0f);
    // The key and the SDK are looked up after the wait, one second after the first SDK's event
    // when both routines start together.
    SecondAttributionSdk::GetInstance(AdSettings::Main().SecondAttributionApiKey()).SendEvent(_log);
}

}  // namespace armory
