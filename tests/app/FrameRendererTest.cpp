/*
 * Checks that DrawIfChanged draws only when the picture may differ from the last one. One renderer
 * goes through the whole test, so each expectation rests on the calls before it and their order
 * matters.
 */
#include <gtest/gtest.h>

#include "app/FrameRenderer.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/gl/OffscreenTarget.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class FrameRendererTest : public UiFixture {};

TEST_F(FrameRendererTest, TheWindowDrawsOnlyFramesThatChange) {
    // The renderer draws with the current GL context into the bound target, so both are set up
    // first.
    ASSERT_TRUE(OffscreenContext::MakeCurrent());
    OffscreenTarget target(540, 960);
    target.Bind();
    armory::FrameRenderer renderer;
    SceneObject& canvas = AddCanvas("Canvas");
    Image& image = AddGraphic<Image>(canvas, "Image", {0, 0}, {100, 100});
    EXPECT_TRUE(renderer.DrawIfChanged(540, 960, 540, 960)) << "the first frame";
    EXPECT_FALSE(renderer.DrawIfChanged(540, 960, 540, 960)) << "nothing moved";
    image.SetColor({1, 0, 0, 1});
    EXPECT_TRUE(renderer.DrawIfChanged(540, 960, 540, 960)) << "a colour changed";
    EXPECT_FALSE(renderer.DrawIfChanged(540, 960, 540, 960));
    EXPECT_TRUE(renderer.DrawIfChanged(720, 1280, 720, 1280)) << "a new size";
    renderer.Invalidate();
    EXPECT_TRUE(renderer.DrawIfChanged(720, 1280, 720, 1280)) << "the window lost its picture";
    // A 3D view is drawn every frame.
    SceneObject::Create("Camera").AddComponent<Camera>();
    EXPECT_TRUE(renderer.DrawIfChanged(720, 1280, 720, 1280));
    // The first call after adding the camera could be true just because the scene changed; this
    // second one, with nothing changed, proves the rule.
    EXPECT_TRUE(renderer.DrawIfChanged(720, 1280, 720, 1280));
}

}  // namespace
}  // namespace engine::test
