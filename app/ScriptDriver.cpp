/*
 * Turns script lines into input, clock and service changes on a game session, and steps that
 * session at its fixed step so a run does not depend on real time. RunLines splits each line and
 * hands it to Execute, whose commands advance the game through RunFrames; a returned Failure stops
 * the script and supplies the exit code. RunFrames also steers the aiming finger and notices when
 * the game asks to quit. The session pointer is replaced on restart and kill and emptied after a
 * quit, so nothing tied to the old engine may be kept across those.
 */
#include "app/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/ScriptParser.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "game/ads/AdSettings.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/PlayerControllerComponent.h"
#include "game/battle/TimeLineManager.h"
#include "game/billing/BillingService.h"
#include "game/flow/GameInstaller.h"

namespace armory {

namespace {
// Names match exactly and in lower case; for another name the result is empty, which the key
// command reports as a bad script.
std::optional<engine::Key> KeyByName(const std::string& name) {
    static const std::pair<const char*, engine::Key> keys[] = {
        {"escape", engine::Key::Escape}, {"space", engine::Key::Space},  {"w", engine::Key::W},
        {"a", engine::Key::A},           {"s", engine::Key::S},          {"d", engine::Key::D},
        {"j", engine::Key::J},           {"return", engine::Key::Return}};
    for (const auto& [n, k] : keys)
        if (name == n) return k;
    return std::nullopt;
}

nlohmann::ordered_json Position(const engine::Vector3& p) {
    // Millimetres are enough, and keep the dump the same on every machine.
    auto round = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
    return {round(p.x), round(p.y), round(p.z)};
}

// The level as the driver sees it: level, wave, difficulty, the player and every living enemy.
nlohmann::ordered_json BattleDump(const BattleManager& battle) {
    nlohmann::ordered_json out;
    out["level"] = battle.m_curLevelId;
    // The wave entry is left out when the battle has no timeline, whereas a missing player still
    // gives an entry, with zero health and bullets.
    if (const auto* timeline = battle.GetComponent<TimeLineManager>())
        out["wave"] = {{"round", timeline->RoundIndex()}, {"order", timeline->OrderIndex()}};
    out["difficulty"] = static_cast<int>(battle.GetHardLevel());
    const engine::SceneObject* player = battle.GetPlayer();
    const auto* state = player ? player->GetComponent<EntityStateComponent>() : nullptr;
    out["player"] = {{"health", state ? state->GetHp() : 0}, {"bullets", state ? state->GetBulletNum() : 0}};
    const auto* controller = player ? player->GetComponent<PlayerControllerComponent>() : nullptr;
    const engine::Camera* view = controller ? controller->NormalCamera() : nullptr;
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    for (engine::SceneObject* enemy : engine::SceneObject::FindAllWithTag(kTagEnemy)) {
        const auto* health = enemy->GetComponent<EntityStateComponent>();
        // Enemies at zero health can still be in the scene with their tag, so they are filtered
        // here by health rather than by existence.
        if (!health || health->GetHp() <= 0 || !enemy->GetComponent<HealthComponent>()) continue;
        const engine::Vector3 at = enemy->GetNode().Position();
        bool onScreen = false;
        if (view) {
            // The test point is one unit above the enemy's origin. Viewport coordinates run from 0
            // to 1 across the picture, and z must be positive because a point behind the camera
            // can also project into that range. Without a player camera every enemy counts as off
            // screen. Walls are not considered.
            const engine::Vector3 v = view->WorldToViewportPoint(at + engine::Vector3(0.0f, 1.0f, 0.0f));
            onScreen = v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
        }
        const std::string& name = enemy->Name();
        // The actor is the name up to its first underscore, so "Guard_3" gives "Guard"; a name
        // without one is kept whole, because find then returns npos.
        enemies.push_back({{"name", name},
                           {"actor", name.substr(0, name.find('_'))},
                           {"health", health->GetHp()},
                           {"position", Position(at)},
                           {"onScreen", onScreen}});
    }
    out["enemies"] = enemies;
    return out;
}

// Gives a stored value as text by searching all entries. A missing key and an empty value both
// come back as an empty string, so callers ask HasKey first.
std::string StoredValueText(engine::KeyValueStore& store, const std::string& key) {
    for (const auto& entry : store.Entries())
        if (entry.key == key) return entry.value;
    return {};
}
}  // namespace

// Created on first use and bound to the current engine's input. Relaunch must drop it before that
// engine goes, and the next call then binds a new one.
AimingFinger& ScriptDriver::Finger() {
    if (!m_Finger) m_Finger = std::make_unique<AimingFinger>(m_Session->GetEngine().GetInput());
    return *m_Finger;
}

// Presses the finger and runs frames until the crosshair is on the target. On success the finger
// stays down and the target stays set, so the frames of later commands keep tracking it until "aim
// off", a relaunch or the target's end.
std::optional<ScriptDriver::Failure> ScriptDriver::Aim(const std::vector<std::string>& words) {
    if (words.size() == 2 && words[1] == "off") {
        // Cleared before the frame runs, or RunFrames would make the lifted finger follow the old
        // target again.
        m_AimTarget = nullptr;
        Finger().Lift();
        RunFrames(1);
        return std::nullopt;
    }
    if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && words[2] != "head"))
        return Failure{2, "usage: aim TARGET [head] | aim off"};
    std::string error;
    engine::SceneObject* target = ResolveTarget(words[1], error);
    if (!target) return Failure{1, "aim: " + error};
    if (!target->GetComponent<HealthComponent>()) return Failure{1, "aim: " + words[1] + " is not a fighter"};
    // RunFrames does the actual steering from these two fields, so they must be set before the
    // loop below.
    m_AimTarget = target;
    m_AimHead = words.size() == 3;
    Finger().Press();
    // A person needs a moment to bring the crosshair over; ten seconds is plenty.
    const std::int64_t limit = static_cast<std::int64_t>(10.0 / m_Session->GetEngine().FixedStep());
    for (std::int64_t frame = 0; frame < limit; ++frame) {
        // The reference turns null when the object is destroyed, which can happen in any frame run
        // here, so it is tested again before each use. The check for being on target comes before
        // the frame, so a crosshair already in place costs no frames.
        if (!m_AimTarget) return Failure{1, "aim: " + words[1] + " was gone before the crosshair reached it"};
        if (AimingFinger::OnTarget(*m_AimTarget)) return std::nullopt;
        RunFrames(1);
        if (!m_Session || m_Session->Ended()) return Failure{1, "aim: the game has quit"};
    }
    return Failure{1, "aim: the crosshair did not reach " + words[1] + " in 10 s"};
}

