/*
 * Writes a frame's commands over those of the previous one, with m_Count as the write position.
 * Slots before it belong to this frame; those after it are leftovers until Finish cuts them off.
 */
#include "engine/render/DrawListWriter.h"

namespace engine {

DrawCommand& DrawListWriter::Add(DrawCommand::Kind kind) {
    // Growing the list may move its commands, so a reference from an earlier Add must not be used
    // after this.
    if (m_Count == m_List.size()) {
        DrawCommand& fresh = m_List.emplace_back();
        fresh.kind = kind;
        ++m_Count;
        return fresh;
    }
    DrawCommand& command = m_List[m_Count++];
    static const DrawCommand kDefaults;
    // The reset goes field by field, so a field added to DrawCommand needs a line here too, or it
    // carries over its old value.
    command.kind = kind;
    command.rect = kDefaults.rect;
    command.color = kDefaults.color;
    command.sprite.clear();
    command.rotationDegrees = kDefaults.rotationDegrees;
    command.flipX = kDefaults.flipX;
    command.preserveAspect = kDefaults.preserveAspect;
    command.fillMethod = kDefaults.fillMethod;
    command.fillAmount = kDefaults.fillAmount;
    command.fillFromEnd = kDefaults.fillFromEnd;
    command.fillStartDegrees = kDefaults.fillStartDegrees;
    if (kind != DrawCommand::Kind::Text) command.runs.clear();
    command.wrap = kDefaults.wrap;
    command.fontSize = kDefaults.fontSize;
    command.bold = kDefaults.bold;
    command.align = kDefaults.align;
    command.verticalAlign = kDefaults.verticalAlign;
    command.outlineColor = kDefaults.outlineColor;
    command.outlineWidth = kDefaults.outlineWidth;
    command.vertices.clear();
    command.vertexColors.clear();
    return command;
}

void DrawListWriter::Finish() {
    // If the last frame had 10 commands and this one 7, the last 3 would otherwise still be drawn.
    if (m_Count < m_List.size()) m_List.resize(m_Count);
}

}  // namespace engine
