#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "game/ads/AdDelegate.h"
#include "game/ads/Multicast.h"

namespace armory {

class EventRecord;

// The game's face of the ad service: features ask for rewarded videos and interstitials by
// placement name and get one answer each; the wait overlay is up while an ad is pending. It also
// starts the attribution SDKs, sends the milestone events and holds a few platform calls.
// One instance, made by AdService::Start, lives for the whole run.
class SDKMgr : public engine::Component {
public:
    static SDKMgr* Instacne();

    // Interstitial pacing handed to UserModel when the service starts: seconds after the last
    // interstitial, seconds after the last rewarded video, hours of the early phase.
    int interstitial_cd = 10;
    int video_cd = 10;
    int game_hour = 24;

    // Interstitial cycle settings, copied to the UserModel values of the same names at start.
    static inline int interstitial_gameover_JuNum_before = 1;
    static inline int show_interstitial_gameover_num_before = 1;
    static inline int interstitial_gameover_JuNum_later = 1;
    static inline int show_interstitial_gameover_num_later = 1;
    static inline int interstitial_homepage_JuNum_before = 0;
    static inline int show_interstitial_homepage_num_before = 1;
    static inline int interstitial_homepage_JuNum_later = 0;
    static inline int show_interstitial_homepage_num_later = 1;

    // The caller's callback of the current rewarded / interstitial request.
    static inline AdDelegate::AdCallbackDelegate rewardedCallback;
    static inline AdDelegate::AdCallbackDelegate interstitialCallBack;

    // Run in this order after every rewarded video that paid out.
    static inline Multicast<> WatchVideoClose;
    static inline Multicast<> WatchVideoSuss;

    // Milestone events: player level, gun ID, level number (level ID modulo 10000) -> event name.
    static const std::map<int, std::string> USER_Pairs;
    static const std::map<int, std::string> ITEM_Pairs;
    static const std::map<int, std::string> STAGE_Pairs;

    // One rewarded video; placementName only labels the offer. adCallback hears true once the
    // reward is earned, false otherwise, exactly once.
    static void ShowRewardedVideo(const std::string& placementName,
                                  AdDelegate::AdCallbackDelegate adCallback);
    // One interstitial; adCallback hears true when it was shown and closed.
    static void ShowInterstitial(const std::string& placement, AdDelegate::AdCallbackDelegate adCallback);
    static void DoRewardedCallback(bool success);
    static void doInterstitialCallback(bool success);
    static void ShowBanner();
    static void DestroyBanner();

    // A short notice to the player ("Not enough coins."). Always logged as "Toast: " + msg, and
    // shown by the presenter the UI layer installs.
    static void ShowToast(const std::string& msg);
    static void SetToastPresenter(std::function<void(const std::string&)> presenter);
    static void ShowExitDialog();
    static int GetNotchHeight() { return 0; }
    static void OpenMarketDetailPage();
    static void ShowPrivacyPolicy();
    // True on desktop builds, false on the phone.
    static bool IsWindows();

    // Milestones, sent to both attribution SDKs once the player counts as engaged.
    static void LogLevelUp(int _level);
    static void LogItemLevelUp(int _level);
    static void LogPassStackStage(int _level);
    // After 2 s: _log to the attribution SDK with {_log: "1"}.
    engine::Routine LogAttributionEvent(std::string _log);
    // After 3 s: _log to the second attribution SDK.
    engine::Routine SendSecondAttributionEvent(std::string _log);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void SendMilestone(const std::map<int, std::string>& pairs, int key);
    static void NotifyWait(bool show);
    void InitAttributionSdk();
    void InitSecondAttributionSdk();
    void initAdParams();
    void OnNetError(EventRecord* record);
};

}  // namespace armory
