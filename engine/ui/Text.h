#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// A label. Sizes are in canvas units; colour tags in the text become runs of their own colour
// (see RichText). The backend lays the runs out in the rect.
class Text : public Graphic {
public:
    const std::string& String() const { return m_Text; }
    void SetText(std::string_view text);
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    bool Bold() const { return m_Bold; }
    void SetBold(bool bold);
    TextAlign Alignment() const { return m_Alignment; }
    void SetAlignment(TextAlign align);
    TextVerticalAlign VerticalAlignment() const { return m_VerticalAlignment; }
    void SetVerticalAlignment(TextVerticalAlign align);
    // Breaks lines at the rect's width.
    bool Wrap() const { return m_Wrap; }
    void SetWrap(bool wrap);
    const engine::Color& OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(const engine::Color& color);
    float OutlineWidth() const { return m_OutlineWidth; }
    void SetOutlineWidth(float width);

    void Draw(DrawListWriter& writer, const RectFrame& frame, float groupAlpha) const override;

private:
    std::string m_Text;
    std::vector<RichTextRun> m_Runs;
    float m_FontSize = 40.0f;
    bool m_Bold = false;
    TextAlign m_Alignment = TextAlign::Center;
    TextVerticalAlign m_VerticalAlignment = TextVerticalAlign::Middle;
    bool m_Wrap = true;
    engine::Color m_OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float m_OutlineWidth = 0.0f;
};

}  // namespace engine
