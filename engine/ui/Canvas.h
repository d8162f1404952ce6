#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RectFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The root of a UI tree, drawn over the 3D view and covering the whole window. Canvases draw
// in sort order, lowest first; a canvas inside another canvas is part of the outer one's tree.
class Canvas : public Component {
public:
    ~Canvas() override;

    int SortOrder() const { return m_SortOrder; }
    void SetSortOrder(int order);
    // Window pixels per canvas unit: the CanvasScaler on this object, else 1.
    float ScaleFactor() const;
    // The whole window, in canvas units.
    RectFrame Frame() const;
    // The part of the window the layout was made for, in window pixels, when the window is
    // wider than the scaler's reference proportions (a landscape window); nothing otherwise.
    std::optional<UiRect> LayoutArea() const;
    // No canvas above it in the tree.
    bool IsRootCanvas() const;

    // Enabled canvases in drawing order: sort order, then the order they were switched on.
    static const std::vector<Canvas*>& DrawOrder();

    void OnEnable() override;
    void OnDisable() override;

private:
    void List();
    void Unlist();

    int m_SortOrder = 0;
    std::uint64_t m_EnableSequence = 0;
    bool m_Listed = false;
};

}  // namespace engine
