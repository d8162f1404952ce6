/*
 * Builds a whole view from a JSON template and follows its fields into the components, the draw
 * list and the click path. The test parses the text, instantiates it, steps a frame and reads the
 * draw commands in order. Values that leave no trace in the draw list are read from the component,
 * and at the end the button is tapped and disabled.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TemplateParser.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocator.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// The checks below depend on these values. Enums are stored as numbers: fill method 1 reads back
// as Horizontal, alignment 0 as Left and vertical alignment 2 as Bottom. The button's target
// graphic is written as a path from the view's root.
constexpr const char* kView = R"({"name": "RewardView", "layer": 5, "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "m_SortOrder": 3},
    {"type": "CanvasScaler", "m_ReferenceResolution": [1080, 1920], "m_MatchWidthOrHeight": 1},
    {"type": "CanvasGroup", "m_Alpha": 0.5, "m_Interactable": true, "m_BlocksRaycasts": true}],
  "children": [
    {"name": "Bar", "components": [
        {"type": "RectTransform", "m_AnchorMin": [0, 1], "m_AnchorMax": [1, 1], "m_Pivot": [0.5, 1],
         "m_SizeDelta": [0, 100]},
        {"type": "Image", "m_Color": "#FF000080", "m_RaycastTarget": false, "m_FillMethod": 1,
         "m_FillAmount": 0.75, "m_FillOrigin": 1, "m_PreserveAspect": true},
        {"type": "Mask", "m_ShowMaskGraphic": false}]},
    {"name": "txtGold", "components": [
        {"type": "RectTransform", "m_SizeDelta": [600, 80]},
        {"type": "Text", "m_Text": "+<color=#04E9F5>50</color>", "m_FontSize": 60, "m_Bold": true,
         "m_Alignment": 0, "m_VerticalAlignment": 2, "m_Wrap": false, "m_OutlineColor": "#000000",
         "m_OutlineWidth": 4}]},
    {"name": "btnOk", "components": [
        {"type": "RectTransform", "m_AnchoredPosition": [0, -400], "m_SizeDelta": [300, 120]},
        {"type": "Button", "m_TargetGraphic": "btnOk/Frame", "m_DisabledColor": "#202020"}],
     "children": [{"name": "Frame", "components": [
        {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1]},
        {"type": "Image", "m_Sprite": "Sprites/UI/btn_green"}]}]}]})";

class UiTemplateTest : public UiFixture {};

TEST_F(UiTemplateTest, ViewsBuiltFromTemplatesDrawAndClick) {
    auto view = TemplateParser::ParseTemplate(kView, "RewardView");
    ASSERT_TRUE(view.Ok()) << view.Error();
    SceneObject& root = Instantiate(view.Value());
    Button& button = *root.FindChild("btnOk")->GetComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    Step();

    DrawList list;
    // The expected order follows the children: push and pop of the Bar's clip, the gold text, then
    // the button's frame. The size is asserted because the list is indexed without further checks.
    UiRenderer::BuildDrawList(list);
    // The bar's own graphic is hidden by its mask; the clip still comes.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].kind, DrawCommand::Kind::PushClip);
    // Across the top of the window, 100 units (50 px) high.
    EXPECT_FLOAT_EQ(list[0].rect.y, 0.0f);
    // Anchors from 0 to 1 with no extra width stretch the bar across the canvas: 1080 units * 0.5
    // = 540 px.
    EXPECT_FLOAT_EQ(list[0].rect.width, 540.0f);
    EXPECT_FLOAT_EQ(list[0].rect.height, 50.0f);
    // The clip closes at once because the Bar has no children to draw inside it.
    EXPECT_EQ(list[1].kind, DrawCommand::Kind::PopClip);

    const DrawCommand& gold = list[2];
    ASSERT_EQ(gold.runs.size(), 2u);
    EXPECT_EQ(gold.runs[1].text, "50");
    // The draw list is in pixels, so the font size 60 becomes 60 * 0.5 = 30 and the outline 4 *
    // 0.5 = 2.
    EXPECT_FLOAT_EQ(gold.fontSize, 30.0f);
    EXPECT_FLOAT_EQ(gold.outlineWidth, 2.0f);
    // The outline color has no alpha of its own in the template; the 0.5 comes from the
    // CanvasGroup on the root.
    EXPECT_FLOAT_EQ(gold.outlineColor.a, 0.5f);
    EXPECT_TRUE(gold.bold);
    EXPECT_FALSE(gold.wrap);
    EXPECT_EQ(gold.align, TextAlign::Left);
    EXPECT_EQ(gold.verticalAlign, TextVerticalAlign::Bottom);

    EXPECT_EQ(list[3].sprite, "Sprites/UI/btn_green");
    EXPECT_FLOAT_EQ(list[3].color.a, 0.5f);

    // The Bar's graphic is not drawn, so these fields can only be checked on the component.
    const Image& bar = *root.FindChild("Bar")->GetComponent<Image>();
    EXPECT_FALSE(bar.RaycastTarget());
    EXPECT_EQ(bar.FillMethod(), FillMethod::Horizontal);
    EXPECT_EQ(bar.FillOrigin(), 1);
    EXPECT_TRUE(bar.PreserveAspect());

    // btnOk has no graphic of its own. The tap hits the child Frame, and the click has to reach
    // the Button on its parent.
    Tap(*UiLocator::ScreenCentre(button.GetSceneObject()));
    EXPECT_EQ(clicks, 1) << "the button hears the hit on its frame";
    button.SetInteractable(false);
    // Read without a step in between, so the disabled color has to reach the target graphic inside
    // SetInteractable.
    EXPECT_EQ(root.FindChild("btnOk/Frame")->GetComponent<Image>()->Tint(), Color::FromHex(0x202020));
}

}  // namespace
}  // namespace engine::test
