/*
 * Tests the snapping carousel in two ways: through a real list driven by simulated touches, and
 * through the static skip calculation alone. Build has to run before Fling, because it creates the
 * list and the drag component. The target index is fixed at release while the list is still
 * scrolling, so positions are checked after a long Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/TemplateParser.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiLocator.h"
#include "game/idle/DragComponent.h"
#include "tests/engine/ui/UiFixture.h"

namespace armory {
namespace {

using engine::Vector2;

// A carousel of one item per view, as the gun picker lays it out.
class DragComponentTest : public engine::test::UiFixture {
protected:
    void Build(int count) {
        engine::SceneObject& canvas = AddCanvas("Canvas");
        engine::SceneObject& object =
            AddGraphic<engine::Image>(canvas, "List", {0, 0}, {860, 420}).GetSceneObject();
        m_List = &object.AddComponent<engine::RecyclingList>();
        auto cell = engine::TemplateParser::ParseTemplate(
            R"({"name": "Cell", "components": [{"type": "RectTransform"}]})", "Cell");
        ASSERT_TRUE(cell.Ok()) << cell.Error();
        m_List->SetCellTemplate(std::make_shared<const engine::Template>(std::move(cell.Value())));
        m_List->SetCellSize({860, 420});
        m_List->SetTotalCount(count);
        m_Drag = &object.AddComponent<DragComponent>();
        Step();
        m_Drag->Init(0, count);
        Step();
    }
    // A finger moving `step` pixels a frame for `frames` frames (the drag starts on the first move).
    void Fling(float step, int frames) {
        const Vector2 from = Centre();
        Down(from);
        for (int i = 1; i <= frames; ++i) MoveTo(from + Vector2(step * static_cast<float>(i), 0.0f));
        Up(from + Vector2(step * static_cast<float>(frames), 0.0f));
    }
    Vector2 Centre() const { return engine::UiLocator::ScreenCentre(m_List->GetSceneObject()).value(); }

    engine::RecyclingList* m_List = nullptr;
    DragComponent* m_Drag = nullptr;
};

TEST_F(DragComponentTest, FastFlickTowardsLaterItemsSkipsFourAndStopsAtTheLast) {
    Build(6);
    // 150 px a frame is 9000 px a second.
    Fling(-150.0f, 4);
    EXPECT_EQ(m_Drag->CurrentIndex(), 4);
    // Three seconds at 60 frames a second let the scroll finish. Six items span five gaps, so item
    // 4 rests at 4 / 5 = 0.8.
    Step(180);
    EXPECT_TRUE(m_Drag->Settled());
    EXPECT_FLOAT_EQ(m_List->NormalizedPosition(), 0.8f);
    // A skip of four from item 4 would reach 8 and is clamped to 5.
    Fling(-150.0f, 4);
    EXPECT_EQ(m_Drag->CurrentIndex(), 5) << "never past the last item";
    // A slow drag back snaps to the nearest item instead.
    Step(180);
    // 30 px in all at 300 px a second: too slow to skip, and far less than half the 860 px item,
    // so item 5 stays the nearest.
    Fling(5.0f, 6);
    Step(180);
    EXPECT_EQ(m_Drag->CurrentIndex(), 5);
    EXPECT_FLOAT_EQ(m_List->NormalizedPosition(), 1.0f);
}

TEST_F(DragComponentTest, ASingleItemStaysPutWhateverThePlayerDoes) {
    Build(1);
    m_Drag->Next();
    m_Drag->Last();
    Fling(-150.0f, 4);
    Step(30);
    EXPECT_EQ(m_Drag->CurrentIndex(), 0);
    EXPECT_TRUE(m_Drag->Settled());
    EXPECT_FLOAT_EQ(m_List->NormalizedPosition(), 0.0f);
}

TEST(DragComponentSkip, FlingsSkipUpToFourItemsEachWay) {
    struct Case {
        float dx, speed;
        int skip;
    };
    // Moving left (negative dx) gives a positive skip, towards later items. The limits differ by
    // direction: -4500 skips four but 4500 three, and -700 skips one while 700 skips none. With dx
    // 1 and speed -9000 the signs disagree, so nothing is skipped.
    for (const Case& c :
         {Case{-300, -5000, 4}, Case{-300, -4500, 4}, Case{-300, -4000, 3}, Case{-300, -3000, 2},
          Case{-300, -1000, 1}, Case{-300, -700, 1}, Case{-300, -500, 0}, Case{300, 5000, -4},
          Case{300, 4500, -3}, Case{300, 800, -1}, Case{300, 700, 0}, Case{1, -9000, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.dx) + " at " + std::to_string(c.speed));
        EXPECT_EQ(DragComponent::SkipFor(c.dx, c.speed), c.skip);
    }
}

}  // namespace
}  // namespace armory
