/*
 * Pins shared libraries already in the process, so a later dlclose cannot unload them. The loaded
 * objects are searched by part of their path, and the matches are reopened after the walk.
 * Libraries loaded after a call are not covered, so the drivers must be in first.
 */
#include "engine/platform/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace engine {

void LoadedLibraries::KeepLoaded(std::string_view pathPart) {
    std::vector<std::string> matches;
    struct Search {
        std::string_view part;
        std::vector<std::string>* matches;
    } search{pathPart, &matches};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::string_view(info->dlpi_name).find(s->part) != std::string_view::npos)
                s->matches->emplace_back(info->dlpi_name);
            // Zero continues the walk; another value would stop it at this object.
            return 0;
        },
        &search);
    // Opening again with NODELETE marks the library as never to be unloaded; the handle is
    // deliberately kept.
    for (const std::string& path : matches) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

void LoadedLibraries::KeepGlDriversLoaded() {
    for (const char* part : {"/dri/", "libEGL", "libGLX", "libGLES", "libgallium", "libLLVM"})
        KeepLoaded(part);
}

}  // namespace engine
