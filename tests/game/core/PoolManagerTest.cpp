/*
 * Checks how pooled copies of a template are handed out, hidden, reused and replaced. Tests take
 * copies through Use, which activates them, and give them back through HideObject, which
 * deactivates them for reuse. The first fixture writes its own template and pool list, with one
 * pool limited to two copies and one that states no limit. The second fixture runs against the
 * shipped list and checks that the pools the game needs can be filled.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/PoolManager.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace armory {
namespace {

class PoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the templates are written, and the manager is created by the
        // first Pools() call in a test, so it reads the list written here and not pools left from
        // an earlier test.
        SingletonRegistry::ResetAll();
        engine::Log::ClearMemory();
        m_Assets.WriteTemplate("Prefabs/Dot", R"({ "name": "Dot", "active": false })");
        // Many names no MaxCount and ends up with 20. Both pools share one template, so their
        // copies all carry the name Dot.
        m_Assets.WriteTemplate("pool", R"({ "name": "pool", "components": [
            { "type": "ObjectPoolEntry", "Name": "Two", "Template": "Prefabs/Dot", "MaxCount": 2 },
            { "type": "ObjectPoolEntry", "Name": "Many", "Template": "Prefabs/Dot" } ] })");
    }
    // Runs before the members are destroyed, so the singletons go while the engine and the asset
    // folder still exist.
    void TearDown() override { SingletonRegistry::ResetAll(); }

    static PoolManager& Pools() { return PoolManager::Instance(); }
    // A copy handed out and taken into use, as callers do.
    static engine::SceneObject* Use(const char* pool) {
        engine::SceneObject* obj = Pools().GetObject(pool);
        if (obj) obj->SetActive(true);
        return obj;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Engine.StepFixed();
    }

    // Declared before the engine, so the folder outlives it.
    engine::test::TestAssetFolder m_Assets;
    engine::Engine m_Engine;
};

TEST_F(PoolManagerTest, TheListAssetGivesEachPoolItsTemplateAndLimit) {
    ASSERT_NE(Pools().FindPool("Two"), nullptr);
    EXPECT_EQ(Pools().FindPool("Two")->MaxCount, 2);
    EXPECT_EQ(Pools().FindPool("Many")->MaxCount, 20);
    EXPECT_NE(Pools().FindPool("Many")->Template, nullptr);
    engine::SceneObject* fresh = Pools().GetObject("Many");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->ActiveSelf()) << "copies come in the template's own state";
    EXPECT_EQ(fresh->Parent(), nullptr);
}

TEST_F(PoolManagerTest, TheOldestFreeCopyIsHandedOutFirst) {
    engine::SceneObject* first = Use("Many");
    engine::SceneObject* second = Use("Many");
    engine::SceneObject* third = Use("Many");
    // The third copy is hidden before the first, yet the first is handed out first: what counts is
    // the age of the copy, not the time it was hidden.
    Pools().HideObject(third);
    Pools().HideObject(first);
    EXPECT_EQ(Use("Many"), first);
    EXPECT_EQ(Use("Many"), third);
    EXPECT_NE(second, first);
}

TEST_F(PoolManagerTest, AFullPoolSacrificesItsOldestCopyEvenInUse) {
    engine::SceneObject* first = Use("Two");
    engine::SceneObject* second = Use("Two");
    // Both allowed copies are active, so the pool drops the first from its list, destroys it and
    // makes a new one; the list stays at two entries.
    engine::SceneObject* third = Use("Two");
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    const ObjectPool& pool = *Pools().FindPool("Two");
    EXPECT_EQ(pool.TemplateList.size(), 2u);
    EXPECT_FALSE(pool.Contains(first));
    EXPECT_TRUE(pool.Contains(second));
    EXPECT_TRUE(pool.Contains(third));
    Frames(1);
    // The first copy lives until the step above. The third is also named Dot, but the search meets
    // the second before it.
    EXPECT_EQ(engine::SceneObject::FindByName("Dot"), second) << "the first copy is gone";
}

TEST_F(PoolManagerTest, HidingTwiceLeavesTheCopyHiddenAndFree) {
    engine::SceneObject* copy = Use("Many");
    Pools().HideObject(copy);
    // A repeated hide must not enter the copy twice: one later request gets it back, and the list
    // still has one entry.
    Pools().HideObject(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(Use("Many"), copy);
    EXPECT_EQ(Pools().FindPool("Many")->TemplateList.size(), 1u);
}

TEST_F(PoolManagerTest, AfterInitAllPoolEarlierCopiesBelongToNoPool) {
    engine::SceneObject* copy = Use("Two");
    // The pools forget their copies but do not destroy them. The pool is looked up again
    // afterwards instead of being held across the call.
    Pools().InitAllPool();
    EXPECT_FALSE(Pools().FindPool("Two")->Contains(copy));
    Pools().HideObject(copy);
    EXPECT_TRUE(copy->ActiveSelf()) << "an object of no pool is left alone";
    EXPECT_NE(Use("Two"), copy);
}

TEST_F(PoolManagerTest, HideAllObjectHidesOnlyThatPool) {
    engine::SceneObject* a = Use("Two");
    engine::SceneObject* b = Use("Two");
    engine::SceneObject* other = Use("Many");
    Pools().HideAllObject("Two");
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
}

TEST_F(PoolManagerTest, PlacedCopiesTakeTheWorldPositionAndRotation) {
    const engine::Vector3 at(3.0f, -2.0f, 5.0f);
    const engine::Quaternion turned = engine::QuaternionFromEuler(engine::Vector3(0.0f, 90.0f, 0.0f));
    engine::SceneObject* copy = Pools().GetObject("Many", at, turned);
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->GetNode().Position().x, at.x, 1e-5f);
    EXPECT_NEAR(copy->GetNode().Position().z, at.z, 1e-5f);
    // The angle has been through a quaternion and back, so its tolerance is wider than that of the
    // position.
    EXPECT_NEAR(copy->GetNode().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PoolManagerTest, AnUnknownPoolIsLoggedAndGivesNothing) {
    EXPECT_EQ(Pools().GetObject("Nope"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("没有这个 Nope 池子！"));
    engine::Log::ClearMemory();
    Pools().HideAllObject("Gone");
    EXPECT_TRUE(engine::Log::Contains("没有这个 Gone 池子！"));
    // Null is accepted; the call only has to return.
    Pools().HideObject(nullptr);
}

// The pools the battle and the board use, from the shipped list.
class PoolManagerShippedTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonRegistry::ResetAll(); }
    void TearDown() override { SingletonRegistry::ResetAll(); }
    engine::Engine m_Engine;
};

TEST_F(PoolManagerShippedTest, EveryGamePoolHasATemplate) {
    // The names must match the entries of the shipped list exactly. A copy is requested too, since
    // a template that is present could still fail to produce an object.
    for (const char* name : {"ShowDamage", "HPItem", "TextGoldTemplate"}) {
        const ObjectPool* pool = PoolManager::Instance().FindPool(name);
        ASSERT_NE(pool, nullptr) << name;
        EXPECT_NE(pool->Template, nullptr) << name;
        EXPECT_NE(PoolManager::Instance().GetObject(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace armory
