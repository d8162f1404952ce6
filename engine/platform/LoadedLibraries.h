#pragma once

#include <string_view>

namespace engine {

// The shared libraries the process has loaded.
class LoadedLibraries {
public:
    // Keeps every loaded library whose path contains the text mapped until the process ends,
    // even when whoever loaded it closes it. GL drivers are loaded and closed by their loaders;
    // kept, the leak checker can still name the driver's own allocations at exit.
    static void KeepLoaded(std::string_view pathPart);
    // The GL loaders (EGL, GLX) and Mesa's drivers.
    static void KeepGlDriversLoaded();
};

}  // namespace engine
