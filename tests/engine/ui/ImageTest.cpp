/*
 * Checks how an image's fill settings turn into the start angle and direction stored in its draw
 * command, by drawing straight into a writer with a hand-made frame, without canvas or layout.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawListWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectFrame.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// The first three fields are set on the image, the last two are expected in the command. For
// straight fills the origin decides m_FromEnd; for radial ones the origin gives the angle,
// clockwise from the top, and the turning direction decides m_FromEnd.
struct FillCase {
    FillMethod m_Method;
    int m_Origin;
    bool m_Clockwise;
    bool m_FromEnd;
    float m_StartDegrees;
};

class ImageFillTest : public UiFixture {};

TEST_F(ImageFillTest, OriginsBecomeTheDirectionTheBackendFills) {
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0, true, false, 0.0f},   // from the left
        {FillMethod::Horizontal, 1, true, true, 0.0f},    // from the right
        {FillMethod::Vertical, 0, true, false, 0.0f},     // from the bottom
        {FillMethod::Vertical, 1, true, true, 0.0f},      // from the top, down
        {FillMethod::Radial360, 0, true, false, 180.0f},  // from six o'clock
        {FillMethod::Radial360, 1, true, false, 90.0f},  {FillMethod::Radial360, 3, false, true, 270.0f},
        {FillMethod::Horizontal, 7, true, true, 0.0f},  // out of range: the last origin
    };
    // One image serves all cases, so every case sets method, origin and direction anew; anything
    // left out would carry over from the case before.
    Image& image = SceneObject::Create("Bar").AddComponent<Image>();
    const RectFrame frame{Affine2(), UiRect{Vector2(0.0f), Vector2(100.0f, 10.0f)}};
    image.SetFillAmount(0.3f);
    for (const FillCase& c : cases) {
        image.SetFillMethod(c.m_Method);
        image.SetFillOrigin(c.m_Origin);
        image.SetFillClockwise(c.m_Clockwise);
        DrawList list;
        DrawListWriter writer(list);
        image.Draw(writer, frame, 1.0f);
        // ASSERT, because the checks below read list[0].
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].fillMethod, c.m_Method);
        EXPECT_EQ(list[0].fillFromEnd, c.m_FromEnd)
            << static_cast<int>(c.m_Method) << " origin " << c.m_Origin;
        EXPECT_EQ(list[0].fillStartDegrees, c.m_StartDegrees) << " origin " << c.m_Origin;
        EXPECT_FLOAT_EQ(list[0].fillAmount, 0.3f);
    }
    image.SetFillAmount(0.0f);
    DrawList empty;
    DrawListWriter writer(empty);
    image.Draw(writer, frame, 1.0f);
    EXPECT_TRUE(empty.empty()) << "nothing filled, nothing drawn";
}

}  // namespace
}  // namespace engine::test
