#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/GameSession.h"

namespace armory {

// Plays levels the way a decent player does, on the headless game: presses Play on the home
// screen, drags the crosshair onto the nearest enemy in view and holds it there (the gun fires
// by itself), and leaves the result screen by its home button to press Play again. One JSON line per level.
class AutoplayBot {
public:
    struct Result {
        int level = 0;
        int gun = 0;
        bool won = false;
        double seconds = 0.0;
        int healthLeft = 0;
        int shots = 0;
        int hits = 0;
        int headshots = 0;
    };
    // Called with a file name at a few moments of the first level's fight.
    using Screenshot = std::function<bool(const std::filesystem::path&)>;

    AutoplayBot(GameSession& session, std::ostream& out) : m_Session(session), m_Out(out) {}
    void SetScreenshots(std::filesystem::path folder, Screenshot writer) {
        m_ScreenshotFolder = std::move(folder);
        m_Screenshot = std::move(writer);
    }
    // Plays the levels; 0 when every one was played to its end, 1 when the game got stuck.
    int Run(int levels);

    static constexpr double kLevelLimitSeconds = 600.0;
    static constexpr double kMenuLimitSeconds = 30.0;

private:
    std::optional<Result> PlayOneLevel(int index);
    bool PressPlay();
    // Closes the result screen as a player does who wants no video: its home button.
    bool LeaveResult();
    // Buys guns while the gold lasts and merges equal ones, as a new player does between levels.
    void TendBoard();
    // Closes windows that popped up on the home screen (a level-up reward, a new gun).
    void DismissPopups();
    void Touch(const std::string& from, const std::string& to);
    // Runs frames until condition holds; false when the seconds run out or the game quits.
    template <class Condition>
    bool RunUntil(Condition condition, double seconds);
    void Frame();
    void WriteLine(const Result& result);

    GameSession& m_Session;
    std::ostream& m_Out;
    std::filesystem::path m_ScreenshotFolder;
    Screenshot m_Screenshot;
};

}  // namespace armory
