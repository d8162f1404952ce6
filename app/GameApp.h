#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"

namespace armory {

// The program: picks the backend (window, headless or script driver) and runs the main loop.
class GameApp {
public:
    int Run(const CommandLine& commandLine);

private:
    std::unique_ptr<GameSession> NewSession() const;
    // Manual, at --clock or at the system time's whole second.
    static void StartHeadlessClock(const CommandLine& commandLine);
    int RunHeadless(const CommandLine& commandLine);
    int RunWindow(const CommandLine& commandLine);
    // The bot plays levels headless; with screenshots, a few pictures of the first fight.
    int RunAutoplay(const CommandLine& commandLine, int levels, bool screenshots);
    bool LimitReached(const CommandLine& commandLine, GameSession& session) const;
    static bool WriteScreenshot(const std::string& file);

    GameSession::Options m_SessionOptions;
    std::string m_StartScene;
    std::optional<int> m_StartLevel;
    std::optional<int> m_StartGun;
};

}  // namespace armory
