/*
 * Opens the settings page over the home scene, presses its buttons and checks what reaches the
 * models, the other pages and the log. SetModel and PlayerModel are singletons, so a test sets the
 * value it depends on before it presses anything.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/GameSetView.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/model/PlayerModel.h"
#include "game/model/SetModel.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

// The in-battle settings page, opened over the real home scene as the HUD opens it.
class GameSetViewTest : public test::HomeSceneWorld {
protected:
    void SetUp() override {
        HomeSceneWorld::SetUp();
        // The base SetUp has to run first, because the page opens in the scene it prepares. Held
        // as a Ref, m_View turns false when the page is closed.
        m_View = &Open<GameSetView>("GameSetView");
    }
    engine::Ref<GameSetView> m_View;
};

TEST_F(GameSetViewTest, SensitivityStepsAreNotBoundedByThePage) {
    // The value is set behind the page's back, so UpdateView has to bring the page in line first.
    // One press then goes from 0 to -1, with no stop at zero.
    SetModel::Instance().SetSensitivity(0);
    m_View->UpdateView();
    Press(m_View->btnSub);
    EXPECT_EQ(SetModel::Instance().Sensitivity(), -1);
    EXPECT_EQ(m_View->txtSensitivity->String(), "-1");
    Press(m_View->btnRecover);
    EXPECT_EQ(SetModel::Instance().Sensitivity(), Const::Default_Sensitivity);
}

TEST_F(GameSetViewTest, ReplayCostsAPlaysStaminaOrOpensTheStaminaPageOverTheRunningLevel) {
    PlayerModel& player = PlayerModel::Instance();
    // One short of the price: the replay is refused and nothing is deducted. With exactly the
    // price, further down, it is accepted and leaves 0.
    player.SetStamina(Const::Default_OnceGameStamina - 1);
    Press(m_View->btnReplay);
    EXPECT_TRUE(IsOpen("StaminaView"));
    EXPECT_TRUE(m_View) << "the page stays";
    EXPECT_EQ(player.Stamina(), Const::Default_OnceGameStamina - 1);

    player.SetStamina(Const::Default_OnceGameStamina);
    Press(m_View->btnReplay);
    EXPECT_EQ(player.Stamina(), 0);
    EXPECT_NE(engine::SceneObject::FindByName("Loading"), nullptr) << "the level loads again";
}

TEST_F(GameSetViewTest, TheDecidedLevelClosesThePage) {
    OverArgs over;
    Dispatcher::getInstance().Notify("GameOverShowView", &over);
    // The page is checked only after a frame has run, which gives its removal time to take effect.
    Frames(1);
    EXPECT_FALSE(m_View);
}

TEST_F(GameSetViewTest, HomeLeavesTheLevel) {
    Press(m_View->btnHome);
    EXPECT_EQ(LogCount("LoadMainScene away"), 1);
}

}  // namespace
}  // namespace armory
