/*
 * Compares two draw lists and checks the screen area reported as changed. Equal lists give no
 * area, a changed command gives the part it touches, and a change of structure gives the whole
 * screen.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawListDamage.h"
#include "tests/engine/gl/SoftwareTarget.h"

namespace engine::test {
namespace {

// Shared edges count as covered, so a rectangle covers itself.
bool Covers(const ScreenRect& outer, const ScreenRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

TEST(DrawListDamageTest, OnlyWhatChangedIsDamaged) {
    const DrawList before{RectCommand({0, 0, 540, 960}, {0, 0, 1, 1}),
                          SpriteCommand({100, 100, 100, 100}, "Star"),
                          TextCommand({10, 800, 100, 40}, "1.0k")};
    EXPECT_FALSE(DrawListDamage::Between(before, before, 540, 960)) << "equal lists";

    DrawList turned = before;
    // The square's centre is (150, 150) and its half diagonal 50 x 1.414 = 70.7, so the turned
    // shape is about 141.4 wide. The limit of 160 below leaves room for a small margin.
    turned[1].rotationDegrees = 45.0f;
    const auto damage = DrawListDamage::Between(before, turned, 540, 960);
    ASSERT_TRUE(damage);
    // The turned square reaches out to its half diagonal around its centre.
    EXPECT_TRUE(Covers(*damage, {150 - 70.8f, 150 - 70.8f, 141.6f, 141.6f}));
    EXPECT_LT(damage->width, 160.0f);
    EXPECT_GT(damage->y + damage->height, 0.0f);
    EXPECT_LT(damage->y + damage->height, 800.0f) << "the text below did not change";

    DrawList counted = before;
    // The command's rectangle stays the same; the changed text alone must count as damage.
    counted[2].runs[0].text = "1.1k";
    const auto text = DrawListDamage::Between(before, counted, 540, 960);
    ASSERT_TRUE(text);
    // A line of text may run past its rect on either side.
    EXPECT_TRUE(Covers(*text, {0, 800, 540, 40}));
}

TEST(DrawListDamageTest, ChangesOfStructureDamageTheWholeScreen) {
    const DrawList before{RectCommand({0, 0, 10, 10}, {1, 1, 1, 1}), ClipCommand({0, 0, 50, 50}),
                          PopClipCommand()};
    // An added command, a moved clip and another kind of command at the same place each count as
    // structure, even where the rectangles involved are small.
    DrawList longer = before;
    longer.push_back(RectCommand({5, 5, 1, 1}, {1, 0, 0, 1}));
    DrawList movedClip = before;
    movedClip[1].rect.x = 20;
    DrawList otherKind = before;
    otherKind[0].kind = DrawCommand::Kind::Sprite;
    for (const DrawList* after : {&longer, &movedClip, &otherKind}) {
        const auto damage = DrawListDamage::Between(before, *after, 540, 960);
        ASSERT_TRUE(damage);
        EXPECT_TRUE(Covers(*damage, {0, 0, 540, 960}));
    }
}

}  // namespace
}  // namespace engine::test
