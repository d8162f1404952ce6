/*
 * Shows a long list through a few cell objects that are reused as it scrolls. Refresh clamps the
 * scroll, fits the number of cells and marks them all unfilled; Layout then places them and calls
 * the fill callback for each cell whose entry changed. Dragging and ScrollTo only move the scroll
 * and run Layout. The setters for size, spacing, template and callback just store, so call Refresh
 * or SetTotalCount after them.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RecyclingList::SetFillCallback(FillCell fill) {
    m_Fill = std::move(fill);
}

void RecyclingList::SetCellTemplate(std::shared_ptr<const Template> cell) {
    m_CellTemplate = std::move(cell);
}

void RecyclingList::SetCellTemplatePath(std::string path) {
    m_CellTemplatePath = std::move(path);
}

void RecyclingList::SetCellSize(const Vector2& size) {
    // At least 1, so that Stride() is above zero where it divides.
    m_CellSize = glm::max(size, Vector2(1.0f));
}

void RecyclingList::SetSpacing(float spacing) {
    m_Spacing = std::max(spacing, 0.0f);
}

void RecyclingList::SetTotalCount(int count) {
    m_TotalCount = std::max(count, 0);
    Refresh();
}

void RecyclingList::Refresh() {
    // Fewer entries or a wider list can leave the old scroll past the end.
    m_Scroll = std::clamp(m_Scroll, 0.0f, MaxScroll());
    FitCellCount();
    for (Cell& cell : m_Cells) cell.m_Index = -1;
    Layout();
}

void RecyclingList::ScrollTo(float normalized) {
    m_Scroll = std::clamp(normalized, 0.0f, 1.0f) * MaxScroll();
    Layout();
}

float RecyclingList::NormalizedPosition() const {
    const float max = MaxScroll();
    return max > 0.0f ? m_Scroll / max : 0.0f;
}

SceneObject* RecyclingList::CellFor(int index) const {
    for (const Cell& cell : m_Cells)
        if (cell.m_Index == index) return cell.m_Object.Get();
    return nullptr;
}

void RecyclingList::OnDrag(const PointerEventData& data) {
    // Pointer pixels to canvas units at the list's own scale.
    const float pixelsPerUnit = glm::length(RectTransform::FrameOf(GetSceneObject()).m_ToScreen.X());
    if (pixelsPerUnit <= 0.0f) return;
    // The content follows the pointer: 30 pixels to the left at 2 pixels per unit add 15 to the
    // scroll.
    m_Scroll = std::clamp(m_Scroll - data.m_Delta.x / pixelsPerUnit, 0.0f, MaxScroll());
    Layout();
}

float RecyclingList::MaxScroll() const {
    if (m_TotalCount == 0) return 0.0f;
    // No spacing follows the last cell: 10 cells of 200 with spacing 10 make 2090, so a list 1000
    // wide scrolls up to 1090.
    const float content = static_cast<float>(m_TotalCount) * Stride() - m_Spacing;
    return std::max(content - RectTransform::FrameOf(GetSceneObject()).m_Rect.Width(), 0.0f);
}

void RecyclingList::FitCellCount() {
    // Cells whose object is gone go first, so the loops below count live ones and the removal can
    // use its pointer unchecked.
    std::erase_if(m_Cells, [](const Cell& cell) { return !cell.m_Object; });
    const float width = std::max(RectTransform::FrameOf(GetSceneObject()).m_Rect.Width(), 0.0f);
    // The extra cell covers the moment when both edges cut through a cell: width 1000 at stride
    // 210 gives 5 + 1.
    const int fit = static_cast<int>(std::ceil(width / Stride())) + 1;
    const auto wanted = static_cast<std::size_t>(std::min(fit, m_TotalCount));
    if (m_Cells.size() < wanted && !m_CellTemplate && !m_CellTemplatePath.empty())
        m_CellTemplate = Resources::RequireTemplate(m_CellTemplatePath);
    while (m_Cells.size() < wanted && m_CellTemplate) {
        SceneObject& cell = Instantiate(*m_CellTemplate, &GetNode());
        // Layout uses the cell's RectTransform without checking for it.
        if (!cell.GetComponent<RectTransform>()) cell.AddComponent<RectTransform>();
        m_Cells.push_back({Ref<SceneObject>(&cell), -1});
    }
    while (m_Cells.size() > wanted) {
        SceneObject* cell = m_Cells.back().m_Object.Get();
        // Gone from the picture now; the object itself goes at the end of the frame.
        cell->SetActive(false);
        SceneObject::Destroy(cell);
        m_Cells.pop_back();
    }
}

void RecyclingList::Layout() {
    if (m_Cells.empty()) return;
    const int live = static_cast<int>(m_Cells.size());
    const float stride = Stride();
    // At stride 200 a scroll of 450 starts with entry 2, placed at -50. Near the end the upper
    // limit holds the start back so that every cell has an entry; it cannot be negative, as
    // FitCellCount makes no more cells than entries.
    const int first = std::clamp(static_cast<int>(std::floor(m_Scroll / stride)), 0, m_TotalCount - live);
    for (int index = first; index < first + live; ++index) {
        // Index i always lives in cell i mod live: one step of scrolling moves one cell across.
        Cell& cell = m_Cells[static_cast<std::size_t>(index % live)];
        SceneObject* object = cell.m_Object.Get();
        if (!object) continue;
        auto* rect = object->GetComponent<RectTransform>();
        rect->SetAnchorMin(Vector2(0.0f, 0.5f));
        rect->SetAnchorMax(Vector2(0.0f, 0.5f));
        rect->SetPivot(Vector2(0.0f, 0.5f));
        rect->SetSizeDelta(m_CellSize);
        rect->SetAnchoredPosition(Vector2(static_cast<float>(index) * stride - m_Scroll, 0.0f));
        // Cells that keep their entry only move. With 3 cells, going from entries 2..4 to 3..5
        // refills just cell 2, from 2 to 5. The index is stored before the callback, so CellFor
        // already finds the cell inside it.
        if (cell.m_Index != index) {
            cell.m_Index = index;
            if (m_Fill) m_Fill(index, object->GetNode());
        }
    }
}

}  // namespace engine
