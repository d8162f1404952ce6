/*
 * Checks that the shipped game data loads and that broken data is refused. One half boots a whole
 * session on a scratch copy of the assets, altered by plain text edits, and looks at how the
 * process ends or which scene it reaches. The other half reads the shipped folder in place, loads
 * its templates and scenes and looks up the resource paths they name. Both rely on the
 * process-wide asset root, so the fixture that moves it to the copy must put it back for the tests
 * that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/GameSession.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TemplateParser.h"
#include "engine/assets/TextFile.h"
#include "engine/time/WallClock.h"
#include "tests/engine/platform/ScratchDirectory.h"

// The game started on a copy of the shipped assets with one file spoiled: broken data stops the
// boot with exit code 2 and one message naming the file, wherever in the game the file is used.
namespace armory {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as they are on disk, so a text read here and written back
// differs only by the edit. A file that cannot be opened reads as empty.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Fails the test when the searched text is gone, for example after a shipped value was changed,
// since the file would then stay unspoiled. The assertion leaves only this function; the caller
// goes on.
void ReplaceFirst(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    WriteText(file, text.replace(at, from.size(), to));
}

class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(m_Shipped, m_Assets.Path(), fs::copy_options::recursive);
        engine::AssetPaths::SetRoot(m_Assets.Path());
        // The cache is cleared after each change of root, as a template kept from the earlier root
        // would hide the file in the new one.
        engine::Resources::ClearCache();
        engine::WallClock::Main().SetManual(true);
    }
    void TearDown() override {
        engine::AssetPaths::SetRoot(m_Shipped);
        engine::Resources::ClearCache();
        engine::WallClock::Main().SetManual(false);
    }

    fs::path Table(const std::string& name) const { return m_Assets / "StreamingAssets/Datas" / name; }
    fs::path Resource(const std::string& path) const { return m_Assets / "Resources" / (path + ".json"); }

    // Boots and runs the first frames, where the boot scene checks what is shipped.
    std::string Boot() {
        // The save lies in a scratch directory, which keeps stored progress out of the boot.
        // Broken data ends the process inside this function, so a scene name returned means the
        // data was accepted.
        GameSession session(GameSession::Options{m_Data.Path()});
        if (!session.Start()) return "no session";
        for (int frame = 0; frame < 3; ++frame) session.FixedFrame();
        return session.GetEngine().Scenes().ActiveSceneName();
    }

    // Taken while the fixture is constructed, before SetUp moves the root, so TearDown knows where
    // to return.
    const fs::path m_Shipped = engine::AssetPaths::Root();
    engine::test::ScratchDirectory m_Assets;
    engine::test::ScratchDirectory m_Data;
};

TEST_F(ShippedContentTest, BrokenDataStopsTheBootWithItsFileAndPlace) {
    // In this style the child process runs the test again from its start, so SetUp, the copying
    // and the spoiling happen there too before the boot.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string message;  // a regular expression matched against standard error
    };
    // Table errors are located by record and column, scene and template errors by a path into the
    // JSON. An empty file and one with a lone line end both count as having no records. The
    // unquoted 100 is refused although it is a number.
    const std::vector<Case> cases = {
        {"empty weapon table", [&] { WriteText(Table("WeaponData.txt"), ""); },
         "armory: .*WeaponData\\.txt: the table has no records"},
        {"empty level table", [&] { WriteText(Table("LevelConfigData.txt"), "\n"); },
         "LevelConfigData\\.txt: the table has no records"},
        {"a gold text that is no number",
         [&] { ReplaceFirst(Table("WeaponData.txt"), "SellGold=\"20\"", "SellGold=\"12a\""); },
         "WeaponData\\.txt:14: record '1', column 'SellGold': '12a' is not a decimal number"},
        {"an unquoted price",
         [&] { ReplaceFirst(Table("WeaponData.txt"), "Price_Gold=\"100\"", "Price_Gold=100"); },
         "WeaponData\\.txt:17: record '1', column 'Price_Gold': '100' is not a text between quotes"},
        {"a bad number in a battle table", [&] { ReplaceFirst(Table("GunData.txt"), "Damage=", "Damage=x"); },
         "GunData\\.txt:[0-9]+: record '[0-9]+', column 'Damage'"},
        {"a home view that does not parse",
         [&] { ReplaceFirst(Resource("UI/IdleWeaponView"), "\"name\"", "\"name\" 5,"); },
         "IdleWeaponView\\.json: .*syntax error"},
        {"a home view naming an unknown component",
         [&] { ReplaceFirst(Resource("UI/Wait"), "\"Canvas\"", "\"Canvass\""); },
         "Wait\\.json: /components/1/type: unknown component type"},
        {"a broken home scene",
         [&] { ReplaceFirst(m_Assets / "Scenes/MainMenu.json", "\"roots\"", "\"rootz\""); },
         "MainMenu\\.json: /rootz: unknown key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an unspoiled copy; otherwise the damage of an earlier case could
        // be what stops the boot.
        fs::remove_all(m_Assets.Path());
        fs::copy(m_Shipped, m_Assets.Path(), fs::copy_options::recursive);
        c.spoil();
        // The boot runs in a child process, so its exit does not end the test run. A boot that
        // returns fails the expectation, as does another exit code or a message without a match.
        EXPECT_EXIT(Boot(), ::testing::ExitedWithCode(2), c.message);
    }
}

TEST_F(ShippedContentTest, TablesSavedByOtherEditorsStillBoot) {
    // CRLF line ends, a byte-order mark, blanks after headers and values.
    for (const char* name : {"WeaponData.txt", "LevelConfigData.txt", "DefaultConfig.txt"}) {
        std::string text = ReadText(Table(name));
        std::string edited = "\xEF\xBB\xBF";
        // A line end becomes blank, tab, carriage return and line feed, so the reader meets stray
        // blanks after the last value of a line.
        for (const char c : text) edited += c == '\n' ? std::string(" \t\r\n") : std::string(1, c);
        WriteText(Table(name), edited);
    }
    EXPECT_EQ(Boot(), "Login");
}

// Every path a shipped template or scene names under Resources/ (a sprite, template, model or
// sound) is a file there. Paths are told from other texts by their first folder.
class ShippedPathsTest : public ::testing::Test {
protected:
    ShippedPathsTest() {
        const fs::path resources = engine::AssetPaths::ResourcesDir();
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            if (!entry.is_regular_file()) continue;
            fs::path relative = fs::relative(entry.path(), resources);
            // Only the last extension goes: UI/Wait.json is kept as UI/Wait, while a file ending
            // in .animator.json keeps its .animator.
            relative.replace_extension();
            m_Files.insert(relative.generic_string());
        }
        for (const auto& entry : fs::directory_iterator(resources))
            if (entry.is_directory()) m_Folders.insert(entry.path().filename().string());
    }

    // Sprites/UI/spinner is looked up because Sprites is a top folder; a text such as 3/10 is
    // passed over and not counted unless a folder is called 3.
    void CheckText(const std::string& text, const std::string& where) {
        const std::size_t slash = text.find('/');
        if (slash == std::string::npos || !m_Folders.contains(text.substr(0, slash))) return;
        ++m_Checked;
        EXPECT_TRUE(m_Files.contains(text))
            << where << " names " << text << ", which is not under Resources/";
    }

    void CheckAll(const engine::Template& content) {
        for (const engine::TemplateObject& object : content.Objects()) {
            for (const engine::TemplateComponent& component : object.m_Components) {
                for (const engine::TemplateField& field : component.m_Fields) {
                    const std::string where = content.Source() + ": " + object.m_Name + "/" +
                                              component.m_Type->Name() + "." + field.m_Field->Name();
                    if (const auto* path = std::get_if<engine::ResourcePath>(&field.m_Value)) {
                        // A field of the resource kind must name something that exists, whatever its folder.
                        ++m_Checked;
                        // An empty path is allowed, though it has already been counted as checked.
                        if (!path->Empty()) {
                            // An animator names its controller without the ".animator" of the file.
                            const bool controller = component.m_Type->Name() == "Animator" &&
                                                    field.m_Field->Name() == "m_Controller";
                            const std::string file = path->Path() + (controller ? ".animator" : "");
                            EXPECT_TRUE(m_Files.contains(file)) << where << " names " << path->Path();
                        }
                    } else if (const auto* text = std::get_if<std::string>(&field.m_Value)) {
                        CheckText(*text, where);
                    } else if (const auto* texts = std::get_if<std::vector<std::string>>(&field.m_Value)) {
                        for (const std::string& item : *texts) CheckText(item, where);
                    }
                }
            }
        }
    }

    std::set<std::string> m_Files;    // "Sprites/UI/spinner", without extension
    std::set<std::string> m_Folders;  // "Sprites", "UI", ...
    int m_Checked = 0;
};

// Missing paths are expectations, so one run lists them all, while a template or scene that does
// not load stops the test, as there is no content to walk.
TEST_F(ShippedPathsTest, EveryTemplateAndSceneNamesOnlyFilesThatExist) {
    int templates = 0;
    for (const std::string& path : m_Files) {
        // Sound recipes and animator controllers are JSON too, but no templates.
        if (path.starts_with("Audio/") || path.ends_with(".animator") || !fs::exists(engine::Resources::TemplateFile(path))) continue;
        SCOPED_TRACE(path);
        const engine::LoadResult<engine::Resources::TemplatePtr> loaded =
            engine::Resources::LoadTemplate(path);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        CheckAll(*loaded.Value());
        ++templates;
    }
    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(engine::AssetPaths::ScenesDir())) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const engine::LoadResult<engine::Template> scene = engine::SceneFiles::Load(name);
        ASSERT_TRUE(scene.Ok()) << scene.Error();
        CheckAll(scene.Value());
        ++scenes;
    }
    // Lower bounds, so the test cannot pass by finding nothing to check, as it would with empty
    // folders.
    EXPECT_GE(templates, 20);
    EXPECT_GE(scenes, 3);
    EXPECT_GE(m_Checked, 100) << "paths are no longer recognised";
}

}  // namespace
}  // namespace armory
