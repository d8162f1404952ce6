#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "game/battle/AimingFinger.h"

namespace engine {
class SceneObject;
}

namespace armory {

// Runs a driver script against the headless game: one command per line, '#' starts a comment.
// A failed expectation prints the line and what was found and ends the run with exit code 1.
class ScriptDriver {
public:
    using SessionFactory = std::function<std::unique_ptr<GameSession>()>;
    // Where on screen a target can be touched; empty when it has no rectangle on a canvas.
    using TargetLocator = std::function<std::optional<engine::Vector2>(engine::SceneObject&)>;

    explicit ScriptDriver(SessionFactory factory);

    // Runs the script file; returns the process exit code (0, 1 failed expectation, 2 bad script).
    int RunFile(const std::filesystem::path& file);
    int RunLines(const std::vector<std::string>& lines, const std::string& sourceName);
    void SetTargetLocator(TargetLocator locator) { m_Locator = std::move(locator); }
    // Writes the current frame as a PNG (the driver's screenshot command).
    void SetScreenshotWriter(std::function<bool(const std::string&)> writer) { m_Screenshot = std::move(writer); }
    // Writes the dump to file when the script ends (its last line, `quit`, or the game quitting).
    void SetFinalDump(std::filesystem::path file) {
        m_FinalDump = std::move(file);
        m_FinalDumpWritten = false;
    }
    // Current session (valid while the script runs and afterwards, until it quits).
    GameSession* Session() { return m_Session.get(); }

private:
    struct Failure {
        int code;
        std::string message;
    };
    std::optional<Failure> Execute(const std::vector<std::string>& words, const std::string& rest);
    std::optional<Failure> Pointer(const std::string& verb, const std::string& target);
    std::optional<Failure> Drag(const std::string& from, const std::string& to);
    std::optional<Failure> Expect(const std::vector<std::string>& words, const std::string& rest);
    std::optional<Failure> Dump(const std::string& file);
    std::optional<Failure> Aim(const std::vector<std::string>& words);
    std::optional<Failure> ExpectBattle(const std::vector<std::string>& words);
    AimingFinger& Finger();
    engine::SceneObject* ResolveTarget(const std::string& target, std::string& error);
    // Resolves the target and finds where to touch it; an object without a place on the screen
    // is reported and leaves position empty. Returns false when the target names no object.
    bool Locate(const std::string& target, std::optional<engine::Vector2>& position, std::string& error);
    void RunFrames(std::int64_t frames);
    void Relaunch();
    // A normal quit, after the final dump.
    void EndSession();

    SessionFactory m_Factory;
    std::unique_ptr<GameSession> m_Session;
    TargetLocator m_Locator;
    std::function<bool(const std::string&)> m_Screenshot;
    std::optional<std::filesystem::path> m_FinalDump;
    // Without a final dump asked for, there is nothing to miss.
    bool m_FinalDumpWritten = true;
    // The aim command's finger, and the fighter it keeps the crosshair on between commands.
    std::unique_ptr<AimingFinger> m_Finger;
    engine::Ref<engine::SceneObject> m_AimTarget;
    bool m_AimHead = false;
};

}  // namespace armory
