/*
 * Checks a cache that loads assets by path and type and remembers failed paths as well as found
 * ones. ListName gives the cached paths in load order, and the tests compare it after loads,
 * unloads and hits. Loading new paths never shortens the list; a request for a path that is
 * already cached does, so the trimming test has to make such a request on purpose.
 */
#include "game/core/ResManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace armory {
namespace {

using engine::AudioClip;

// Sound recipes sit beside the templates, as Resources/<path>.json.
constexpr const char* kClick = R"({"layers": [{"wave": "sine", "freq": 880, "duration": 0.1}]})";

class ResManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonRegistry::ResetAll(); }
    // Empties the cache while the engine and the asset folder still exist.
    void TearDown() override { SingletonRegistry::ResetAll(); }

    static ResManager& Cache() { return ResManager::Instance(); }
    // The end is excluded: Paths("Audio/miss", 0, 50) gives miss0 to miss49.
    static std::vector<std::string> Paths(const std::string& prefix, int from, int to) {
        std::vector<std::string> paths;
        for (int i = from; i < to; ++i) paths.push_back(prefix + std::to_string(i));
        return paths;
    }

    engine::test::TestAssetFolder m_Assets;
    engine::Engine m_Engine;
};

TEST_F(ResManagerTest, LoadsEachPathOnceAndRecordsPathsThatWereNotFound) {
    m_Assets.WriteTemplate("Audio/ui_click", kClick);
    const auto clip = Cache().LoadAsset<AudioClip>("Audio/ui_click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "ui_click");
    // The same pointer as before shows that the clip came from the cache and was not loaded again.
    EXPECT_EQ(Cache().LoadAsset<AudioClip>("Audio/ui_click"), clip);

    EXPECT_EQ(Cache().LoadAsset<AudioClip>("Audio/ui_later"), nullptr);
    EXPECT_EQ(Cache().ListName(), (std::vector<std::string>{"Audio/ui_click", "Audio/ui_later"}));

    // The miss is kept: a file that appears later is found only once the path is unloaded.
    m_Assets.WriteTemplate("Audio/ui_later", kClick);
    EXPECT_EQ(Cache().LoadAsset<AudioClip>("Audio/ui_later"), nullptr);
    Cache().UnLoadAsset("Audio/ui_later");
    EXPECT_EQ(Cache().ListName(), (std::vector<std::string>{"Audio/ui_click"}));
    EXPECT_NE(Cache().LoadAsset<AudioClip>("Audio/ui_later"), nullptr);

    // Neither an empty path nor unloading an unknown one may change the list, which the last
    // comparison confirms.
    EXPECT_EQ(Cache().LoadAsset<AudioClip>(""), nullptr);
    Cache().UnLoadAsset("Audio/never_loaded");
    EXPECT_EQ(Cache().ListName(), (std::vector<std::string>{"Audio/ui_click", "Audio/ui_later"}));
}

TEST_F(ResManagerTest, APathCachedAsOneTypeGivesNothingAsAnother) {
    m_Assets.WriteTemplate("UI/Panel", R"({"name": "Panel"})");
    const auto panel = Cache().LoadAsset<engine::Template>("UI/Panel");
    ASSERT_NE(panel, nullptr);
    // The request for the wrong type gives null but leaves the cached template in place, as the
    // next two checks show.
    EXPECT_EQ(Cache().LoadAsset<AudioClip>("UI/Panel"), nullptr);
    EXPECT_EQ(Cache().LoadAsset<engine::Template>("UI/Panel"), panel);
    EXPECT_EQ(Cache().ListName().size(), 1u);
}

TEST_F(ResManagerTest, BrokenTemplateIsLoggedAndGivesNothing) {
    // Emptied so that the checks below see only messages from these loads.
    engine::Log::ClearMemory();
    m_Assets.WriteTemplate("UI/Broken", "{ not json");
    EXPECT_EQ(Cache().LoadAsset<engine::Template>("UI/Broken"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Broken"));
    EXPECT_EQ(Cache().LoadAsset<engine::Template>("UI/Missing"), nullptr);
    EXPECT_FALSE(engine::Log::Contains("Missing")) << "a missing template is an ordinary miss";
}

TEST_F(ResManagerTest, AHitTrimsTheCacheToFiftyOldestFirst) {
    m_Assets.WriteTemplate("Audio/oldest", kClick);
    const auto oldest = Cache().LoadAsset<AudioClip>("Audio/oldest");
    ASSERT_NE(oldest, nullptr);
    // One clip and 50 misses make 51 entries, one above the limit; a miss takes up a place just
    // like an asset.
    for (const std::string& path : Paths("Audio/miss", 0, 50)) Cache().LoadAsset<AudioClip>(path);
    ASSERT_EQ(Cache().ListName().size(), 51u) << "new paths alone never trim";

    // The hit trims first; the path it drops is still answered with its asset.
    EXPECT_EQ(Cache().LoadAsset<AudioClip>("Audio/oldest"), oldest);
    EXPECT_EQ(Cache().ListName(), Paths("Audio/miss", 0, 50));

    Cache().LoadAsset<AudioClip>("Audio/extra");
    // The list holds miss0 to miss49 and extra, 51 entries. This hit drops miss0, the oldest,
    // leaving 49 misses and extra. miss7 is not moved to the end, so being used does not protect
    // an entry from later trims.
    Cache().LoadAsset<AudioClip>("Audio/miss7");
    std::vector<std::string> expected = Paths("Audio/miss", 1, 50);
    expected.push_back("Audio/extra");
    EXPECT_EQ(Cache().ListName(), expected) << "a hit keeps its place in the load order";

    // The list is at 50, within the limit, so ClearUp has nothing to drop.
    Cache().ClearUp();
    EXPECT_EQ(Cache().ListName(), expected);
}

}  // namespace
}  // namespace armory
