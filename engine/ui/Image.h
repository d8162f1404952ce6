#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or, without one, a plain rectangle) tinted by the graphic's colour, optionally
// filled only in part: bars fill from an edge, rings sweep round from an origin.
class Image : public Graphic {
public:
    // Resource path under Resources/ without extension ("Sprites/UI/btn_green").
    const std::string& Sprite() const { return m_Sprite; }
    void SetSprite(std::string path);
    engine::FillMethod FillMethod() const { return m_FillMethod; }
    void SetFillMethod(engine::FillMethod method);
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve);

    void Draw(DrawListWriter& writer, const RectFrame& frame, float groupAlpha) const override;

private:
    // Origins each fill method has, by method.
    static constexpr int kOriginCount[] = {1, 2, 2, 4};

    std::string m_Sprite;
    engine::FillMethod m_FillMethod = engine::FillMethod::None;
    float m_FillAmount = 1.0f;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

}  // namespace engine
