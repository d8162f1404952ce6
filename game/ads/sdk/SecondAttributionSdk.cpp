/*
 * Records events for a second attribution service once its key has been accepted. GetInstance
 * stores the key, Connect checks it, and SendEvent logs and stores events only while connected,
 * dropping them with an error otherwise.
 */
#include "game/ads/sdk/SecondAttributionSdk.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/ads/AdSettings.h"

namespace armory {

SecondAttributionSdk& SecondAttributionSdk::GetInstance(const std::string& apiKey) {
    SecondAttributionSdk& sdk = Instance();
    // A changed key ends the connection, so Connect must run again; the same key leaves it as it
    // was.
    if (sdk.m_ApiKey != apiKey) {
        sdk.m_ApiKey = apiKey;
        sdk.m_Connected = false;
    }
    return sdk;
}

void SecondAttributionSdk::Connect() {
    m_Connected = AdSettings::IsSecondAttributionApiKey(m_ApiKey);
    if (!m_Connected)
        engine::Log::Error("Second attribution SDK: the API key is malformed; events are dropped");
}

void SecondAttributionSdk::SendEvent(const std::string& eventName) {
    if (!m_Connected) {
        engine::Log::Error("attribution event {} dropped: the second SDK is not connected", eventName);
        return;
    }
    engine::Log::Info("attribution event {}", eventName);
    m_Sent.push_back({eventName, {}, engine::Time::TimeSinceStart()});
}

}  // namespace armory
