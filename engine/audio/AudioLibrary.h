#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips by path under Resources/ ("Audio/ui_button" is Resources/Audio/ui_button.json), loaded
// once and shared. Main thread only.
class AudioLibrary {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    // nullptr for a missing file; a broken recipe is logged with its file and place, and gives
    // nullptr too. Failures are not kept, so a fixed file loads on the next try.
    static ClipPtr Load(std::string_view path);
    static std::filesystem::path RecipeFile(std::string_view path);
    // Forgets every loaded clip (tests, switching the asset folder).
    static void ClearCache();
};

}  // namespace engine
