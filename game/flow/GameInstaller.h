#pragma once

#include <string>
#include <vector>

namespace armory {

// The game's entry points for the program: which scene starts, and how the game's
// process-wide state is cleared when the program relaunches it in the same process.
class GameInstaller {
public:
    static std::string BootSceneName();
    static void Reset();
    // Names of the open views, bottom to top (for the script driver).
    static std::vector<std::string> OpenViews();
};

}  // namespace armory
