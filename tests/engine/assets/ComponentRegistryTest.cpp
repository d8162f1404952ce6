/*
 * Checks that the registry turns a type name into a component of the matching class, and that
 * registered types can answer questions about their bases. The second test builds neither an
 * Engine nor a component, so its answers come from the registered types alone.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "tests/engine/assets/TemplateTestComponents.h"

namespace engine::test {
namespace {

TEST(ComponentRegistryTest, CreatesComponentsByTypeName) {
    Engine engine;
    auto probe = ComponentRegistry::CreateComponent("TemplateProbe");
    EXPECT_NE(dynamic_cast<TemplateProbe*>(probe.get()), nullptr);
    auto special = ComponentRegistry::CreateComponent("TemplateSpecialMarker");
    EXPECT_NE(dynamic_cast<TemplateSpecialMarker*>(special.get()), nullptr);
    // An unknown name gives null rather than an error, and so does a known name in the wrong case.
    EXPECT_EQ(ComponentRegistry::CreateComponent("NoSuchComponent"), nullptr);
    EXPECT_EQ(ComponentRegistry::CreateComponent("templateprobe"), nullptr);
}

TEST(ComponentRegistryTest, TypesKnowTheirBasesBeforeAnyComponentExists) {
    const ComponentType* special = ComponentRegistry::Find("TemplateSpecialMarker");
    const ComponentType* plain = ComponentRegistry::Find("TemplatePlain");
    ASSERT_NE(special, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(special->Is<TemplateMarker>());
    EXPECT_TRUE(special->Is<Component>());
    EXPECT_FALSE(plain->Is<TemplateMarker>());
    // The relation runs one way: a base does not count as its derived type.
    EXPECT_FALSE(ComponentRegistry::Find("TemplateMarker")->Is<TemplateSpecialMarker>());
}

}  // namespace
}  // namespace engine::test
