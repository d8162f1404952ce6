/*
 * Finds the path of the regular or bold DejaVu Sans file, going from cheap to costly: a few usual
 * subfolders, then a walk through every folder, then optionally a question to fc-match. The folder
 * list is settled at construction, but nothing found is remembered, so each Find searches afresh.
 * File system errors count as "not here" and let the search go on.
 */
#include "engine/sdl/FontLocator.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one look alike to the callers; a null pointer must not reach the
// std::string constructor.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool IsFile(const fs::path& path) {
    // With an error code the check does not throw, so a missing or unreadable path is simply no
    // file.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Where distributions put the family: checked before walking a whole folder.
const char* const kUsualSubfolders[] = {"truetype/dejavu",   "dejavu",   "TTF",
                                        "dejavu-sans-fonts", "truetype", ""};

}  // namespace

FontLocator::FontLocator() : FontLocator(SystemFolders(), true) {}

FontLocator::FontLocator(std::vector<fs::path> folders, bool askFontconfig)
    : m_Folders(std::move(folders)), m_AskFontconfig(askFontconfig) {}

// User folders come first and so win over system ones. With HOME=/h and no XDG variables the list
// is /h/.local/share/fonts, /h/.fonts, /usr/local/share/fonts, /usr/share/fonts.
std::vector<fs::path> FontLocator::SystemFolders() {
    std::vector<fs::path> folders;
    const std::string home = Environment("HOME");
    const std::string dataHome = Environment("XDG_DATA_HOME");
    if (!dataHome.empty())
        folders.push_back(fs::path(dataHome) / "fonts");
    else if (!home.empty())
        folders.push_back(fs::path(home) / ".local/share/fonts");
    if (!home.empty()) folders.push_back(fs::path(home) / ".fonts");
    std::string dataDirs = Environment("XDG_DATA_DIRS");
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    std::stringstream list(dataDirs);
    // Empty entries, as in "/a::/b", are skipped; they would otherwise become the relative folder
    // "fonts".
    for (std::string dir; std::getline(list, dir, ':');)
        if (!dir.empty()) folders.push_back(fs::path(dir) / "fonts");
    // Not every system lists the standard folders in XDG_DATA_DIRS.
    for (const char* standard : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        bool listed = false;
        for (const fs::path& folder : folders) listed = listed || folder == standard;
        if (!listed) folders.emplace_back(standard);
    }
    return folders;
}

const char* FontLocator::FileName(bool bold) {
    return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

std::optional<fs::path> FontLocator::Find(bool bold) const {
    if (auto found = FindInFolders(FileName(bold))) return found;
    if (m_AskFontconfig) return AskFontconfig(bold);
    return std::nullopt;
}

std::string FontLocator::MissingMessage(bool bold) const {
    std::string message = std::string("The font ") + FileName(bold) +
                          " was not found (install the package fonts-dejavu-core). Looked in:";
    for (const fs::path& folder : m_Folders) message += " " + folder.string();
    if (m_AskFontconfig) message += " and asked fc-match";
    return message;
}

// The quick pass covers all folders before any walk starts, so a file in a usual place of a later
// folder beats one buried deep in an earlier folder.
std::optional<fs::path> FontLocator::FindInFolders(const std::string& fileName) const {
    for (const fs::path& folder : m_Folders) {
        for (const char* sub : kUsualSubfolders) {
            // The empty subfolder entry makes this the font folder itself.
            const fs::path candidate = folder / sub / fileName;
            if (IsFile(candidate)) return candidate;
        }
    }
    for (const fs::path& folder : m_Folders) {
        std::error_code error;
        // A folder that does not exist sets error, which skips the loop and moves on to the next
        // folder.
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        // increment reports through error instead of throwing; a failure ends the walk of this
        // folder only.
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().filename() == fileName && IsFile(it->path())) return it->path();
        }
    }
    return std::nullopt;
}

std::optional<fs::path> FontLocator::AskFontconfig(bool bold) const {
    // The format prints the bare path without a newline, so the output can be used as a path
    // unchanged.
    const std::string command =
        std::string("fc-match -f '%{file}' 'DejaVu Sans:style=") + (bold ? "Bold" : "Book") + "' 2>/dev/null";
    // The deleter closes the pipe on every return, and unique_ptr does not call it for a null
    // pipe.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[512];
    // Reads until nothing is left, since a path may be longer than the buffer.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
    // fc-match always answers with some font; only the wanted file will do.
    const fs::path path(output);
    // Empty output, as when fc-match is not installed, has no file name and fails here too.
    if (path.filename() != FileName(bold) || !IsFile(path)) return std::nullopt;
    return path;
}

}  // namespace engine
