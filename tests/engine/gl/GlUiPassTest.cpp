/*
 * Draws short lists of UI commands into an offscreen target and inspects the pixels. Commands run
 * in list order: a later shape covers or blends with an earlier one, and a clip holds until its
 * pop. Most tests use the fixture's 200 by 200 target and its sprite folder, where one unit in a
 * command is one pixel. The high-density and damage tests build their own targets, because they
 * need a larger output or control over what the previous frame left behind.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "tests/engine/gl/SoftwareTarget.h"
#include "tests/engine/sdl/SpriteFolder.h"

namespace engine::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};
// The target's background colour, so a match with it means nothing was drawn there.
constexpr Rgba kBlack = SoftwareTarget::kBackgroundRgba;

class GlUiPassTest : public ::testing::Test {
protected:
    SpriteFolder m_Sprites;
    SoftwareTarget m_Target{200, 200};
};

TEST_F(GlUiPassTest, RectsBlendOverWhatIsBelow) {
    // White covers x 0 to 100 and half-transparent red 50 to 150. Over white, red stays 255 while
    // green and blue drop to 128; over the background the same red gives 128, 0, 0. The result's
    // alpha stays 255.
    const DrawList list{RectCommand({0, 0, 100, 100}, {1, 1, 1, 1}),
                        RectCommand({50, 0, 100, 100}, {1, 0, 0, 0.5f})};
    const TestPicture& picture = m_Target.Draw(list);
    EXPECT_TRUE(picture.At(25, 50).Near(kWhite));
    EXPECT_TRUE(picture.At(75, 50).Near({255, 128, 128, 255})) << picture.At(75, 50);
    EXPECT_TRUE(picture.At(125, 50).Near({128, 0, 0, 255})) << picture.At(125, 50);
    EXPECT_TRUE(picture.At(175, 150).Near(kBlack));
}

TEST_F(GlUiPassTest, NestedClipsIntersectAndPopBack) {
    const DrawCommand fillAll = RectCommand({0, 0, 200, 200}, {0, 1, 0, 1});
    // The two clips cover 0 to 100 and 50 to 150 on both axes, so they share 50 to 100 and the
    // full-size fill leaves 50 * 50 green pixels. The red square follows one pop and the blue one
    // follows both, to show each level being restored.
    const DrawList list{ClipCommand({0, 0, 100, 100}),
                        ClipCommand({50, 50, 100, 100}),
                        fillAll,
                        PopClipCommand(),
                        RectCommand({0, 0, 20, 20}, {1, 0, 0, 1}),
                        PopClipCommand(),
                        RectCommand({180, 180, 20, 20}, {0, 0, 1, 1})};
    const TestPicture& picture = m_Target.Draw(list);
    EXPECT_EQ(picture.Find([](const Rgba& c) { return c.Near(kGreen); }).count, 50 * 50);
    EXPECT_TRUE(picture.At(75, 75).Near(kGreen));
    EXPECT_TRUE(picture.At(120, 75).Near(kBlack));  // inside the inner clip only
    EXPECT_TRUE(picture.At(10, 10).Near(kRed));     // the outer clip again
    EXPECT_TRUE(picture.At(190, 190).Near(kBlue));  // no clip at all
}

TEST_F(GlUiPassTest, DisjointClipsDrawNothingAndOpenClipsEndWithTheFrame) {
    const DrawCommand fillAll = RectCommand({0, 0, 200, 200}, {0, 1, 0, 1});
    // An unmatched pop is ignored; the clip left open must not reach the next frame.
    const DrawList first{PopClipCommand(), ClipCommand({0, 0, 50, 50}), ClipCommand({100, 100, 50, 50}),
                         fillAll, PopClipCommand()};
    // The two clips have no area in common, and that must mean draw nothing rather than no clip.
    // One of them is still open at the end of the list, so the full green count of the next frame
    // shows that it was dropped.
    EXPECT_EQ(m_Target.Draw(first).Ink(kBlack).count, 0);
    const DrawList second{fillAll};
    EXPECT_EQ(m_Target.Draw(second).Find([](const Rgba& c) { return c.Near(kGreen); }).count, 200 * 200);
}

TEST_F(GlUiPassTest, SpritesAreTintedTurnedAndMirrored) {
    m_Sprites.WriteSvg("Sprites/Split", SpriteFolder::RedLeftBlueRight());
    m_Sprites.WriteSvg("Sprites/White", SpriteFolder::Solid(10, 10, "#ffffff"));
    // The left and right colours are those expected at the middle of each half of the rect.
    struct Case {
        const char* name;
        DrawCommand command;
        Rgba left, right;
    };
    DrawCommand turned = SpriteCommand({0, 0, 200, 200}, "Sprites/Split");
    // The turn is about the centre of the rect, so the sprite still fills it with its halves
    // exchanged, just as mirroring does.
    turned.rotationDegrees = 180.0f;
    DrawCommand mirrored = SpriteCommand({0, 0, 200, 200}, "Sprites/Split");
    mirrored.flipX = true;
    DrawCommand quarter = SpriteCommand({0, 0, 200, 200}, "Sprites/Split");
    quarter.rotationDegrees = 90.0f;  // clockwise: the left half goes to the top
    const Case cases[] = {
        {"plain", SpriteCommand({0, 0, 200, 200}, "Sprites/Split"), kRed, kBlue},
        {"tinted", SpriteCommand({0, 0, 200, 200}, "Sprites/White", {0, 1, 0, 1}), kGreen, kGreen},
        {"half transparent",
         SpriteCommand({0, 0, 200, 200}, "Sprites/White", {1, 1, 1, 0.5f}),
         {128, 128, 128, 255},
         {128, 128, 128, 255}},
        {"turned", turned, kBlue, kRed},
        {"mirrored", mirrored, kBlue, kRed},
    };
    for (const Case& c : cases) {
        const TestPicture& picture = m_Target.Draw({c.command});
        EXPECT_TRUE(picture.At(50, 100).Near(c.left, 4)) << c.name << ": " << picture.At(50, 100);
        EXPECT_TRUE(picture.At(150, 100).Near(c.right, 4)) << c.name << ": " << picture.At(150, 100);
    }
    // Drawn outside the table because a quarter turn puts the halves above and below each other,
    // so other points have to be sampled.
    const TestPicture& picture = m_Target.Draw({quarter});
    EXPECT_TRUE(picture.At(100, 50).Near(kRed)) << picture.At(100, 50);
    EXPECT_TRUE(picture.At(100, 150).Near(kBlue)) << picture.At(100, 150);
}

TEST_F(GlUiPassTest, KeptProportionsFitTheImageInsideTheRect) {
    // A 2:1 image in a square of 200 shrinks to 200 by 100 and is centred, leaving 50 rows free
    // above and below. The box edges are inclusive, hence 199 and 149.
    m_Sprites.WriteSvg("Sprites/Wide", SpriteFolder::Solid(200, 100, "#ff0000"));
    DrawCommand sprite = SpriteCommand({0, 0, 200, 200}, "Sprites/Wide");
    sprite.preserveAspect = true;
    const PixelBox box = m_Target.Draw({sprite}).Ink(kBlack);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 199);
    EXPECT_NEAR(box.top, 50, 1);
    EXPECT_NEAR(box.bottom, 149, 1);
}

TEST_F(GlUiPassTest, PngSpritesLoadToo) {
    // The sprite is requested without an extension, just like the SVG ones, so the loader has to
    // find either kind by the same name.
    m_Sprites.WritePng("Sprites/UI/Coin", 8, 8, 0xFF00FF00);
    EXPECT_TRUE(m_Target.Draw({SpriteCommand({0, 0, 100, 100}, "Sprites/UI/Coin")}).At(50, 50).Near(kGreen));
}

TEST_F(GlUiPassTest, MissingSpriteIsMagentaAndLoggedOnce) {
    // The log's memory is shared by the whole process; lines from earlier tests would distort the
    // count.
    Log::ClearMemory();
    // The blue tint must not show: the placeholder stays pure magenta.
    const DrawList list{SpriteCommand({10, 10, 30, 30}, "Sprites/Nowhere", {0, 0, 1, 1})};
    // The first of two draws; a single log line after both shows that the failed lookup is
    // remembered.
    m_Target.Draw(list);
    const TestPicture& picture = m_Target.Draw(list);
    EXPECT_EQ(picture.At(25, 25), kMagenta);
    EXPECT_EQ(picture.At(45, 25), kBlack);
    int lines = 0;
    for (const std::string& line : Log::Recent(100))
        lines += line.find("Sprites/Nowhere") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// One partial fill, judged by a point inside the filled part and a point outside it on a 200 by
// 200 rect.
struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    // Reverses the direction: right to left, top down or counter-clockwise.
    bool fromEnd;
    // Used by the radial fill: degrees clockwise from the top, so 90 begins at three o'clock.
    float startDegrees;
    int filledX, filledY;  // a point that shows the image
    int emptyX, emptyY;    // a point that does not
    // Makes the test framework print the case's name instead of the raw bytes of the struct.
    friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }
};

class GlUiPassFillTest : public GlUiPassTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(GlUiPassFillTest, ShowsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    m_Sprites.WriteSvg("Sprites/Bar", SpriteFolder::Solid(40, 40, "#ffffff"));
    // The same fill on a sprite and on a plain rect.
    DrawCommand sprite = SpriteCommand({0, 0, 200, 200}, "Sprites/Bar", {0, 1, 0, 1});
    DrawCommand rect = RectCommand({0, 0, 200, 200}, {0, 1, 0, 1});
    // Both commands cover the whole target, so the share of changed pixels is the filled share. An
    // amount of 0.3 means 12000 of 40000 pixels, give or take 800.
    for (DrawCommand* command : {&sprite, &rect}) {
        command->fillMethod = c.method;
        command->fillAmount = c.amount;
        command->fillFromEnd = c.fromEnd;
        command->fillStartDegrees = c.startDegrees;
        const TestPicture& picture = m_Target.Draw({*command});
        EXPECT_TRUE(picture.At(c.filledX, c.filledY).Near(kGreen)) << picture.At(c.filledX, c.filledY);
        EXPECT_TRUE(picture.At(c.emptyX, c.emptyY).Near(kBlack)) << picture.At(c.emptyX, c.emptyY);
        // The filled share of the rect matches the amount.
        EXPECT_NEAR(picture.Ink(kBlack).count / (200.0 * 200.0), c.amount, 0.02);
    }
}

// A horizontal 0.3 covers x 0 to 60, or 140 to 200 from the end. The radial cases turn about (100,
// 100): 0.8 covers 288 degrees, so (20, 150), at about 238 degrees, is filled and (40, 10), at
// about 326, is not.
INSTANTIATE_TEST_SUITE_P(
    GlFill, GlUiPassFillTest,
    ::testing::Values(FillCase{"LeftToRight", FillMethod::Horizontal, 0.3f, false, 0, 30, 100, 90, 100},
                      FillCase{"RightToLeft", FillMethod::Horizontal, 0.3f, true, 0, 170, 100, 110, 100},
                      FillCase{"BottomUp", FillMethod::Vertical, 0.4f, false, 0, 100, 150, 100, 90},
                      FillCase{"TopDown", FillMethod::Vertical, 0.4f, true, 0, 100, 50, 100, 110},
                      FillCase{"Clockwise", FillMethod::Radial360, 0.25f, false, 0, 150, 50, 50, 50},
                      FillCase{"CounterClockwise", FillMethod::Radial360, 0.25f, true, 0, 50, 50, 150, 50},
                      FillCase{"FromThreeOClock", FillMethod::Radial360, 0.25f, false, 90, 150, 150, 150, 50},
                      FillCase{"MostOfTheWay", FillMethod::Radial360, 0.8f, false, 0, 20, 150, 40, 10}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(GlUiPassTest, NothingShowsAtAnEmptyFill) {
    DrawCommand rect = RectCommand({0, 0, 200, 200}, {0, 1, 0, 1});
    rect.fillMethod = FillMethod::Radial360;
    // The start and end angles coincide here, and that must give no pixels rather than a full
    // circle or a thin line.
    rect.fillAmount = 0.0f;
    EXPECT_EQ(m_Target.Draw({rect}).Ink(kBlack).count, 0);
}

TEST_F(GlUiPassTest, TrianglesTakeTheirVertexColours) {
    DrawCommand triangles;
    triangles.kind = DrawCommand::Kind::Triangles;
    // Set to a colour that none of the vertices use, so it would be noticed if it leaked into the
    // first picture.
    triangles.color = {0, 0, 1, 1};
    // Each three points make one triangle. The first fills the top left corner up to x + y = 100
    // and the second the bottom right from x + y = 300, so the centre, at 200, lies in neither.
    triangles.vertices = {{0, 0}, {100, 0}, {0, 100}, {200, 200}, {100, 200}, {200, 100}};
    triangles.vertexColors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1},
                              {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
    const TestPicture& coloured = m_Target.Draw({triangles});
    EXPECT_TRUE(coloured.At(20, 20).Near(kRed));
    EXPECT_TRUE(coloured.At(180, 180).Near(kGreen));
    EXPECT_TRUE(coloured.At(100, 100).Near(kBlack));
    // Without colours per vertex the command's colour is used.
    triangles.vertexColors.clear();
    EXPECT_TRUE(m_Target.Draw({triangles}).At(20, 20).Near(kBlue));
}

TEST(GlUiPassHiDpiTest, WindowPixelsAreScaledToTheOutput) {
    // The output is 400 pixels wide for a window of 200, so each window unit becomes two pixels.
    // The red square grows from 20 to 40 a side.
    SoftwareTarget target(400, 400);
    const DrawList list{RectCommand({10, 10, 20, 20}, {1, 0, 0, 1}), ClipCommand({100, 100, 50, 50}),
                        RectCommand({0, 0, 200, 200}, {0, 1, 0, 1}), PopClipCommand()};
    const TestPicture& picture = target.Draw(list, 200, 200);
    EXPECT_EQ(picture.Find([](const Rgba& c) { return c.Near(kRed); }).count, 40 * 40);
    // The green area is bounded by the clip alone, so its box shows that clips are scaled as well:
    // 100 becomes 200, and a side of 50 becomes 100.
    const PixelBox green = picture.Find([](const Rgba& c) { return c.Near(kGreen); });
    EXPECT_EQ(green.left, 200);
    EXPECT_EQ(green.top, 200);
    EXPECT_EQ(green.Width(), 100);
    EXPECT_EQ(green.Height(), 100);
}

TEST(GlUiPassHiDpiTest, TextIsRenderedAtTheOutputsPixelSize) {
    SoftwareTarget target(400, 400);
    const DrawList list{TextCommand({0, 0, 200, 100}, "Hi", {1, 1, 1, 1}, 20.0f)};
    // The same list at one pixel per unit gives the height to compare with.
    const int normal = SoftwareTarget(200, 200).Draw(list).Ink(kBlack).Height();
    const int sharp = target.Draw(list, 200, 200).Ink(kBlack).Height();
    // Guards the comparison below, which two empty pictures would also pass.
    EXPECT_GT(normal, 10);
    EXPECT_NEAR(sharp, 2 * normal, 2);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST(GlUiPassDamageTest, OnlyTheDamagedPartIsDrawnAgain) {
    SoftwareTarget target(200, 200);
    // Fills the whole target first, so that pixels kept from this frame can be recognised by their
    // red.
    target.Draw({RectCommand({0, 0, 200, 200}, {1, 0, 0, 1})});
    // The next frame is all green, but only its left half is drawn; the clips of the list itself
    // cannot reach beyond the damage either.
    const DrawList green{ClipCommand({0, 0, 200, 200}), PopClipCommand(), PopClipCommand(),
                         RectCommand({0, 0, 200, 200}, {0, 1, 0, 1})};
    // The damage covers the left half. The right half must keep the earlier red, so the target may
    // not be cleared beyond the damage, and the surplus pop in the list must not lift that limit.
    const TestPicture& picture = target.Draw(WorldDrawList(), green, 0, 0, ScreenRect{0, 0, 100, 200});
    EXPECT_TRUE(picture.At(50, 100).Near({0, 255, 0, 255})) << picture.At(50, 100);
    EXPECT_TRUE(picture.At(150, 100).Near({255, 0, 0, 255})) << picture.At(150, 100);
}

}  // namespace
}  // namespace engine::test
