/*
 * Gates and records attribution events. InitSdk checks the developer key, StartSdk opens the gate
 * only if that check passed, and SendEvent then logs and stores each event; until then it logs an
 * error and drops it.
 */
#include "game/ads/sdk/AttributionSdk.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/ads/AdSettings.h"

namespace armory {

void AttributionSdk::InitSdk(const std::string& devKey, const void* /*conversionListener*/) {
    m_Initialised = AdSettings::IsAttributionDevKey(devKey);
    if (!m_Initialised)
        engine::Log::Error("Attribution SDK: the developer key is malformed; events are dropped");
}

void AttributionSdk::StartSdk() {
    // Copies the result of the key check, so StartSdk has to follow InitSdk.
    m_Started = m_Initialised;
}

void AttributionSdk::SendEvent(const std::string& eventName,
                               const std::map<std::string, std::string>& eventValues) {
    if (!m_Started) {
        engine::Log::Error("attribution event {} dropped: the SDK has not started", eventName);
        return;
    }
    engine::Log::Info("attribution event {}", eventName);
    m_Sent.push_back({eventName, eventValues, engine::Time::TimeSinceStart()});
}

}  // namespace armory
