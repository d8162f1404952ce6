#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {

// Fills a draw list frame after frame without reallocating: commands already in the list are
// overwritten in place, so their strings and vectors keep their memory while the picture stays
// much the same. Finish drops what this frame did not use.
class DrawListWriter {
public:
    explicit DrawListWriter(DrawList& list, std::size_t start = 0) : m_List(list), m_Count(start) {}

    // The next command, reset to its defaults. Text runs are left for the caller to size: a text
    // written into the same place each frame then reuses its run strings.
    DrawCommand& Add(DrawCommand::Kind kind);
    std::size_t Count() const { return m_Count; }
    void Finish();

private:
    DrawList& m_List;
    std::size_t m_Count;
};

}  // namespace engine