// Handles the entity, enemies and wave expectations; Expect has already made sure of one of these
// words and at least three words in all. A wrong state gives code 1 and a malformed command code
// 2, but with no battle running the answer is code 1 before the syntax is looked at.
std::optional<ScriptDriver::Failure> ScriptDriver::ExpectBattle(const std::vector<std::string>& words) {
    const BattleManager* battle = BattleManager::GetInstance();
    if (!battle) return Failure{1, "there is no battle"};
    auto number = [](const std::string& text, int& out) {
        double value = 0;
        if (!ScriptParser::ParseDouble(text, value)) return false;
        out = static_cast<int>(value);
        return true;
    };
    int expected = 0, order = 0;
    if (words[1] == "entity") {
        if (words.size() != 5 || words[3] != "health" || !number(words[4], expected))
            return Failure{2, "usage: expect entity NAME health N"};
        std::string error;
        engine::SceneObject* object = ResolveTarget(words[2], error);
        const auto* state = object ? object->GetComponent<EntityStateComponent>() : nullptr;
        // Two cases meet here: the object was found but carries no state, or it was not found and
        // ResolveTarget has filled in the error.
        if (!state) return Failure{1, object ? words[2] + " has no health" : error};
        if (state->GetHp() != expected)
            return Failure{1, words[2] + " has health " + std::to_string(state->GetHp())};
    } else if (words[1] == "enemies") {
        if (words.size() != 3 || !number(words[2], expected)) return Failure{2, "usage: expect enemies N"};
        if (battle->GetEnemyNum() != expected)
            return Failure{1, std::to_string(battle->GetEnemyNum()) + " enemies are left"};
    } else {
        const auto* timeline = battle->GetComponent<TimeLineManager>();
        if (words.size() != 4 || !number(words[2], expected) || !number(words[3], order))
            return Failure{2, "usage: expect wave ROUND ORDER"};
        if (timeline->RoundIndex() != expected || timeline->OrderIndex() != order)
            return Failure{1, "the wave is round " + std::to_string(timeline->RoundIndex()) + " order " +
                                  std::to_string(timeline->OrderIndex())};
    }
    return std::nullopt;
}

