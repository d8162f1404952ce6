#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/math/MathTypes.h"
#include "game/ads/Multicast.h"
#include "game/core/SingletonMono.h"

namespace armory {

// Our local stand-in for the ad mediation SDK: every ad format, served from simulated loads
// (AdSettings' load time and fill rate) and shown as the full-screen overlay. Like the real one it
// answers through notifications delivered in a later frame, never inside the call that asked.
class MediationSdk : public SingletonMono<MediationSdk> {
public:
    static constexpr const char* kTypeName = "MediationSdk";
    static constexpr float kInitSeconds = 0.3f;

    enum class Format { Rewarded, Interstitial, Banner, MRec, AppOpen };
    enum class AdViewPosition { BottomCenter };

    struct ErrorInfo {
        int code = 0;
        std::string message;
    };

    // Each takes the ad unit id first.
    struct FullScreenEvents {
        Multicast<const std::string&> OnAdLoadedEvent;
        Multicast<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
        Multicast<const std::string&, const ErrorInfo&> OnAdDisplayFailedEvent;
        Multicast<const std::string&> OnAdHiddenEvent;
    };
    struct RewardedEvents : FullScreenEvents {
        Multicast<const std::string&> OnAdReceivedRewardEvent;
    };
    struct BannerEvents {
        Multicast<const std::string&> OnAdLoadedEvent;
    };
    struct MRecEvents {
        Multicast<const std::string&> OnAdLoadedEvent;
        Multicast<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    };
    struct AppOpenEvents {
        Multicast<const std::string&> OnAdHiddenEvent;
    };

    Multicast<> OnSdkInitializedEvent;
    RewardedEvents Rewarded;
    FullScreenEvents Interstitial;
    BannerEvents Banner;
    MRecEvents MRec;
    AppOpenEvents AppOpen;

    void SetSdkKey(const std::string& sdkKey) { m_SdkKey = sdkKey; }
    // Without a valid key the SDK never reports that it has initialised.
    void InitializeSdk();
    bool IsInitialized() const { return m_Initialized; }

    void LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, Format::Rewarded); }
    bool IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(adUnitId, Format::Rewarded); }
    void ShowRewardedAd(const std::string& adUnitId) { ShowFullScreen(adUnitId, Format::Rewarded); }

    void LoadInterstitial(const std::string& adUnitId) { Load(adUnitId, Format::Interstitial); }
    bool IsInterstitialReady(const std::string& adUnitId) const {
        return IsReady(adUnitId, Format::Interstitial);
    }
    void ShowInterstitial(const std::string& adUnitId) { ShowFullScreen(adUnitId, Format::Interstitial); }

    // Banners and medium rectangles start loading when created and appear once loaded and shown.
    void CreateBanner(const std::string& adUnitId, AdViewPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color);
    void ShowBanner(const std::string& adUnitId) { SetViewShown(adUnitId, Format::Banner, true); }
    void HideBanner(const std::string& adUnitId) { SetViewShown(adUnitId, Format::Banner, false); }

    void CreateMRec(const std::string& adUnitId, AdViewPosition position);
    void ShowMRec(const std::string& adUnitId) { SetViewShown(adUnitId, Format::MRec, true); }
    void HideMRec(const std::string& adUnitId) { SetViewShown(adUnitId, Format::MRec, false); }

    void LoadAppOpenAd(const std::string& adUnitId) { Load(adUnitId, Format::AppOpen); }
    bool IsAppOpenAdReady(const std::string& adUnitId) const { return IsReady(adUnitId, Format::AppOpen); }
    void ShowAppOpenAd(const std::string& adUnitId) { ShowFullScreen(adUnitId, Format::AppOpen); }

    // What the screen shows and what was asked for, for the UI layer and for tests.
    bool IsBannerVisible(const std::string& adUnitId) const {
        return IsViewVisible(adUnitId, Format::Banner);
    }
    bool IsMRecVisible(const std::string& adUnitId) const { return IsViewVisible(adUnitId, Format::MRec); }
    engine::Color BannerBackgroundColor(const std::string& adUnitId) const;
    int LoadAttempts(Format format) const { return m_LoadAttempts[static_cast<std::size_t>(format)]; }
    int Shows(Format format) const { return m_Shows[static_cast<std::size_t>(format)]; }

private:
    enum class State { Idle, Loading, Ready, Showing };
    struct Slot {
        State state = State::Idle;
        bool shown = false;  // banner and medium rectangle: asked to be on screen
        engine::Color background{0.0f, 0.0f, 0.0f, 0.0f};
    };

    Slot& SlotFor(const std::string& adUnitId, Format format);
    const Slot* FindSlot(const std::string& adUnitId, Format format) const;
    void Load(const std::string& adUnitId, Format format);
    void FinishLoad(const std::string& adUnitId, Format format);
    void NotifyLoadFailed(const std::string& adUnitId, Format format, const ErrorInfo& error);
    bool IsReady(const std::string& adUnitId, Format format) const;
    void ShowFullScreen(const std::string& adUnitId, Format format);
    void CreateView(const std::string& adUnitId, Format format);
    void SetViewShown(const std::string& adUnitId, Format format, bool shown);
    bool IsViewVisible(const std::string& adUnitId, Format format) const;
    FullScreenEvents* FullScreenEventsOf(Format format);
    // Runs action in the routine pass, after the call that caused it has returned.
    void Deliver(std::function<void()> action, float delaySeconds = 0.0f);

    std::string m_SdkKey;
    bool m_Initializing = false;
    bool m_Initialized = false;
    // One slot per ad unit id and format.
    std::map<std::pair<std::string, Format>, Slot> m_Slots;
    std::array<int, 5> m_LoadAttempts{};
    std::array<int, 5> m_Shows{};
};

}  // namespace armory
