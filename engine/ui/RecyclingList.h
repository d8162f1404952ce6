#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A horizontal list of many cells that keeps only as many cell objects as fit in its own
// rectangle plus one. Scrolling (by dragging or ScrollTo) moves the cells and hands a cell that
// leaves one side to the index coming in on the other, asking the fill callback to show it.
// Cells are instances of the cell template, laid out as children of the list from its left
// edge, centred vertically. Give the list a Mask to cut off the cells at its edges, and a
// raycast-target graphic so that its empty parts can be dragged too.
class RecyclingList : public Component, public IDragHandler {
public:
    using FillCell = std::function<void(int index, Node& cell)>;

    void SetFillCallback(FillCell fill);
    void SetCellTemplate(std::shared_ptr<const Template> cell);
    // Resources path of the cell template, loaded when the first cells are made.
    void SetCellTemplatePath(std::string path);
    const Vector2& CellSize() const { return m_CellSize; }
    void SetCellSize(const Vector2& size);
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);

    int TotalCount() const { return m_TotalCount; }
    // Sets the number of entries and fills every live cell again.
    void SetTotalCount(int count);
    // Fills every live cell again (the data changed) and fits the number of cells to the list's
    // width, which may have changed with the window.
    void Refresh();

    // 0 shows the first cell at the left edge, 1 the last at the right edge.
    void ScrollTo(float normalized);
    float NormalizedPosition() const;
    // How far the content is scrolled, in canvas units.
    float ScrollOffset() const { return m_Scroll; }

    int LiveCellCount() const { return static_cast<int>(m_Cells.size()); }
    // The cell showing the entry, or nullptr when it is not live.
    SceneObject* CellFor(int index) const;

    void OnDrag(const PointerEventData& data) override;

private:
    struct Cell {
        Ref<SceneObject> m_Object;
        int m_Index = -1;  // -1: to be filled
    };

    float Stride() const { return m_CellSize.x + m_Spacing; }
    float MaxScroll() const;
    void FitCellCount();
    void Layout();

    FillCell m_Fill;
    std::shared_ptr<const Template> m_CellTemplate;
    std::string m_CellTemplatePath;
    Vector2 m_CellSize{200.0f, 200.0f};
    float m_Spacing = 0.0f;
    int m_TotalCount = 0;
    float m_Scroll = 0.0f;
    std::vector<Cell> m_Cells;
};

}  // namespace engine