ScriptDriver::ScriptDriver(SessionFactory factory) : m_Factory(std::move(factory)) {}

// The whole script is read before the first command runs, so a command that writes files cannot
// change the lines still to come. Messages carry only the file's name, without its folder.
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

// Runs the lines in order on a session from the factory and stops at the first failure, without
// writing the final dump in that case. Blank and comment lines are skipped even after the game has
// quit; a further command then is an error with code 2.
int ScriptDriver::RunLines(const std::vector<std::string>& lines, const std::string& sourceName) {
    m_Session = m_Factory();
    if (!m_Session) return 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = ScriptParser::WithoutComment(lines[i]);
        const std::vector<std::string> words = ScriptParser::Words(line);
        if (words.empty()) continue;
        if (!m_Session) {
            std::cerr << sourceName << ":" << i + 1 << ": the game has already quit\n";
            return 2;
        }
        if (auto failure = Execute(words, line)) {
            std::cerr << sourceName << ":" << i + 1 << ": " << ScriptParser::RestAfter(lines[i], 0) << "\n  "
                      << failure->message << "\n";
            return failure->code;
        }
        // Logged only after the command has succeeded, so "expect log TEXT" cannot be satisfied by
        // its own line. Earlier script lines are in the log and can match.
        engine::Log::Info("script: " + ScriptParser::RestAfter(lines[i], 0));
        // Commands leave an ended session in place because their callers still look at it; here,
        // between commands, it can be released, and the null pointer marks that the game has quit.
        if (m_Session && m_Session->Ended()) m_Session.reset();
    }
    if (m_Session) EndSession();
    // A script whose commands all passed still returns 2 if a final dump was asked for and not
    // written.
    return m_FinalDumpWritten ? 0 : 2;
}

void ScriptDriver::EndSession() {
    // The dump reads the engine's scenes and the open store, and Quit destroys the one and closes
    // the other, so it has to come first.
    if (m_FinalDump && !m_Session->Ended()) {
        if (auto failure = Dump(m_FinalDump->string()))
            std::cerr << failure->message << "\n";
        else
            m_FinalDumpWritten = true;
    }
    m_Session->Quit();
}

