#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds the game's font on this machine. We ship no font file: DejaVu Sans comes with the system
// (Debian: fonts-dejavu-core), so it is looked up in the usual font folders and, failing that,
// through fontconfig's fc-match.
class FontLocator {
public:
    // The system's font folders and fc-match.
    FontLocator();
    // Only these folders (with their subfolders); fc-match is asked when askFontconfig is set.
    FontLocator(std::vector<std::filesystem::path> folders, bool askFontconfig);

    static std::vector<std::filesystem::path> SystemFolders();
    static const char* FileName(bool bold);

    std::optional<std::filesystem::path> Find(bool bold) const;
    // What to tell the player when Find came back empty.
    std::string MissingMessage(bool bold) const;

private:
    std::optional<std::filesystem::path> FindInFolders(const std::string& fileName) const;
    std::optional<std::filesystem::path> AskFontconfig(bool bold) const;

    std::vector<std::filesystem::path> m_Folders;
    bool m_AskFontconfig = true;
};

}  // namespace engine
