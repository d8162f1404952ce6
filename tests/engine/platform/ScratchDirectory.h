/*
 * Makes a uniquely named folder on construction and deletes it on destruction, so a test's files
 * live as long as the object.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace engine::test {

// A fresh empty folder under the system's temporary directory, removed with everything in it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        // mkdtemp replaces the X characters in place, so the string must be writable and is read
        // only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "armory-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        m_Path = pattern;
    }
    ~ScratchDirectory() {
        // With an error code, remove_all reports file errors there instead of throwing from the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

}  // namespace engine::test
