#pragma once

#include <string>
#include <vector>

#include "game/ads/sdk/AttributionEvent.h"
#include "game/core/Singleton.h"

namespace armory {

// Our local stand-in for the second attribution SDK: reached through its API key, limited to the
// device parameters it may collect, connected, and then it records the events it is given.
class SecondAttributionSdk : public Singleton<SecondAttributionSdk> {
public:
    // The instance for apiKey; a malformed key leaves it unable to connect.
    static SecondAttributionSdk& GetInstance(const std::string& apiKey);

    void OptInParams(const std::vector<std::string>& parameters) { m_OptInParams = parameters; }
    void Connect();
    bool IsConnected() const { return m_Connected; }

    void SendEvent(const std::string& eventName);

    const std::vector<std::string>& CollectedParams() const { return m_OptInParams; }
    const std::vector<AttributionEvent>& SentEvents() const { return m_Sent; }

private:
    std::string m_ApiKey;
    std::vector<std::string> m_OptInParams;
    bool m_Connected = false;
    std::vector<AttributionEvent> m_Sent;
};

}  // namespace armory
