/*
 * Simulates an ad SDK as a small state machine per ad unit id and format: a slot goes from Idle to
 * Loading, then to Ready or back to Idle, and a full-screen ad goes on to Showing and returns to
 * Idle when its overlay closes. InitializeSdk has to finish before a load can start, and a show
 * needs a Ready slot. Results reach listeners through Deliver, with the state changed before the
 * event is raised. Banners and medium rectangles stay Ready once loaded, and their visibility also
 * depends on a separate shown flag.
 */
#include "game/ads/sdk/MediationSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/AdSettings.h"
#include "game/ads/sdk/FullScreenAdOverlay.h"
#include "game/ads/sdk/SimulatedFill.h"

namespace armory {

namespace {
constexpr int kErrorNoFill = 204;
constexpr int kErrorNotReady = -24;
constexpr int kErrorAdOnScreen = -23;
constexpr int kErrorNotInitialized = -5603;
}  // namespace

void MediationSdk::Deliver(std::function<void()> action, float delaySeconds) {
    Invoke(std::move(action), delaySeconds);
}

void MediationSdk::InitializeSdk() {
    // Also returns while an initialisation is pending, so repeated calls raise
    // OnSdkInitializedEvent once. A rejected key sets neither flag, so the call can be repeated
    // after SetSdkKey.
    if (m_Initialized || m_Initializing) return;
    if (!AdSettings::IsMediationSdkKey(m_SdkKey)) {
        engine::Log::Error("Mediation SDK: the SDK key is missing or malformed; ads stay off");
        return;
    }
    m_Initializing = true;
    Deliver(
        [this] {
            m_Initializing = false;
            m_Initialized = true;
            OnSdkInitializedEvent.Invoke();
        },
        kInitSeconds);
}

MediationSdk::Slot& MediationSdk::SlotFor(const std::string& adUnitId, Format format) {
    // operator[] adds an Idle slot for a new pair; the const queries go through FindSlot, which
    // adds nothing.
    return m_Slots[{adUnitId, format}];
}

const MediationSdk::Slot* MediationSdk::FindSlot(const std::string& adUnitId, Format format) const {
    const auto it = m_Slots.find({adUnitId, format});
    return it == m_Slots.end() ? nullptr : &it->second;
}

MediationSdk::FullScreenEvents* MediationSdk::FullScreenEventsOf(Format format) {
    switch (format) {
        case Format::Rewarded:
            return &Rewarded;
        case Format::Interstitial:
            return &Interstitial;
        default:
            // Banner, MRec and AppOpen have no FullScreenEvents, so callers must handle nullptr.
            return nullptr;
    }
}

void MediationSdk::Load(const std::string& adUnitId, Format format) {
    if (!m_Initialized) {
        // No slot is touched here and no load is queued for later: the caller has to load again
        // once the SDK is initialised.
        Deliver([this, adUnitId, format] {
            NotifyLoadFailed(adUnitId, format, {kErrorNotInitialized, "The SDK is not initialised"});
        });
        return;
    }
    Slot& slot = SlotFor(adUnitId, format);
    // An ad that is loading, waiting or on screen is not loaded again.
    if (slot.state != State::Idle) return;
    // Set before the delay starts, so a second Load for the same pair in the meantime returns
    // above and is not counted.
    slot.state = State::Loading;
    ++m_LoadAttempts[static_cast<std::size_t>(format)];
    Deliver([this, adUnitId, format] { FinishLoad(adUnitId, format); }, AdSettings::Main().LoadSeconds());
}

void MediationSdk::FinishLoad(const std::string& adUnitId, Format format) {
    const std::optional<std::string> failure = SimulatedFill::Roll();
    // The state changes before listeners run: a loaded handler can show the ad at once, and a
    // failure handler can call Load again.
    SlotFor(adUnitId, format).state = failure ? State::Idle : State::Ready;
    if (failure) return NotifyLoadFailed(adUnitId, format, {kErrorNoFill, *failure});
    switch (format) {
        case Format::Rewarded:
            Rewarded.OnAdLoadedEvent.Invoke(adUnitId);
            break;
        case Format::Interstitial:
            Interstitial.OnAdLoadedEvent.Invoke(adUnitId);
            break;
        case Format::Banner:
            Banner.OnAdLoadedEvent.Invoke(adUnitId);
            break;
        case Format::MRec:
            MRec.OnAdLoadedEvent.Invoke(adUnitId);
            break;
        case Format::AppOpen:
            break;
    }
}

void MediationSdk::NotifyLoadFailed(const std::string& adUnitId, Format format, const ErrorInfo& error) {
    if (FullScreenEvents* events = FullScreenEventsOf(format))
        events->OnAdLoadFailedEvent.Invoke(adUnitId, error);
    else if (format == Format::MRec)
        MRec.OnAdLoadFailedEvent.Invoke(adUnitId, error);
}

bool MediationSdk::IsReady(const std::string& adUnitId, Format format) const {
    const Slot* slot = FindSlot(adUnitId, format);
    return slot && slot->state == State::Ready;
}

void MediationSdk::ShowFullScreen(const std::string& adUnitId, Format format) {
    FullScreenEvents* events = FullScreenEventsOf(format);
    const auto fail = [this, events, adUnitId](ErrorInfo error) {
        // AppOpen has no display-failed event, so a refused show of that format ends without a
        // notification.
        if (events)
            Deliver([events, adUnitId, error] { events->OnAdDisplayFailedEvent.Invoke(adUnitId, error); });
    };
    if (!IsReady(adUnitId, format)) return fail({kErrorNotReady, "The ad is not ready"});
    // The slot stays Ready in this case, so the loaded ad can still be shown later.
    if (FullScreenAdOverlay::Current()) return fail({kErrorAdOnScreen, "Another ad is on screen"});

    SlotFor(adUnitId, format).state = State::Showing;
    ++m_Shows[static_cast<std::size_t>(format)];
    // The overlay may outlive this SDK object at the end of a run.
    const engine::Ref<MediationSdk> self(this);
    std::function<void()> onPlayedOut;
    // Other formats pass an empty function, which the overlay skips when its countdown ends.
    if (format == Format::Rewarded) {
        onPlayedOut = [self, adUnitId] {
            if (MediationSdk* sdk = self.Get())
                sdk->Deliver([sdk, adUnitId] { sdk->Rewarded.OnAdReceivedRewardEvent.Invoke(adUnitId); });
        };
    }
    FullScreenAdOverlay::Open(AdSettings::Main().AdCountdownSeconds(), std::move(onPlayedOut),
                              [self, adUnitId, format] {
                                  MediationSdk* sdk = self.Get();
                                  if (!sdk) return;
                                  // Freed before the hidden event is delivered, so a handler can
                                  // load the next ad; while the slot is Showing, Load returns
                                  // early.
                                  sdk->SlotFor(adUnitId, format).state = State::Idle;
                                  sdk->Deliver([sdk, adUnitId, format] {
                                      if (FullScreenEvents* e = sdk->FullScreenEventsOf(format))
                                          e->OnAdHiddenEvent.Invoke(adUnitId);
                                      else
                                          sdk->AppOpen.OnAdHiddenEvent.Invoke(adUnitId);
                                  });
                              });
}

void MediationSdk::CreateView(const std::string& adUnitId, Format format) {
    SlotFor(adUnitId, format);
    Load(adUnitId, format);
}

void MediationSdk::CreateBanner(const std::string& adUnitId, AdViewPosition) {
    CreateView(adUnitId, Format::Banner);
}

void MediationSdk::CreateMRec(const std::string& adUnitId, AdViewPosition) {
    CreateView(adUnitId, Format::MRec);
}

void MediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color) {
    SlotFor(adUnitId, Format::Banner).background = color;
}

engine::Color MediationSdk::BannerBackgroundColor(const std::string& adUnitId) const {
    const Slot* slot = FindSlot(adUnitId, Format::Banner);
    return slot ? slot->background : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

void MediationSdk::SetViewShown(const std::string& adUnitId, Format format, bool shown) {
    // Without a slot the call does nothing; the check keeps SlotFor from adding one.
    if (m_Slots.count({adUnitId, format})) SlotFor(adUnitId, format).shown = shown;
}

bool MediationSdk::IsViewVisible(const std::string& adUnitId, Format format) const {
    const Slot* slot = FindSlot(adUnitId, format);
    // The shown flag may be set before the load finishes: it is kept, and the view appears when
    // the slot turns Ready.
    return slot && slot->shown && slot->state == State::Ready;
}

}  // namespace armory
