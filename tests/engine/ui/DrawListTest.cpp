/*
 * Checks the flat list of draw commands that the UI renderer builds from canvases, graphics, masks
 * and groups. The fixture class sets up one scene with both visible and skipped elements, and each
 * test builds a list from it and reads commands by index, so adding an element to the scene shifts
 * the expected indexes. Canvas units become half as many pixels here, and rects in the list have
 * their origin at the top left. The later tests write over lists that already hold commands.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/UiRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using Kind = DrawCommand::Kind;

// Every field a backend reads, so that two lists compare in full.
std::string Describe(const DrawCommand& c) {
    std::ostringstream out;
    out << static_cast<int>(c.kind) << " [" << c.rect.x << "," << c.rect.y << "," << c.rect.width << ","
        << c.rect.height << "] (" << c.color.r << "," << c.color.g << "," << c.color.b << "," << c.color.a
        << ") '" << c.sprite << "' rot " << c.rotationDegrees << " flip " << c.flipX << " aspect "
        << c.preserveAspect << " fill " << static_cast<int>(c.fillMethod) << "/" << c.fillAmount << "/"
        << c.fillFromEnd << "/" << c.fillStartDegrees << " text";
    for (const TextRun& run : c.runs)
        out << " '" << run.text << "'(" << run.color.r << "," << run.color.a << ")";
    out << " wrap " << c.wrap << " size " << c.fontSize << " bold " << c.bold << " align "
        << static_cast<int>(c.align) << static_cast<int>(c.verticalAlign) << " outline " << c.outlineWidth
        << " " << c.outlineColor.a << " tris " << c.vertices.size() << c.vertexColors.size();
    return out.str();
}

// Comparing lists as lines of text lets a failed EXPECT_EQ print the commands that differ, in
// readable form.
std::vector<std::string> Describe(const DrawList& list) {
    std::vector<std::string> lines;
    for (const DrawCommand& c : list) lines.push_back(Describe(c));
    return lines;
}

void ExpectRect(const ScreenRect& rect, ScreenRect expected) {
    EXPECT_NEAR(rect.x, expected.x, 1e-3f);
    EXPECT_NEAR(rect.y, expected.y, 1e-3f);
    EXPECT_NEAR(rect.width, expected.width, 1e-3f);
    EXPECT_NEAR(rect.height, expected.height, 1e-3f);
}

class DrawListTest : public UiFixture {
protected:
    DrawListTest() {
        // Created before Main but with the higher sort order, so the toast can come last in the
        // list only if canvases are sorted and not taken as created.
        SceneObject& top = AddCanvas("Top", 1);
        SceneObject& main = AddCanvas("Main", 0);
        AddGraphic<Image>(top, "Toast", {0, 0}, {100, 100}).SetSprite("Sprites/UI/toast");

        Image& background = AddGraphic<Image>(main, "Bg", {0, 0}, {0, 0});
        background.SetSprite("Sprites/UI/bg_home");
        // Anchors on opposite corners with a zero size stretch the background over the whole
        // canvas.
        background.GetComponent<RectTransform>()->SetAnchorMin({0, 0});
        background.GetComponent<RectTransform>()->SetAnchorMax({1, 1});

        m_Viewport = &AddGraphic<Image>(main, "Viewport", {0, 0}, {400, 200}).GetSceneObject();
        m_Viewport->GetComponent<Image>()->SetColor(Color{0.2f, 0.2f, 0.2f, 1.0f});
        m_Viewport->AddComponent<Mask>();
        AddGraphic<Image>(*m_Viewport, "Cell", {0, 0}, {100, 100}).SetSprite("Sprites/UI/cell");
        // Spans 450 to 550 units from the middle while the viewport ends at 200, so it lies wholly
        // outside the clip and must produce no command.
        AddGraphic<Image>(*m_Viewport, "ScrolledAway", {500, 0}, {100, 100});

        SceneObject& hud = AddElement(main, "Hud", {0, 0}, {1080, 1920});
        // The group halves the alpha of what is below it. The Hud object has no graphic and adds
        // no command of its own.
        hud.AddComponent<CanvasGroup>().SetAlpha(0.5f);
        Text& label = AddGraphic<Text>(hud, "Label", {0, 400}, {600, 100});
        label.SetText("Hi <color=red>5</color>");
        label.SetColor(Color{1, 1, 1, 0.8f});

        Image& ring = AddGraphic<Image>(main, "Ring", {0, -400}, {200, 200});
        ring.SetFillMethod(FillMethod::Radial360);
        ring.SetFillOrigin(2);  // top
        ring.SetFillClockwise(false);
        ring.SetFillAmount(0.25f);
        ring.GetNode().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 30.0f));

        // This element and the faded group below must both be missing from the list: one is
        // inactive, the other has its content multiplied by alpha 0.
        AddGraphic<Image>(main, "Off", {0, 0}, {50, 50}).GetSceneObject().SetActive(false);
        SceneObject& faded = AddElement(main, "Faded", {0, 0}, {50, 50});
        faded.AddComponent<CanvasGroup>().SetAlpha(0.0f);
        AddGraphic<Image>(faded, "InFaded", {0, 0}, {50, 50});
        Step();
    }

    static std::vector<Kind> Kinds(const DrawList& list) {
        std::vector<Kind> kinds;
        for (const DrawCommand& c : list) kinds.push_back(c.kind);
        return kinds;
    }

    SceneObject* m_Viewport = nullptr;
};

TEST_F(DrawListTest, CanvasesInSortOrderTreesDepthFirstWithClips) {
    DrawList list;
    UiRenderer::BuildDrawList(list);
    // Graphics with a sprite give Sprite and those without give Rect. The mask puts its clip after
    // the viewport's own rect, so the viewport itself is drawn unclipped, and closes it after the
    // children. ASSERT stops the test here, before a shorter list could be indexed out of range.
    ASSERT_EQ(Kinds(list), (std::vector<Kind>{Kind::Sprite, Kind::Rect, Kind::PushClip, Kind::Sprite,
                                              Kind::PopClip, Kind::Text, Kind::Rect, Kind::Sprite}));
    EXPECT_EQ(list[0].sprite, "Sprites/UI/bg_home");
    ExpectRect(list[0].rect, {0, 0, 540, 960});
    // The viewport is 200x100 px in the middle; the draw list counts y from the top.
    ExpectRect(list[1].rect, {170, 430, 200, 100});
    ExpectRect(list[2].rect, {170, 430, 200, 100});
    EXPECT_EQ(list[3].sprite, "Sprites/UI/cell");
    // The cell is 100 units, 50 px, around the window's middle (270, 480), hence the corner at 270
    // - 25 and 480 - 25.
    ExpectRect(list[3].rect, {245, 455, 50, 50});
    EXPECT_EQ(list[7].sprite, "Sprites/UI/toast");
}

TEST_F(DrawListTest, ColoursCarryGroupAlphaAndTextSizesScale) {
    DrawList list;
    UiRenderer::BuildDrawList(list);
    ASSERT_EQ(list.size(), 8u);
    const DrawCommand& label = list[5];
    ASSERT_EQ(label.runs.size(), 2u);
    EXPECT_EQ(label.runs[0].text, "Hi ");
    // The label's own alpha 0.8 times the group's 0.5. The run coloured by the tag carries the
    // same alpha: the tag replaces the colour, not the transparency.
    EXPECT_FLOAT_EQ(label.runs[0].color.a, 0.4f);
    EXPECT_EQ(label.runs[1].text, "5");
    EXPECT_EQ(label.runs[1].color.g, 0.0f);
    EXPECT_FLOAT_EQ(label.runs[1].color.a, 0.4f);
    EXPECT_FLOAT_EQ(label.fontSize, 20.0f);  // 40 units at half a pixel each

    const DrawCommand& ring = list[6];
    EXPECT_EQ(ring.fillMethod, FillMethod::Radial360);
    // Origin 2 is the top, where the angle counts from, so it becomes 0 degrees; the anticlockwise
    // fill shows up as filling from the end.
    EXPECT_EQ(ring.fillStartDegrees, 0.0f);
    EXPECT_TRUE(ring.fillFromEnd);
    EXPECT_FLOAT_EQ(ring.fillAmount, 0.25f);
    EXPECT_NEAR(ring.rotationDegrees, -30.0f, 1e-3f) << "anticlockwise turn, clockwise degrees on screen";
    // The ring's centre is 400 units, 200 px, below the middle, at y = 680 from the top. The rect
    // is the unrotated 100 px square around it; the turn travels separately in rotationDegrees.
    ExpectRect(ring.rect, {220, 630, 100, 100});
}

TEST_F(DrawListTest, RebuildingOverAnOldListMatchesAFreshOne) {
    DrawList reused;
    UiRenderer::BuildDrawList(reused);
    // Commands move to other kinds and places: nothing of the old ones may stay behind.
    m_Viewport->SetActive(false);
    // Drops from 8 commands to 4, so the tail has to go, and index 1 turns from the viewport's
    // Rect into the label's Text. No frame is run in between: the builder reads the active state
    // directly.
    UiRenderer::BuildDrawList(reused);
    DrawList fresh;
    UiRenderer::BuildDrawList(fresh);
    EXPECT_EQ(Describe(reused), Describe(fresh));
    EXPECT_EQ(Kinds(fresh), (std::vector<Kind>{Kind::Sprite, Kind::Text, Kind::Rect, Kind::Sprite}));

    m_Viewport->SetActive(true);
    // Grows the list again, and index 1 goes from Text back to Rect; text runs left over from the
    // label would show in its description.
    UiRenderer::BuildDrawList(reused);
    fresh.clear();
    UiRenderer::BuildDrawList(fresh);
    EXPECT_EQ(Describe(reused), Describe(fresh));
}

TEST_F(DrawListTest, WriterAppendsAfterWhatIsThere) {
    DrawList list(2);
    list[0].kind = Kind::Triangles;
    // Starts writing at index 1: the first command is kept, the second is overwritten, and the
    // scene's 8 commands make 9 in all.
    DrawListWriter writer(list, 1);
    UiRenderer::Build(writer);
    writer.Finish();
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[0].kind, Kind::Triangles);
    EXPECT_EQ(list[1].sprite, "Sprites/UI/bg_home");
}

}  // namespace
}  // namespace engine::test
