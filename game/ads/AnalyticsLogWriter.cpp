/*
 * Turns game events into lines of JSON appended to a file. Awake registers one observer for each
 * name in kEvents, and the dispatcher then calls Write with the event's record. Write checks the
 * setting, opens the file when first needed and appends what FormatLine builds from the event
 * name, the current time and the fields of the record's concrete type. OnDestroy removes the
 * observers, whose callbacks hold a pointer to this component.
 */
#include "game/ads/AnalyticsLogWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "game/ads/AdSettings.h"
#include "game/ads/FlatJson.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"

namespace armory {

namespace {

// Builds one flat JSON object, fields in the order they are added.
class LineBuilder {
public:
    void Text(std::string_view name, std::string_view value) { Field(name, FlatJson::Quote(value)); }
    void Int(std::string_view name, std::int64_t value) { Field(name, std::to_string(value)); }
    // JSON has no NaN or infinity, so those become null. std::to_chars gives the shortest text
    // that reads back as the same float, with a point as decimal separator in any locale; 32
    // characters are ample for that.
    void Float(std::string_view name, float value) {
        if (!std::isfinite(value)) return Field(name, "null");
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        Field(name, std::string(buffer, result.ptr));
    }
    std::string Finish() { return m_Line + "}"; }

private:
    void Field(std::string_view name, const std::string& value) {
        // The size is 1 while the line holds only the opening brace, so the first field gets no
        // comma and each later one does.
        m_Line += m_Line.size() > 1 ? "," : "";
        m_Line += FlatJson::Quote(name) + ":" + value;
    }
    std::string m_Line = "{";
};

// The first matching type wins, so a record type derived from another one listed here must be
// tested before its base. A null record fails each cast, as does a type not listed; both add no
// fields, and the line then carries only the event and its time.
void AddRecordFields(LineBuilder& line, const EventRecord* record) {
    if (const auto* r = dynamic_cast<const LoginArgs*>(record)) {
        line.Int("loginType", static_cast<int>(r->loginType));
        line.Int("timer", r->timer);
        line.Text("str", r->str);
    } else if (const auto* r = dynamic_cast<const VideoLogArgs*>(record)) {
        line.Int("showType", r->showType);
        line.Int("obj", r->obj);
    } else if (const auto* r = dynamic_cast<const DiamondLogArgs*>(record)) {
        line.Int("type", r->type);
        line.Int("sourceId", r->sourceId);
        line.Int("diamondNum", r->diamondNum);
    } else if (const auto* r = dynamic_cast<const BuyLogArgs*>(record)) {
        line.Int("type", r->type);
        line.Int("sceneId", r->sceneId);
        line.Int("shopId", r->shopId);
    } else if (const auto* r = dynamic_cast<const StoreArgs*>(record)) {
        line.Int("shopId", r->shopId);
        line.Float("amount", r->amount);
    } else if (const auto* r = dynamic_cast<const SafeBoxLogArgs*>(record)) {
        line.Int("type", r->type);
        line.Int("state", r->state);
        line.Int("diamondNum", r->diamondNum);
    } else if (const auto* r = dynamic_cast<const ShowInterstitalArgs*>(record)) {
        line.Int("showType", r->showType);
        line.Int("sceneId", r->sceneId);
    } else if (const auto* r = dynamic_cast<const LevelArgs*>(record)) {
        line.Int("levelid", r->levelid);
        line.Int("startTime", r->startTime);
        line.Int("endTime", r->endTime);
        line.Int("uesTime", r->uesTime);
        line.Int("levelType", r->levelType);
        line.Text("high", r->high);
    } else if (const auto* r = dynamic_cast<const GunLevelArgs*>(record)) {
        line.Int("weaponID", r->weaponID);
        line.Int("weaponLevel", r->weaponLevel);
    }
}

}  // namespace

AnalyticsLogWriter::AnalyticsLogWriter(std::filesystem::path file) : m_File(std::move(file)) {}

// The time is taken from the wall clock when the line is built, not from the record.
std::string AnalyticsLogWriter::FormatLine(std::string_view eventName, const EventRecord* record) {
    LineBuilder line;
    line.Text("event", eventName);
    line.Text("time", engine::WallClock::Main().Now().ToString());
    AddRecordFields(line, record);
    return line.Finish();
}

void AnalyticsLogWriter::Awake() {
    // The callback captures the name by value, because the loop variable is gone by the time an
    // event arrives.
    for (std::string_view name : kEvents)
        Dispatcher::Instance().AddObserver(GetSceneObject(), name,
                                           [this, name](EventRecord* record) { Write(name, record); });
}

void AnalyticsLogWriter::OnDestroy() {
    // Uses the same scene object and names as Awake, so the two loops have to stay in step.
    for (std::string_view name : kEvents) Dispatcher::Instance().RemoveObserver(GetSceneObject(), name);
}

void AnalyticsLogWriter::Write(std::string_view eventName, const EventRecord* record) {
    // The setting is read on each event, so logging can be switched during a run, and no file is
    // created while it stays off. After one failed open the writer gives up, which keeps the error
    // from being logged again with each event.
    if (!AdSettings::Main().AnalyticsLog() || m_Failed) return;
    if (!m_Out.is_open()) {
        // Append mode keeps the lines of earlier runs; binary mode keeps each line end a single
        // '\n' on Windows too.
        m_Out.open(m_File, std::ios::app | std::ios::binary);
        if (!m_Out) {
            m_Failed = true;
            engine::Log::Error("Cannot open {} for the analytics log; it stays off for this run",
                               m_File.string());
            return;
        }
    }
    // Flushed line by line: a killed run keeps every event written before.
    m_Out << FormatLine(eventName, record) << '\n' << std::flush;
}

}  // namespace armory
