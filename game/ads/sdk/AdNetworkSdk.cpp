/*
 * Starts up after a short delay and answers each load with a fresh ad or an error text. Both run
 * through Deliver, and a load's outcome is decided only when its answer is due.
 */
#include "game/ads/sdk/AdNetworkSdk.h"

#include <utility>

#include "game/ads/AdSettings.h"
#include "game/ads/sdk/SimulatedFill.h"

namespace armory {

void AdNetworkSdk::Initialize(std::function<void()> onComplete) {
    if (m_Initialized) {
        // Already started, yet the completion is still deferred, so callers see one order of
        // events.
        if (onComplete) Deliver(std::move(onComplete));
        return;
    }
    // A second call while starting up replaces the first's completion, as only one is kept.
    m_OnInitialized = std::move(onComplete);
    if (m_Initializing) return;
    m_Initializing = true;
    Deliver(
        [this] {
            m_Initializing = false;
            m_Initialized = true;
            if (std::function<void()> done = std::exchange(m_OnInitialized, {})) done();
        },
        kInitSeconds);
}

void AdNetworkSdk::Load(const std::string& adUnitId, AdNetworkAd::Format format, LoadCallback callback) {
    // Counted before any check, so failed loads count too.
    ++m_LoadAttempts[static_cast<std::size_t>(format)];
    const bool known = !adUnitId.empty();
    Deliver(
        [this, known, format, callback = std::move(callback)] {
            std::optional<std::string> failure;
            // Checked when the answer is due: a load asked for during start-up succeeds if
            // start-up finishes first and the later checks pass.
            if (!m_Initialized)
                failure = "The SDK is not initialised";
            else if (!known)
                failure = "Invalid ad unit id";
            else
                failure = SimulatedFill::Roll();
            if (failure) {
                if (callback) callback(nullptr, "Code: 3, Message: " + *failure);
                return;
            }
            const char* kind = format == AdNetworkAd::Format::Rewarded ? "rewarded" : "interstitial";
            auto ad = std::make_shared<AdNetworkAd>(format, engine::Ref<AdNetworkSdk>(this),
                                                    std::string("simulated ") + kind + " response");
            if (callback) callback(std::move(ad), "");
        },
        AdSettings::Main().LoadSeconds());
}

}  // namespace armory
