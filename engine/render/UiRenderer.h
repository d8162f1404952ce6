#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/DrawListWriter.h"

namespace engine {

// Turns the enabled canvases into draw commands in window pixels: canvases by sort order, each
// tree depth first with siblings in order, active objects only, colours already multiplied by
// the canvas groups' alpha, masks as clip push and pop around their children.
class UiRenderer {
public:
    // Replaces the list's contents with the UI.
    static void BuildDrawList(DrawList& list);
    // Adds the UI after what the writer holds already (the 3D view).
    static void Build(DrawListWriter& writer);
};

}  // namespace engine
