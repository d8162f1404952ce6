#include "app/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "game/ads/AdSettings.h"
#include "game/billing/BillingService.h"
#include "game/flow/GameInstaller.h"

namespace armory {

namespace {
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Text after the first n words, with its own spacing kept.
std::string RestAfter(const std::string& line, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    std::string rest = line.substr(pos);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    return rest;
}

bool ParseDouble(const std::string& text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// More frames than a script can mean (about 19 days of game time) are a broken script, and nan
// or inf has no whole number at all.
constexpr double kMaxFrames = 1e8;

bool IsFrameCount(double frames) {
    return frames >= 0.0 && frames <= kMaxFrames;
}

// A thousand years either way; beyond that (or nan) the calendar has no date to show.
constexpr double kMaxClockStepSeconds = 1000.0 * 366 * 86400;

std::optional<engine::Key> KeyByName(const std::string& name) {
    static const std::pair<const char*, engine::Key> keys[] = {
        {"escape", engine::Key::Escape}, {"space", engine::Key::Space}, {"w", engine::Key::W},
        {"a", engine::Key::A},           {"s", engine::Key::S},         {"d", engine::Key::D},
        {"j", engine::Key::J},           {"return", engine::Key::Return}};
    for (const auto& [n, k] : keys)
        if (name == n) return k;
    return std::nullopt;
}

std::string StoredValueText(engine::KeyValueStore& store, const std::string& key) {
    for (const auto& entry : store.Entries())
        if (entry.key == key) return entry.value;
    return {};
}
}  // namespace

ScriptDriver::ScriptDriver(SessionFactory factory) : m_Factory(std::move(factory)) {}

int ScriptDriver::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "Cannot read the script " << file.string() << "\n";
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return RunLines(lines, file.filename().string());
}

int ScriptDriver::RunLines(const std::vector<std::string>& lines, const std::string& sourceName) {
    m_Session = m_Factory();
    if (!m_Session) return 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        if (!m_Session) {
            std::cerr << sourceName << ":" << i + 1 << ": the game has already quit\n";
            return 2;
        }
        if (auto failure = Execute(words, line)) {
            std::cerr << sourceName << ":" << i + 1 << ": " << RestAfter(lines[i], 0) << "\n  "
                      << failure->message << "\n";
            return failure->code;
        }
        engine::Log::Info("script: " + RestAfter(lines[i], 0));
        if (m_Session && m_Session->Ended()) m_Session.reset();
    }
    if (m_Session) EndSession();
    return m_FinalDumpWritten ? 0 : 2;
}

void ScriptDriver::EndSession() {
    if (m_FinalDump && !m_Session->Ended()) {
        if (auto failure = Dump(m_FinalDump->string()))
            std::cerr << failure->message << "\n";
        else
            m_FinalDumpWritten = true;
    }
    m_Session->Quit();
}

