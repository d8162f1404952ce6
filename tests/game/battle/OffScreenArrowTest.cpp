/*
 * Plays the opening of a shipped level in two window shapes and checks that the two enemies have
 * two active arrows, that both arrows lie wholly inside the HUD's area, and that a kill removes
 * one. The fixture enters the battle and runs it for a second, so the test body reads a scene
 * already in play. Arrows are looked up in the live scene on each call, which lets the same helper
 * give the counts before and after the kill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/LocationIndicator.h"
#include "game/ui/UIMgr.h"
#include "tests/game/battle/ShippedBattleWorld.h"

// The HUD's arrows towards enemies out of view, on the shipped level 10030: its first two
// enemies step out of doorways on either side of the street, outside the player's view.
namespace armory {
namespace {

class OffScreenArrowTest : public test::ShippedBattleWorld,
                           public ::testing::WithParamInterface<test::ScreenShape> {
protected:
    void SetUp() override {
        StartBattle(GetParam(), 10030);
        RunFor(1.0);
    }
    static std::vector<const LocationIndicator*> ShownArrows() {
        std::vector<const LocationIndicator*> shown;
        const engine::SceneObject* container = engine::SceneObject::FindByName("arrowContainer");
        // A missing container reads as no arrows, so the count checks fail with a message instead
        // of a null being followed.
        if (!container) return shown;
        for (const LocationIndicator* arrow : container->GetComponentsInChildren<LocationIndicator>(false))
            if (arrow->GetSceneObject().ActiveInHierarchy()) shown.push_back(arrow);
        return shown;
    }
    // The part of the window the HUD is drawn in.
    static engine::UiRect HudArea() {
        const auto* canvas = UIMgr::Instance().m_Canvas->GetComponent<engine::Canvas>();
        const engine::UiRect window{
            {0.0f, 0.0f},
            {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())}};
        // The whole window stands in when the canvas component is missing or gives no layout area.
        return canvas ? canvas->LayoutArea().value_or(window) : window;
    }
};

TEST_P(OffScreenArrowTest, EachEnemyOutOfViewHasAnArrowInsideTheHudAndItsDeathTakesItAway) {
    std::vector<HealthComponent*> enemies;
    for (engine::SceneObject* tagged : engine::SceneObject::FindAllWithTag(kTagEnemy))
        if (auto* health = tagged->GetComponent<HealthComponent>()) enemies.push_back(health);
    // Fatal on a mismatch, because enemies[0] is used further down.
    ASSERT_EQ(enemies.size(), 2u);
    const std::vector<const LocationIndicator*> arrows = ShownArrows();
    ASSERT_EQ(arrows.size(), 2u);
    const engine::UiRect area = HudArea();
    for (const LocationIndicator* arrow : arrows) {
        ASSERT_TRUE(arrow->UiRotational);
        const engine::UiRect bounds = engine::RectTransform::FrameOf(*arrow->UiRotational).ScreenBounds();
        EXPECT_GE(bounds.m_Min.x, area.m_Min.x);
        EXPECT_LE(bounds.m_Max.x, area.m_Max.x);
        EXPECT_GE(bounds.m_Min.y, area.m_Min.y);
        EXPECT_LE(bounds.m_Max.y, area.m_Max.y);
    }

    // The body stays two seconds; its arrow does not.
    enemies[0]->Hurt(false, 1000000);
    // Two frames are far shorter than the body's stay, so a count of one ties the arrow's removal
    // to the death and not to the body's.
    Frames(2);
    EXPECT_EQ(ShownArrows().size(), 1u);
}

// The third argument turns the shape's name into the test's suffix, so the name must hold only
// characters gtest allows in test names and must differ between shapes.
INSTANTIATE_TEST_SUITE_P(, OffScreenArrowTest,
                         ::testing::Values(test::ScreenShape{"Phone", 540, 960},
                                           test::ScreenShape{"Landscape", 960, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace armory
