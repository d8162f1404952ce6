/*
 * Exercises a horizontal scrolling list that keeps a small set of cell objects and refills them as
 * it scrolls. The fixture puts the list under a mask, and its fill callback logs the index it is
 * given, writes that index into the cell's label and rewires the cell's button. Tests read
 * m_Filled, m_Clicked and the scene's children to tell which entry sits in which cell. Scrolling
 * is driven directly through ScrollTo and by pointer events that take effect when the engine
 * steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/TemplateParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocator.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// The fill callback depends on this shape: the Button sits on the cell's root and the Text on a
// child called Label. The label's anchors span its parent, so it takes the size given to
// SetCellSize.
constexpr const char* kCell = R"({"name": "Cell", "components": [
    {"type": "RectTransform"}, {"type": "Image", "m_Sprite": "Sprites/UI/cell"}, {"type": "Button"}],
  "children": [{"name": "Label", "components": [
    {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1]}, {"type": "Text"}]}]})";

// A list as wide as the canvas (1080 units), cells 200 wide 20 apart: 220 per entry, five and
// a bit in view, so six live cells. Twenty entries scroll 20 * 220 - 20 - 1080 = 3300 units.
class RecyclingListTest : public UiFixture {
protected:
    RecyclingListTest() {
        SceneObject& canvas = AddCanvas("Canvas");
        SceneObject& object = AddGraphic<Image>(canvas, "List", {0, 0}, {1080, 300}).GetSceneObject();
        object.AddComponent<Mask>();
        m_List = &object.AddComponent<RecyclingList>();
        auto cell = TemplateParser::ParseTemplate(kCell, "Cell");
        EXPECT_TRUE(cell.Ok()) << cell.Error();
        m_List->SetCellTemplate(std::make_shared<const Template>(std::move(cell.Value())));
        m_List->SetCellSize({200, 200});
        m_List->SetSpacing(20);
        // Set before the total count, so the callback is in place by the time there are entries to
        // fill.
        m_List->SetFillCallback([this](int index, Node& cell) {
            m_Filled.push_back(index);
            cell.Find("Label")->Owner().GetComponent<Text>()->SetText(std::to_string(index));
            Button& button = *cell.Owner().GetComponent<Button>();
            // A reused cell still carries the listener of the entry it showed before. Without
            // this, a tap would report the old index along with the new one.
            button.OnClick().RemoveAllListeners();
            button.OnClick().AddListener([this, index] { m_Clicked.push_back(index); });
        });
        m_List->SetTotalCount(20);
        Step();
    }

    // Collects addresses, so two results are equal when the very same objects are in use. Inactive
    // children are skipped because a dropped cell can stay a child until the next step.
    std::set<const SceneObject*> LiveCells() const {
        std::set<const SceneObject*> cells;
        for (const auto& child : m_List->GetSceneObject().Children())
            if (child->ActiveInHierarchy()) cells.insert(child.get());
        return cells;
    }

    // Entry 7 at offset 1650 belongs at 7 * 220 - 1650 = -110, partly off the left edge. The
    // ASSERT leaves just this helper when an entry has no cell; the calling test carries on.
    void ExpectShowing(int index) {
        SceneObject* cell = m_List->CellFor(index);
        ASSERT_NE(cell, nullptr) << index;
        EXPECT_FLOAT_EQ(cell->GetComponent<RectTransform>()->AnchoredPosition().x,
                        static_cast<float>(index) * 220.0f - m_List->ScrollOffset())
            << index;
        EXPECT_EQ(cell->FindChild("Label")->GetComponent<Text>()->String(), std::to_string(index));
    }

    RecyclingList* m_List = nullptr;
    std::vector<int> m_Filled;
    std::vector<int> m_Clicked;
};

TEST_F(RecyclingListTest, ReusesItsCellsAndFillsTheEntriesInView) {
    EXPECT_EQ(m_List->LiveCellCount(), 6);
    // At offset 0, entry 4 ends exactly at 880 + 200 = 1080 and entry 5 starts at 1100, just
    // outside, yet it is filled as well.
    EXPECT_EQ(std::exchange(m_Filled, {}), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const std::set<const SceneObject*> cells = LiveCells();
    ASSERT_EQ(cells.size(), 6u);

    m_List->ScrollTo(0.5f);
    EXPECT_FLOAT_EQ(m_List->ScrollOffset(), 1650.0f);
    EXPECT_FLOAT_EQ(m_List->NormalizedPosition(), 0.5f);
    // 1650 / 220 = 7.5, so entry 7 is the first in view and six cells reach to 12. None of the
    // entries 0 to 5 remains, so all six cells are refilled, and that happens before ScrollTo
    // returns.
    EXPECT_EQ(std::exchange(m_Filled, {}), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    for (int index = 7; index <= 12; ++index) ExpectShowing(index);
    EXPECT_EQ(m_List->CellFor(0), nullptr);
    Step();
    EXPECT_EQ(LiveCells(), cells) << "the same six objects, no new ones";

    // One entry further: one cell moves from the left end to the right.
    m_List->ScrollTo((1650.0f + 220.0f) / 3300.0f);
    // Offset 1870 / 220 = 8.5 puts entries 8 to 13 in the cells. Five of them keep the cell they
    // had and are not filled again.
    EXPECT_EQ(std::exchange(m_Filled, {}), (std::vector<int>{13}));

    m_List->ScrollTo(1.0f);
    // Offset 3300 puts entry 15 at x = 0. Entry 14 lies wholly outside at -220 but still has a
    // cell, since there is no entry 20 to give it to.
    for (int index = 14; index <= 19; ++index) ExpectShowing(index);
    // The last cell's right edge meets the list's right edge.
    EXPECT_FLOAT_EQ(m_List->CellFor(19)->GetComponent<RectTransform>()->AnchoredPosition().x + 200.0f,
                    1080.0f);
}

TEST_F(RecyclingListTest, DraggingScrollsAndTakesThePressFromTheCell) {
    const Vector2 onCell = *UiLocator::ScreenCentre(*m_List->CellFor(1));
    Tap(onCell);
    EXPECT_EQ(m_Clicked, (std::vector<int>{1}));
    m_Filled.clear();

    // 110 px to the left at half a pixel per unit: one entry's worth.
    Down(onCell);
    // The first move starts the drag and the second continues it. The expected 220 units cover the
    // full 110 px from the press, so the first 20 px are not lost.
    MoveTo(onCell + Vector2(-20.0f, 0.0f));
    MoveTo(onCell + Vector2(-110.0f, 0.0f));
    Up(onCell + Vector2(-110.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_List->ScrollOffset(), 220.0f);
    EXPECT_FLOAT_EQ(m_List->NormalizedPosition(), 220.0f / 3300.0f);
    EXPECT_EQ(m_Filled, (std::vector<int>{6}));
    EXPECT_EQ(m_Clicked, (std::vector<int>{1})) << "a drag is no click";

    // Dragging back past the start stops at the first entry.
    Down(onCell);
    MoveTo(onCell + Vector2(400.0f, 0.0f));
    Up(onCell + Vector2(400.0f, 0.0f));
    EXPECT_EQ(m_List->ScrollOffset(), 0.0f);
    ExpectShowing(0);
}

TEST_F(RecyclingListTest, KeepsNoMoreCellsThanEntries) {
    m_List->SetTotalCount(3);
    EXPECT_EQ(m_List->LiveCellCount(), 3);
    EXPECT_EQ(LiveCells().size(), 3u) << "surplus cells leave the picture at once";
    Step();
    EXPECT_EQ(m_List->GetSceneObject().Children().size(), 3u);
    // Three entries take 3 * 220 - 20 = 640 of 1080 units, so the scroll range is empty and the
    // position has to be a plain 0, not a division by that range.
    EXPECT_EQ(m_List->NormalizedPosition(), 0.0f) << "nothing to scroll";
    m_List->SetTotalCount(0);
    Step();
    EXPECT_TRUE(m_List->GetSceneObject().Children().empty());
}

}  // namespace
}  // namespace engine::test
