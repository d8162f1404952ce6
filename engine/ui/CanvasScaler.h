#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

// Sizes a canvas for the window: canvas units keep the reference resolution's proportions and
// the factor blends between fitting the width (0) and the height (1), in log space so that a
// window twice as wide and half as high comes out at 1 with an even blend.
class CanvasScaler : public Component {
public:
    const Vector2& ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(const Vector2& resolution);
    float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    // Window pixels per canvas unit for a window of this size.
    float ScaleFactor(const Vector2& screenSize) const;

private:
    Vector2 m_ReferenceResolution{1080.0f, 1920.0f};
    float m_MatchWidthOrHeight = 0.0f;
};

}  // namespace engine
