/*
 * Exercises loading templates by a path relative to the resources folder. A successful load is
 * kept and shared, a failed one is tried again, and a template kept for one asset root is not
 * handed out for another. LoadTemplate returns its failures, while RequireTemplate and
 * OptionalTemplate end the process on broken content, which is why those two are checked in death
 * tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "tests/engine/assets/TemplateTestComponents.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace engine::test {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the asset folder goes away while the engine still
    // exists.
    Engine m_Engine;
    TestAssetFolder m_Assets;
};

TEST_F(ResourcesTest, LoadsByPathUnderResourcesAndSharesTheLoadedTemplate) {
    m_Assets.WriteTemplate("UI/MainView",
                           R"({"name": "MainView", "components": [{"type": "TemplatePlain"}]})");

    const auto first = Resources::LoadTemplate("UI/MainView");
    ASSERT_TRUE(first.Ok()) << first.Error();
    EXPECT_EQ(first.Value()->Root().m_Name, "MainView");
    EXPECT_EQ(first.Value()->Source(), (AssetPaths::ResourcesDir() / "UI/MainView.json").string());

    // Even after the file changes, the loaded template is the one handed out.
    m_Assets.WriteTemplate("UI/MainView", R"({"name": "Changed"})");
    const auto second = Resources::LoadTemplate("UI/MainView");
    ASSERT_TRUE(second.Ok());
    // Comparing addresses shows that both results share one object, which equal contents would not
    // prove.
    EXPECT_EQ(second.Value().get(), first.Value().get());

    Resources::ClearCache();
    const auto reloaded = Resources::LoadTemplate("UI/MainView");
    ASSERT_TRUE(reloaded.Ok());
    EXPECT_EQ(reloaded.Value()->Root().m_Name, "Changed");
}

// The same path is tried three times without ClearCache: absent, then with an unknown component,
// then valid. If either failure were remembered, the last load would fail too.
TEST_F(ResourcesTest, FailuresAreNotKept) {
    const auto missing = Resources::LoadTemplate("UI/Shop");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find(Resources::TemplateFile("UI/Shop").string()), std::string::npos);
    EXPECT_NE(missing.Error().find("not found"), std::string::npos);

    m_Assets.WriteTemplate("UI/Shop", R"({"name": "Shop", "components": [{"type": "Nope"}]})");
    EXPECT_FALSE(Resources::LoadTemplate("UI/Shop").Ok());

    m_Assets.WriteTemplate("UI/Shop", R"({"name": "Shop"})");
    const auto fixed = Resources::LoadTemplate("UI/Shop");
    ASSERT_TRUE(fixed.Ok()) << fixed.Error();
    EXPECT_EQ(fixed.Value()->Root().m_Name, "Shop");
}

TEST_F(ResourcesTest, EachAssetRootHasItsOwnTemplates) {
    m_Assets.WriteTemplate("Units/Gun", R"({"name": "GunA"})");
    const auto fromFirst = Resources::LoadTemplate("Units/Gun");
    ASSERT_TRUE(fromFirst.Ok());

    // The newer folder becomes the current root while the first one still exists. Both hold the
    // same path, so a cache keyed by that path alone would return GunA.
    TestAssetFolder other;
    other.WriteTemplate("Units/Gun", R"({"name": "GunB"})");
    const auto fromSecond = Resources::LoadTemplate("Units/Gun");
    ASSERT_TRUE(fromSecond.Ok());
    EXPECT_EQ(fromSecond.Value()->Root().m_Name, "GunB");
}

TEST(ResourcesDeathTest, BrokenShippedTemplateEndsTheProcessWithCode2) {
    // In this style the child process runs the test again from its start, so the engine and the
    // file are set up there as well before the statement under test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Engine engine;
    TestAssetFolder assets;
    assets.WriteTemplate("UI/Broken", R"({"name": "Broken", "layer": true})");
    EXPECT_EXIT(Resources::RequireTemplate("UI/Broken"), ::testing::ExitedWithCode(ContentError::kExitCode),
                "Broken\\.json: /layer: expected an integer");
}

TEST(ResourcesDeathTest, AnOptionalTemplateMayBeAbsentButNotBroken) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Engine engine;
    TestAssetFolder assets;
    EXPECT_EQ(Resources::OptionalTemplate("UI/Nowhere"), nullptr);
    assets.WriteTemplate("UI/Fine", R"({"name": "Fine"})");
    ASSERT_NE(Resources::OptionalTemplate("UI/Fine"), nullptr);
    EXPECT_EQ(Resources::OptionalTemplate("UI/Fine")->Root().m_Name, "Fine");
    assets.WriteTemplate("UI/Broken", R"({"name": "Broken", "children": {}})");
    // Only absence is tolerated: this file exists but has an object where the array of children
    // belongs, so the call exits instead of returning null.
    EXPECT_EXIT(Resources::OptionalTemplate("UI/Broken"), ::testing::ExitedWithCode(ContentError::kExitCode),
                "armory: .*Broken\\.json: /children: expected an array of objects");
}

}  // namespace
}  // namespace engine::test
