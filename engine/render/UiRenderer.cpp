#include "engine/render/UiRenderer.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {

namespace {

class CommandEmitter {
public:
    explicit CommandEmitter(DrawListWriter& writer) : m_Writer(writer) {}

    bool Visit(SceneObject& /*object*/, const UiNodeParts& parts, const UiNodeState& state) {
        // Nothing below a transparent group or an empty clip can show.
        if (state.m_Alpha <= 0.0f || (state.m_Clipped && state.m_Clip.Empty())) return false;
        if (!parts.m_Graphic || (parts.m_Mask && !parts.m_Mask->ShowMaskGraphic())) return true;
        // Cells scrolled out of a list are skipped here rather than clipped by the backend.
        if (state.m_Clipped && state.m_Clip.Intersect(state.m_Frame.ScreenBounds()).Empty()) return true;
        parts.m_Graphic->Draw(m_Writer, state.m_Frame, state.m_Alpha);
        return true;
    }

    void PushClip(const UiNodeState& state) {
        m_Writer.Add(DrawCommand::Kind::PushClip).rect = ToDrawRect(state.m_Clip);
    }

    void PopClip() { m_Writer.Add(DrawCommand::Kind::PopClip); }

private:
    DrawListWriter& m_Writer;
};

}  // namespace

void UiRenderer::BuildDrawList(DrawList& list) {
    DrawListWriter writer(list);
    Build(writer);
    writer.Finish();
}

void UiRenderer::Build(DrawListWriter& writer) {
    CommandEmitter emitter(writer);
    UiTreeWalk::Canvases(emitter);
}

}  // namespace engine
