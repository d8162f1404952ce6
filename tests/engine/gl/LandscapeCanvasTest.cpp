#include <gtest/gtest.h>

#include "engine/render/UiRenderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/gl/SoftwareTarget.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A portrait layout in a landscape window fits the height; the window's sides beyond the
// layout show nothing of the canvas, not even what is parked there or stretched to the edges.
class LandscapeCanvasTest : public UiFixture {
protected:
    LandscapeCanvasTest() { Screen::SetSize(960, 700); }
};

TEST_F(LandscapeCanvasTest, NothingOfTheCanvasShowsBesideTheLayout) {
    SceneObject& canvas = AddCanvas("Canvas");
    canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1.0f);
    Image& background = AddGraphic<Image>(canvas, "Background", {0, 0}, {0, 0});
    auto* stretch = background.GetComponent<RectTransform>();
    stretch->SetAnchorMin({0, 0});
    stretch->SetAnchorMax({1, 1});
    background.SetColor({1, 0, 0, 1});
    // Parked to the left of the layout, inside the window.
    AddGraphic<Image>(canvas, "Parked", {-1000, -700}, {200, 200}).SetColor({0, 1, 0, 1});

    const std::optional<UiRect> area = canvas.GetComponent<Canvas>()->LayoutArea();
    ASSERT_TRUE(area);
    // 1080 reference units at 700 / 1920 pixels each, in the middle of 960.
    EXPECT_NEAR(area->Width(), 394.0f, 1.0f);
    EXPECT_NEAR(area->Center().x, 480.0f, 1.0f);

    DrawList list;
    UiRenderer::BuildDrawList(list);
    SoftwareTarget target(960, 700);
    const TestPicture& picture = target.Draw(list);
    EXPECT_TRUE(picture.At(480, 350).Near({255, 0, 0, 255}));
    for (const int x : {20, 150, 270, 700, 940})
        EXPECT_TRUE(picture.At(x, 650).Near(SoftwareTarget::kBackgroundRgba)) << x;
    EXPECT_EQ(picture.Find([](const Rgba& c) { return c.Near({0, 255, 0, 255}); }).count, 0);

    // A portrait window is all layout.
    Screen::SetSize(540, 960);
    EXPECT_FALSE(canvas.GetComponent<Canvas>()->LayoutArea());
}

}  // namespace
}  // namespace engine::test
