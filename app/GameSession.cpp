/*
 * Builds an engine over an opened save, loads the boot scene, steps frames on request and tears
 * everything down by one of two routes. Start comes first, and frames follow until the caller sees
 * QuitRequested and calls Quit, which notifies and saves, or Kill, which drops the last frame's
 * writes. Both set m_Ended, which turns later calls to Frame, Quit and Kill into no-ops.
 */
#include "app/GameSession.h"

#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/BattleEntry.h"
#include "game/flow/GameInstaller.h"
#include "game/flow/GameManager.h"

namespace armory {

GameSession::GameSession(Options options) : m_Options(std::move(options)) {}

GameSession::~GameSession() {
    if (!m_Ended) Quit();
}

bool GameSession::Start() {
    if (!m_Store.Open(m_Options.dataDir / kSaveFileName)) {
        engine::Log::Error("Cannot create the save in " + m_Options.dataDir.string());
        return false;
    }
    m_Engine = std::make_unique<engine::Engine>();
    m_Engine->GetRandom().Seed(m_Options.seed);
    // With the seed in the log, a player's run can be replayed with --seed.
    engine::Log::Info("Random seed " + std::to_string(m_Options.seed));
    m_Engine->SetStore(&m_Store);
    engine::Application::Main().SetDataDirectory(m_Options.dataDir);
    // The application object outlives a session, so a quit request left from the previous one
    // would end this launch after its first frame.
    engine::Application::Main().ClearQuitRequest();
    engine::SceneFiles::Install(m_Engine->Scenes());
    // One pointer dispatcher for every scene's canvases.
    engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    engine::SceneObject::DontDestroyOnLoad(events);
    m_Engine->Scenes().LoadScene(GameInstaller::BootSceneName());
    return StartSceneAfterBoot();
}

bool GameSession::StartSceneAfterBoot() {
    const std::string scene = m_StartScene;
    if (scene.empty()) return true;
    engine::SceneManager& scenes = m_Engine->Scenes();
    if (!scenes.CanLoad(scene)) {
        engine::Log::Error("No scene is named " + scene);
        return false;
    }
    // The boot scene's Awake has read the tables and defaults by the time it is loaded.
    scenes.AddSceneLoadedListener([this, &scenes, scene](const std::string& loaded) {
        if (loaded != GameInstaller::BootSceneName()) return;
        if (scene == GameManager::kBattleScene && !BattleEntry::Prepare(m_StartLevel, m_StartGun)) {
            engine::Application::Main().Quit();
            return;
        }
        scenes.LoadScene(scene);
    });
    return true;
}

void GameSession::Frame(float realDeltaSeconds) {
    if (!m_Ended) m_Engine->Step(realDeltaSeconds);
}

bool GameSession::QuitRequested() const {
    return m_Engine && (m_Engine->QuitRequested() || engine::Application::Main().QuitRequested());
}

void GameSession::Quit() {
    if (m_Ended) return;
    m_Ended = true;
    if (m_Engine) {
        // Quit handlers may still store values, so the flush follows them; the engine holds a
        // pointer to the store and goes before it closes.
        m_Engine->NotifyQuit();
        m_Store.Flush();
        m_Engine.reset();
    }
    m_Store.Close();
    GameInstaller::Reset();
}

void GameSession::Kill() {
    if (m_Ended) return;
    m_Ended = true;
    // The process dies inside a frame: its updates run, its commit never happens.
    if (m_Engine) m_Engine->Step(m_Engine->FixedStep(), false);
    // Abandon stands where Quit has Flush and Close.
    m_Store.Abandon();
    m_Engine.reset();
    GameInstaller::Reset();
}

}  // namespace armory
