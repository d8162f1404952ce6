/*
 * Drives two optional battle controls through the test world's frame loop, on objects put together
 * by hand. One test fills the public fields of a ReloadingAni, starts it with Init and runs time
 * forward until its callback has fired and its object is gone. The other places a Button under a
 * BattleUILogic and checks that a click comes out of the Dispatcher as "PlayerReloadGun".
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleUILogic.h"
#include "game/battle/ReloadingAni.h"
#include "game/core/Dispatcher.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

// The two optional battle controls on small hand-built objects.
class BattleWidgetsTest : public test::HomeSceneWorld {};

TEST_F(BattleWidgetsTest, TheCartridgesRideToTheEndAnchorThenTheAnimationCloses) {
    engine::SceneObject& root = engine::SceneObject::Create("Reloading");
    engine::SceneObject& start = engine::SceneObject::Create("Start");
    engine::SceneObject& end = engine::SceneObject::Create("End");
    engine::SceneObject& cartridges = engine::SceneObject::Create("Items");
    end.GetNode().SetPosition({600.0f, 0.0f, 0.0f});
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject& item = engine::SceneObject::Create("Cartridge");
        item.GetNode().SetParent(&cartridges.GetNode(), false);
        item.GetNode().SetPosition({100.0f * i, 300.0f, 0.0f});
        item.AddComponent<engine::Image>().SetColor({0.2f, 0.2f, 0.2f, 1.0f});
    }
    ReloadingAni& ani = root.AddComponent<ReloadingAni>();
    ani.items = &cartridges;
    ani.m_Start = &start;
    ani.m_End = &end;
    int closed = 0;
    ani.Init([&closed] { ++closed; });
    // The Ref turns false once the object is destroyed, so the end can be tested without touching
    // root, which dangles by then.
    engine::Ref<engine::SceneObject> alive(&root);

    RunFor(1.0);
    EXPECT_EQ(closed, 0);
    EXPECT_GT(start.GetNode().Position().x, 0.0f) << "the anchor slides while the cartridges come";
    // Still open after 1 s, closed after 5 s in total. Counting the calls instead of setting a
    // flag also catches a callback that fires twice.
    RunFor(4.0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(alive) << "it removes itself";
    EXPECT_NEAR(start.GetNode().Position().x, 600.0f, 1.0f);
    EXPECT_EQ(start.GetNode().ChildCount(), 6) << "every cartridge rides on the anchor";
}

TEST_F(BattleWidgetsTest, TheOwnReloadButtonReloadsTheGun) {
    int reloads = 0;
    engine::SceneObject& listener = engine::SceneObject::Create("Listener");
    Dispatcher::getInstance().AddObserver(listener, "PlayerReloadGun",
                                          [&reloads](EventRecord*) { ++reloads; });
    engine::SceneObject& control = engine::SceneObject::Create("Control");
    // The control is handed no reference to the button, so this name and the place under the
    // control are the only link between them.
    engine::SceneObject& button = engine::SceneObject::Create(BattleUILogic::kButtonName);
    button.GetNode().SetParent(&control.GetNode(), false);
    engine::Button& reload = button.AddComponent<engine::Button>();
    control.AddComponent<BattleUILogic>();
    Frames(1);
    reload.OnClick().Invoke();
    EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace armory
