/*
 * Checks that a token or handle to something released stays dead after its slot is given to
 * something new, first on the table itself and then through Ref and scene objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LifeTable.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

TEST(LifeTableTest, AReusedSlotDoesNotReviveTheOldToken) {
    const LifeTable::Token first = LifeTable::Acquire();
    EXPECT_TRUE(LifeTable::IsAlive(first));
    LifeTable::Release(first);
    const LifeTable::Token second = LifeTable::Acquire();
    // Without the same slot number the next check would prove little: the old token has to be told
    // apart by more than its slot.
    EXPECT_EQ(second.slot, first.slot) << "freed slots are used again";
    EXPECT_FALSE(LifeTable::IsAlive(first));
    EXPECT_TRUE(LifeTable::IsAlive(second));
    LifeTable::Release(second);
}

TEST(LifeTableTest, HandlesToADestroyedObjectStayEmptyWhileNewObjectsTakeItsPlace) {
    Engine engine;
    SceneObject& gone = SceneObject::Create("Gone");
    const Ref<SceneObject> stale(&gone);
    SceneObject::Destroy(&gone);
    // The handle is checked after a step, so the test does not ask for it to be empty straight
    // after Destroy.
    engine.StepFixed();
    ASSERT_FALSE(stale);
    // The next objects take the freed slot and, often, the freed memory as well.
    for (int i = 0; i < 100; ++i) {
        SceneObject& made = SceneObject::Create("Made");
        const Ref<SceneObject> fresh(&made);
        EXPECT_TRUE(fresh);
        EXPECT_FALSE(stale) << "object " << i;
        EXPECT_FALSE(stale == fresh);
    }
}

}  // namespace
