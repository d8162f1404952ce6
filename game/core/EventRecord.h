#pragma once

namespace armory {

// Base of every record that travels with a broadcast. The sender keeps the record alive for the
// broadcast; observers find the concrete record with dynamic_cast.
class EventRecord {
public:
    virtual ~EventRecord() = default;

protected:
    EventRecord() = default;
    // Concrete records may be copied; a copy through the base would slice.
    EventRecord(const EventRecord&) = default;
    EventRecord& operator=(const EventRecord&) = default;
};

}  // namespace armory