// Runs one command. The words drive most commands, while the line is passed on for expectations
// whose text may contain spaces. Usage errors go through bad and give code 2; commands that return
// early hand back their own result, and the others fall through to the empty result at the end.
std::optional<ScriptDriver::Failure> ScriptDriver::Execute(const std::vector<std::string>& words,
                                                           const std::string& line) {
    const std::string& verb = words[0];
    auto bad = [&](const std::string& why) { return Failure{2, why}; };
    if (verb == "frames") {
        std::int64_t frames = 0;
        if (words.size() != 2 || !ScriptParser::ParseFrames(words[1], frames)) return bad("usage: frames N");
        RunFrames(frames);
    } else if (verb == "wait") {
        std::int64_t frames = 0;
        if (words.size() != 2 || !ScriptParser::ParseWait(words[1], m_Session->GetEngine().FixedStep(), frames))
            return bad("usage: wait SECONDS");
        RunFrames(frames);
    } else if (verb == "clock") {
        if (words.size() != 2) return bad("usage: clock +SECONDS | clock YYYY-MM-DDTHH:MM:SS");
        engine::WallClock& clock = engine::WallClock::Main();
        double seconds = 0;
        engine::DateTime when;
        // The substr start is the comparison's result, 1 or 0: "+90" loses its sign and becomes
        // "90", while "-90" stays whole and moves the clock back. Text that is not a signed step
        // is tried as a date and time.
        if ((words[1][0] == '+' || words[1][0] == '-') &&
            ScriptParser::ParseClockStep(words[1].substr(words[1][0] == '+'), seconds))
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
        // Down and up are queued in separate frames so the game sees the key held for one whole
        // frame.
        input.QueueKeyDown(*key);
        RunFrames(1);
        input.QueueKeyUp(*key);
        RunFrames(1);
    } else if (verb == "focus") {
        if (words.size() != 2 || (words[1] != "lost" && words[1] != "gained"))
            return bad("usage: focus lost|gained");
        const bool gained = words[1] == "gained";
        // Losing focus also pauses and gaining it also resumes, so pause gets the opposite value;
        // the frame afterwards lets the game react before the next command.
        m_Session->GetEngine().NotifyFocus(gained);
        m_Session->GetEngine().NotifyPause(!gained);
        RunFrames(1);
    } else if (verb == "aim") {
        return Aim(words);
    } else if (verb == "expect") {
        return Expect(words, line);
    } else if (verb == "dump") {
        if (words.size() != 2) return bad("usage: dump FILE");
        return Dump(words[1]);
    } else if (verb == "ads") {
        // The simulated ad networks: how often a load is filled, how long loads and ads take.
        double value = 0;
        if (words.size() != 3 || !ScriptParser::ParseDouble(words[2], value) || !std::isfinite(value) || value < 0)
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
            // Both checks are needed: from_chars reads "12x" as 12 without an error but stops
            // before the end, and a number too large for an int sets the error.
            if (error != std::errc() || end != words[2].data() + words[2].size()) return bad("not a number: " + words[2]);
            m_Session->Store().SetInt(words[1], value);
        } else {
            m_Session->Store().SetString(words[1], words[2]);
        }
    } else if (verb == "restart") {
        // Quits directly instead of through EndSession, because the final dump belongs to the end
        // of the script and not to each restart.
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

// Advances up to the given number of frames and ends early if the game quits: "frames 600" stops
// after the tenth when the quit request comes there. EndSession then leaves the session object in
// place, marked as ended, which is what the loop condition reads.
void ScriptDriver::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames && !m_Session->Ended(); ++i) {
        // The finger is moved before the step so that the frame about to run sees its new
        // position.
        if (engine::SceneObject* target = m_AimTarget.Get()) Finger().Follow(*target, m_AimHead);
        m_Session->FixedFrame();
        if (m_Session->QuitRequested()) EndSession();
    }
}

// Expects a session that has already been quit or killed. The finger goes first, as it was built
// on the old engine's input, and the target lived in the old scenes. The old session is released
// before the factory runs, since an assignment alone would keep both alive while the new one is
// made on the same data.
void ScriptDriver::Relaunch() {
    m_Finger.reset();
    m_AimTarget = nullptr;
    m_Session.reset();
    m_Session = m_Factory();
}

// Finds the object a script word means. With a slash it is a path; otherwise it must be the name
// of exactly one active object in the loaded scenes. On null, error says why, ready to follow the
// command's name.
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
        // Skipping an inactive object skips its children too, since none of them can be active in
        // the hierarchy.
        if (!o->ActiveInHierarchy() || o->IsDestroying()) continue;
        if (o->Name() == target) matches.push_back(o);
        for (const auto& child : o->Children()) stack.push_back(child.get());
    }
    // Several matches are refused rather than the first one taken, as the traversal order would
    // otherwise decide what a script touches.
    if (matches.size() == 1) return matches.front();
    error = matches.empty()
                ? "no active object named " + target
                : std::to_string(matches.size()) + " active objects are named " + target + "; use a path";
    return nullptr;
}

