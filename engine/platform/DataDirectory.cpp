/*
 * Chooses the data folder, first match wins, and creates it before returning its path. An
 * environment variable that is set but empty counts as unset.
 */
#include "engine/platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // Services and some containers run without HOME; the password database still knows it.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    // The last resort is relative, so the data lands in .local/share/armory under the working
    // directory.
    return ".";
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::optional<std::string>& overrideDir) {
    std::filesystem::path directory;
    if (overrideDir) {
        // Used as it is, with no "armory" folder added.
        directory = *overrideDir;
    } else if (const char* dataHome = std::getenv("XDG_DATA_HOME");
               dataHome != nullptr && *dataHome != '\0') {
        directory = std::filesystem::path(dataHome) / "armory";
    } else {
        directory = HomeDirectory() / ".local" / "share" / "armory";
    }

    std::error_code error;
    // Creates missing parents too; an existing folder is no error, and failures come back in the
    // code instead of as an exception.
    std::filesystem::create_directories(directory, error);
    if (error) Log::Error("Cannot create the data directory {}: {}", directory.string(), error.message());
    return directory;
}

}  // namespace engine
