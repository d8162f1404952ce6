#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/EventName.h"

namespace armory {

class EventRecord;

// Listens to the game's log broadcasts ("LOGIN", "VideoLog", ...) and, while AdSettings'
// analytics log is on, appends one JSON line per broadcast to its file: the event name, the
// wall-clock time and every field of the record by name.
class AnalyticsLogWriter : public engine::Component {
public:
    explicit AnalyticsLogWriter(std::filesystem::path file);

    // The broadcasts it writes.
    static constexpr std::string_view kEvents[] = {
        EventName::LOGIN,    EventName::VideoLog,   EventName::DiamondLog,      EventName::BuyLog,
        EventName::ShopLog,  EventName::SafeBoxLog, EventName::ShowInterstital, EventName::PlayLevel,
        EventName::GunLevel, EventName::Report};

    // The line written for one broadcast, without its line break.
    static std::string FormatLine(std::string_view eventName, const EventRecord* record);

    void Awake() override;
    void OnDestroy() override;

private:
    void Write(std::string_view eventName, const EventRecord* record);

    std::filesystem::path m_File;
    std::ofstream m_Out;
    bool m_Failed = false;
};

}  // namespace armory
