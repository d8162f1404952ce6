/*
 * Keeps the enabled canvases in one shared sorted list and derives scale and layout area from the
 * window size. OnEnable inserts a canvas, while OnDisable and the destructor remove it, so the
 * list's plain pointers do not outlive their canvases. The sort keys may change only while a
 * canvas is out of the list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

std::vector<Canvas*>& Listed() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t s_NextEnableSequence = 1;

}  // namespace

Canvas::~Canvas() {
    Unlist();
}

void Canvas::SetSortOrder(int order) {
    if (order == m_SortOrder) return;
    // Remembered because Unlist clears the flag; a canvas that was off stays out. The enable
    // sequence is kept, so among equals it returns to its place by age, not to the top.
    const bool listed = m_Listed;
    Unlist();
    m_SortOrder = order;
    if (listed) List();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1.0f;
    return scaler->ScaleFactor(
        Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
}

RectFrame Canvas::Frame() const {
    return RectFrame::ForCanvas(
        ScaleFactor(), Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
}

std::optional<UiRect> Canvas::LayoutArea() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return std::nullopt;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float layoutWidth = scaler->ReferenceResolution().x * ScaleFactor();
    // Half a pixel of rounding is not a margin worth clipping.
    if (layoutWidth >= width - 0.5f) return std::nullopt;
    // With a 1080x1920 reference matched to height, a 1920x960 window has factor 0.5 and layout
    // width 540, so the area runs from x = 690 to 1230.
    const float left = std::round((width - layoutWidth) * 0.5f);
    return UiRect{{left, 0.0f}, {left + std::round(layoutWidth), height}};
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, since this canvas would find itself. Enabled() is not asked of the
    // canvases above.
    for (const SceneObject* o = GetSceneObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

// This is the live list: enabling, disabling or reordering a canvas while iterating over it
// invalidates the iterators.
const std::vector<Canvas*>& Canvas::DrawOrder() {
    return Listed();
}

void Canvas::OnEnable() {
    if (m_Listed) return;
    // Among equal sort orders the canvas switched on last is on top.
    m_EnableSequence = s_NextEnableSequence++;
    List();
}

void Canvas::OnDisable() {
    Unlist();
}

void Canvas::List() {
    auto& canvases = Listed();
    const auto drawnBefore = [](const Canvas* a, const Canvas* b) {
        return a->m_SortOrder != b->m_SortOrder ? a->m_SortOrder < b->m_SortOrder
                                                : a->m_EnableSequence < b->m_EnableSequence;
    };
    // Inserting at the sorted place avoids a full sort: order 0 with sequence 3 goes after (0, 1)
    // and before (5, 2).
    canvases.insert(std::upper_bound(canvases.begin(), canvases.end(), this, drawnBefore), this);
    m_Listed = true;
}

void Canvas::Unlist() {
    // Makes repeated calls harmless, as when the destructor follows OnDisable.
    if (!m_Listed) return;
    std::erase(Listed(), this);
    m_Listed = false;
}

}  // namespace engine