std::optional<ScriptDriver::Failure> ScriptDriver::Execute(const std::vector<std::string>& words,
                                                           const std::string& line) {
    const std::string& verb = words[0];
    auto bad = [&](const std::string& why) { return Failure{2, why}; };
    if (verb == "frames") {
        double n = 0;
        if (words.size() != 2 || !ParseDouble(words[1], n) || !IsFrameCount(n)) return bad("usage: frames N");
        RunFrames(static_cast<std::int64_t>(n));
    } else if (verb == "wait") {
        double seconds = 0;
        if (words.size() != 2 || !ParseDouble(words[1], seconds) || !(seconds >= 0.0))
            return bad("usage: wait SECONDS");
        const double frames = std::ceil(seconds / m_Session->GetEngine().FixedStep() - 1e-6);
        if (!IsFrameCount(frames)) return bad("usage: wait SECONDS");
        RunFrames(static_cast<std::int64_t>(frames));
    } else if (verb == "clock") {
        if (words.size() != 2) return bad("usage: clock +SECONDS | clock YYYY-MM-DDTHH:MM:SS");
        engine::WallClock& clock = engine::WallClock::Main();
        double seconds = 0;
        engine::DateTime when;
        if ((words[1][0] == '+' || words[1][0] == '-') &&
            ParseDouble(words[1].substr(words[1][0] == '+'), seconds) &&
            std::abs(seconds) <= kMaxClockStepSeconds)
            clock.Advance(seconds);
        else if (engine::DateTime::TryParse(words[1], when))
            clock.Set(when);
        else
            return bad("cannot read the time " + words[1]);
    } else if (verb == "tap" || verb == "press" || verb == "release") {
        if (words.size() != 2) return bad("usage: " + verb + " TARGET");
        return Pointer(verb, words[1]);
    } else if (verb == "drag") {
        if (words.size() != 3) return bad("usage: drag FROM TO");
        return Drag(words[1], words[2]);
    } else if (verb == "key") {
        if (words.size() != 2) return bad("usage: key NAME");
        const auto key = KeyByName(words[1]);
        if (!key) return bad("unknown key " + words[1]);
        engine::Input& input = m_Session->GetEngine().GetInput();
        input.QueueKeyDown(*key);
        RunFrames(1);
        input.QueueKeyUp(*key);
        RunFrames(1);
    } else if (verb == "focus") {
        if (words.size() != 2 || (words[1] != "lost" && words[1] != "gained")) return bad("usage: focus lost|gained");
        const bool gained = words[1] == "gained";
        m_Session->GetEngine().NotifyFocus(gained);
        m_Session->GetEngine().NotifyPause(!gained);
        RunFrames(1);
    } else if (verb == "expect") {
        return Expect(words, line);
    } else if (verb == "dump") {
        if (words.size() != 2) return bad("usage: dump FILE");
        return Dump(words[1]);
    } else if (verb == "ads") {
        // The simulated ad networks: how often a load is filled, how long loads and ads take.
        double value = 0;
        if (words.size() != 3 || !ParseDouble(words[2], value) || !std::isfinite(value) || value < 0)
            return bad("usage: ads fill RATE | ads load SECONDS | ads countdown SECONDS");
        armory::AdSettings& ads = armory::AdSettings::Main();
        if (words[1] == "fill") ads.SetFillRate(value);
        else if (words[1] == "load") ads.SetLoadSeconds(static_cast<float>(value));
        else if (words[1] == "countdown") ads.SetAdCountdownSeconds(static_cast<float>(value));
        else return bad("unknown ad setting " + words[1]);
    } else if (verb == "billing") {
        // How the simulated store's next payment sheet ends.
        const auto outcome = words.size() == 2 ? BillingService::OutcomeByName(words[1]) : std::nullopt;
        if (!outcome) return bad("usage: billing ok|fail|cancel");
        BillingService::Instance().SetNextOutcome(*outcome);
    } else if (verb == "network") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return bad("usage: network on|off");
        engine::Application::Main().SetInternetReachable(words[1] == "on");
    } else if (verb == "screenshot") {
        if (words.size() != 2) return bad("usage: screenshot FILE");
        if (!m_Screenshot || !m_Screenshot(words[1])) return Failure{1, "cannot write the screenshot " + words[1]};
    } else if (verb == "store") {
        // A stored value as an earlier session would have left it; the game reads most keys at launch.
        // "int" stores a number for the keys the game keeps as numbers (amounts, states).
        const bool asInt = words.size() == 4 && words[3] == "int";
        if (words.size() != 3 && !asInt) return bad("usage: store KEY VALUE [int]");
        if (asInt) {
            int value = 0;
            const auto [end, error] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), value);
            if (error != std::errc() || end != words[2].data() + words[2].size()) return bad("not a number: " + words[2]);
            m_Session->Store().SetInt(words[1], value);
        } else {
            m_Session->Store().SetString(words[1], words[2]);
        }
    } else if (verb == "restart") {
        m_Session->Quit();
        Relaunch();
    } else if (verb == "kill") {
        m_Session->Kill();
        Relaunch();
    } else if (verb == "quit") {
        EndSession();
    } else {
        return bad("unknown command " + verb);
    }
    return std::nullopt;
}

void ScriptDriver::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames && !m_Session->Ended(); ++i) {
        m_Session->FixedFrame();
        if (m_Session->QuitRequested()) EndSession();
    }
}

void ScriptDriver::Relaunch() {
    m_Session.reset();
    m_Session = m_Factory();
}

engine::SceneObject* ScriptDriver::ResolveTarget(const std::string& target, std::string& error) {
    if (target.find('/') != std::string::npos) {
        if (engine::SceneObject* found = engine::SceneObject::FindByPath(target)) return found;
        error = "no object at the path " + target;
        return nullptr;
    }
    std::vector<engine::SceneObject*> matches;
    std::vector<engine::SceneObject*> stack;
    for (engine::Scene* scene : m_Session->GetEngine().Scenes().LoadedScenes())
        for (const auto& root : scene->Roots()) stack.push_back(root.get());
    while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveInHierarchy() || o->IsDestroying()) continue;
        if (o->Name() == target) matches.push_back(o);
        for (const auto& child : o->Children()) stack.push_back(child.get());
    }
    if (matches.size() == 1) return matches.front();
    error = matches.empty() ? "no active object named " + target
                            : std::to_string(matches.size()) + " active objects are named " + target +
                                  "; use a path";
    return nullptr;
}

