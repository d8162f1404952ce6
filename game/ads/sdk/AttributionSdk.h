#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ads/sdk/AttributionEvent.h"
#include "game/core/Singleton.h"

namespace armory {

// Our local stand-in for the attribution SDK: initialised with the developer key and started,
// it records the events it is given instead of sending them anywhere.
class AttributionSdk : public Singleton<AttributionSdk> {
public:
    // The game installs no conversion listener; the parameter is kept so calls read like the SDK's.
    void InitSdk(const std::string& devKey, const void* conversionListener);
    void StartSdk();
    bool IsStarted() const { return m_Started; }

    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues);

    const std::vector<AttributionEvent>& SentEvents() const { return m_Sent; }

private:
    bool m_Initialised = false;
    bool m_Started = false;
    std::vector<AttributionEvent> m_Sent;
};

}  // namespace armory