bool ScriptDriver::Locate(const std::string& target, std::optional<engine::Vector2>& position,
                          std::string& error) {
    engine::SceneObject* object = ResolveTarget(target, error);
    if (!object) return false;
    // With no locator set, no target has a place. That still counts as success, so callers must
    // test position as well as the result.
    position = m_Locator ? m_Locator(*object) : std::nullopt;
    if (!position)
        engine::Log::Info("script: " + target + " is " + object->Path() +
                          ", which has no place on the screen");
    return true;
}

// A press or a release takes one frame and a tap two, down and then up. The frames run even when
// the target has no place on the screen, so a script's timing stays the same. The position is
// found once, so a tap lets go where it pressed even if the object has moved.
std::optional<ScriptDriver::Failure> ScriptDriver::Pointer(const std::string& verb,
                                                           const std::string& target) {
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
    // Locate has logged the end that has no place; the drag is then passed over without running a
    // frame.
    if (!start || !end) return std::nullopt;
    engine::Input& input = m_Session->GetEngine().GetInput();
    input.QueuePointerDown(*start);
    RunFrames(1);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        // Ten even moves, one a frame, let the game see a path instead of a jump: from x 100 to
        // 200 the third move is at 130, and the tenth lands exactly on the end. With the press and
        // the release a drag takes 12 frames.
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
        // The text is the rest of the line after two words, so it may contain spaces; for a key,
        // the value starts after three.
        const std::string text = ScriptParser::RestAfter(line, 2);
        if (!engine::Log::Contains(text)) {
            std::string recent;
            for (const auto& l : engine::Log::Recent(5)) recent += "\n    " + l;
            return Failure{1, "no log line contains \"" + text + "\"; the last lines are:" + recent};
        }
    } else if (what == "key") {
        if (words.size() < 4) return Failure{2, "usage: expect key KEY VALUE"};
        engine::KeyValueStore& store = m_Session->Store();
        const std::string expected = ScriptParser::RestAfter(line, 3);
        // Checked apart from the value, so that a missing key is not reported as an empty one.
        if (!store.HasKey(words[2])) return Failure{1, "the key " + words[2] + " is not stored"};
        const std::string actual = StoredValueText(store, words[2]);
        if (actual != expected) return Failure{1, words[2] + " is \"" + actual + "\""};
    } else if (what == "entity" || what == "enemies" || what == "wave") {
        return ExpectBattle(words);
    } else if (what == "nokey") {
        engine::KeyValueStore& store = m_Session->Store();
        if (store.HasKey(words[2]))
            return Failure{1, words[2] + " is stored as \"" + StoredValueText(store, words[2]) + "\""};
    } else {
        return Failure{2, "unknown expectation " + what};
    }
    return std::nullopt;
}

// Writes the game's present state as JSON, for the dump command and for EndSession. It needs a
// live session. The ordered type keeps fields in the order they are added, so two dumps can be
// compared line by line; the battle part appears only while there is a battle.
std::optional<ScriptDriver::Failure> ScriptDriver::Dump(const std::string& file) {
    nlohmann::ordered_json dump;
    dump["scene"] = m_Session->GetEngine().Scenes().ActiveSceneName();
    dump["views"] = GameInstaller::OpenViews();
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    for (const auto& entry : m_Session->Store().Entries()) keys[entry.key] = entry.value;
    dump["keys"] = keys;
    if (const BattleManager* battle = BattleManager::GetInstance()) dump["battle"] = BattleDump(*battle);
    dump["log"] = engine::Log::Recent(200);
    std::ofstream out(file);
    if (!out) return Failure{2, "cannot write " + file};
    // Log lines and stored values are whatever bytes they were given (a Latin-1 comment in a
    // script is enough); the dump must still be valid JSON.
    out << dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return std::nullopt;
}

}  // namespace armory