bool ScriptDriver::Locate(const std::string& target, std::optional<engine::Vector2>& position,
                          std::string& error) {
    engine::SceneObject* object = ResolveTarget(target, error);
    if (!object) return false;
    position = m_Locator ? m_Locator(*object) : std::nullopt;
    if (!position) engine::Log::Info("script: " + target + " is " + object->Path() + ", which has no place on the screen");
    return true;
}

std::optional<ScriptDriver::Failure> ScriptDriver::Pointer(const std::string& verb, const std::string& target) {
    std::string error;
    std::optional<engine::Vector2> position;
    if (!Locate(target, position, error)) return Failure{1, verb + ": " + error};
    engine::Input& input = m_Session->GetEngine().GetInput();
    if (position && (verb == "tap" || verb == "press")) input.QueuePointerDown(*position);
    if (verb == "tap" || verb == "press") RunFrames(1);
    if (position && (verb == "tap" || verb == "release")) input.QueuePointerUp(*position);
    if (verb == "tap" || verb == "release") RunFrames(1);
    return std::nullopt;
}

std::optional<ScriptDriver::Failure> ScriptDriver::Drag(const std::string& from, const std::string& to) {
    std::string error;
    std::optional<engine::Vector2> start, end;
    if (!Locate(from, start, error) || !Locate(to, end, error)) return Failure{1, "drag: " + error};
    if (!start || !end) return std::nullopt;
    engine::Input& input = m_Session->GetEngine().GetInput();
    input.QueuePointerDown(*start);
    RunFrames(1);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        input.QueuePointerMove(*start + (*end - *start) * (static_cast<float>(i) / kSteps));
        RunFrames(1);
    }
    input.QueuePointerUp(*end);
    RunFrames(1);
    return std::nullopt;
}

std::optional<ScriptDriver::Failure> ScriptDriver::Expect(const std::vector<std::string>& words,
                                                          const std::string& line) {
    if (words.size() < 3) return Failure{2, "usage: expect scene|view|noview|log|key|nokey ..."};
    const std::string& what = words[1];
    if (what == "scene") {
        const std::string active = m_Session->GetEngine().Scenes().ActiveSceneName();
        if (active != words[2]) return Failure{1, "the active scene is \"" + active + "\""};
    } else if (what == "view" || what == "noview") {
        const auto views = GameInstaller::OpenViews();
        const bool isOpen = std::find(views.begin(), views.end(), words[2]) != views.end();
        if (isOpen && what == "noview") return Failure{1, words[2] + " is open"};
        if (!isOpen && what == "view") {
            std::string open;
            for (const auto& v : views) open += (open.empty() ? "" : ", ") + v;
            return Failure{1, "open views: " + (open.empty() ? std::string("none") : open)};
        }
    } else if (what == "log") {
        const std::string text = RestAfter(line, 2);
        if (!engine::Log::Contains(text)) {
            std::string recent;
            for (const auto& l : engine::Log::Recent(5)) recent += "\n    " + l;
            return Failure{1, "no log line contains \"" + text + "\"; the last lines are:" + recent};
        }
    } else if (what == "key") {
        if (words.size() < 4) return Failure{2, "usage: expect key KEY VALUE"};
        engine::KeyValueStore& store = m_Session->Store();
        const std::string expected = RestAfter(line, 3);
        if (!store.HasKey(words[2])) return Failure{1, "the key " + words[2] + " is not stored"};
        const std::string actual = StoredValueText(store, words[2]);
        if (actual != expected) return Failure{1, words[2] + " is \"" + actual + "\""};
    } else if (what == "nokey") {
        engine::KeyValueStore& store = m_Session->Store();
        if (store.HasKey(words[2]))
            return Failure{1, words[2] + " is stored as \"" + StoredValueText(store, words[2]) + "\""};
    } else {
        return Failure{2, "unknown expectation " + what};
    }
    return std::nullopt;
}

std::optional<ScriptDriver::Failure> ScriptDriver::Dump(const std::string& file) {
    nlohmann::ordered_json dump;
    dump["scene"] = m_Session->GetEngine().Scenes().ActiveSceneName();
    dump["views"] = GameInstaller::OpenViews();
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    for (const auto& entry : m_Session->Store().Entries()) keys[entry.key] = entry.value;
    dump["keys"] = keys;
    dump["log"] = engine::Log::Recent(200);
    std::ofstream out(file);
    if (!out) return Failure{2, "cannot write " + file};
    // Log lines and stored values are whatever bytes they were given (a Latin-1 comment in a
    // script is enough); the dump must still be valid JSON.
    out << dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return std::nullopt;
}

}  // namespace armory
