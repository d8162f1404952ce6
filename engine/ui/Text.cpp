/*
 * Holds a label's text and style and turns them into a draw command. SetText parses the markup
 * into runs when the text changes, and Draw copies those runs into the writer's command with
 * colours and sizes resolved for the given frame. The other setters only store values, so a change
 * shows at the next Draw.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/DrawListWriter.h"
#include "engine/ui/RectFrame.h"

namespace engine {

void Text::SetText(std::string_view text) {
    // Views set their labels every frame; only a change is parsed again.
    if (text == m_Text) return;
    m_Text = text;
    RichText::Parse(m_Text, m_Runs);
}

void Text::SetFontSize(float size) {
    m_FontSize = std::max(size, 0.0f);
}
void Text::SetBold(bool bold) {
    m_Bold = bold;
}
void Text::SetAlignment(TextAlign align) {
    m_Alignment = align;
}
void Text::SetVerticalAlignment(TextVerticalAlign align) {
    m_VerticalAlignment = align;
}
void Text::SetWrap(bool wrap) {
    m_Wrap = wrap;
}
void Text::SetOutlineColor(const engine::Color& color) {
    m_OutlineColor = color;
}
void Text::SetOutlineWidth(float width) {
    m_OutlineWidth = std::max(width, 0.0f);
}

void Text::Draw(DrawListWriter& writer, const RectFrame& frame, float groupAlpha) const {
    const engine::Color base = FinalColor(groupAlpha);
    // Tested before writer.Add, so a label with nothing to show leaves no command behind.
    if (m_Runs.empty() || base.a <= 0.0f || m_FontSize <= 0.0f) return;

    DrawCommand& command = writer.Add(DrawCommand::Kind::Text);
    frame.Place(command);
    command.color = base;
    // Resized rather than rebuilt: the run strings keep their memory from the last frame.
    command.runs.resize(m_Runs.size());
    for (std::size_t i = 0; i < m_Runs.size(); ++i) {
        const RichTextRun& run = m_Runs[i];
        command.runs[i].text = run.m_Text;
        // A coloured run takes the tint per channel but fades with base.a: run alpha 0.5 under
        // base alpha 0.5 gives 0.25.
        command.runs[i].color = run.m_Colored
                                    ? engine::Color{run.m_Color.r * Tint().r, run.m_Color.g * Tint().g,
                                                    run.m_Color.b * Tint().b, run.m_Color.a * base.a}
                                    : base;
    }
    const float scale = frame.VerticalScale();
    command.wrap = m_Wrap;
    command.fontSize = m_FontSize * scale;
    command.bold = m_Bold;
    command.align = m_Alignment;
    command.verticalAlign = m_VerticalAlignment;
    command.outlineColor = m_OutlineColor;
    // The outline fades with the label, but its colour is not tinted.
    command.outlineColor.a *= base.a;
    command.outlineWidth = m_OutlineWidth * scale;
}

}  // namespace engine
