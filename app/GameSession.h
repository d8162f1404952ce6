#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"

namespace armory {

// One launch of the game: the engine, the save on disk and the game's scenes. A relaunch in the
// same process (the driver's restart) ends one session and starts a new one on the same data.
class GameSession {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::uint32_t seed = 12345u;
        bool headless = true;
    };

    explicit GameSession(Options options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // A scene to switch to once the boot scene has loaded the game's data, instead of the
    // normal way on from the boot scene; set before Start.
    void SetStartScene(std::string scene) { m_StartScene = std::move(scene); }
    // The level and gun the battle scene starts with, when it is the start scene.
    void SetStartLevel(std::optional<int> level, std::optional<int> gun) {
        m_StartLevel = level;
        m_StartGun = gun;
    }
    // Opens the save and loads the boot scene (it appears at the end of the first frame).
    // False when the save cannot be made or the start scene does not exist.
    bool Start();
    void Frame(float realDeltaSeconds);
    void FixedFrame() { Frame(m_Engine->FixedStep()); }
    // A normal quit: quit notifications, then everything is written and the scenes are closed.
    void Quit();
    // The process dies in the middle of the next frame: what that frame writes is lost and
    // nothing is notified.
    void Kill();
    bool Ended() const { return m_Ended; }
    // The player closed the window or the game asked to quit.
    bool QuitRequested() const;

    engine::Engine& GetEngine() { return *m_Engine; }
    engine::KeyValueStore& Store() { return m_Store; }
    const Options& GetOptions() const { return m_Options; }

    static constexpr const char* kSaveFileName = "save.db";

private:
    bool StartSceneAfterBoot();

    Options m_Options;
    std::string m_StartScene;
    std::optional<int> m_StartLevel;
    std::optional<int> m_StartGun;
    engine::KeyValueStore m_Store;
    std::unique_ptr<engine::Engine> m_Engine;
    bool m_Ended = false;
};

}  // namespace armory
