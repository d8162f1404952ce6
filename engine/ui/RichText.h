#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// A stretch of text in one colour; uncoloured runs take the text's own colour.
struct RichTextRun {
    std::string m_Text;
    bool m_Colored = false;
    Color m_Color;
    bool operator==(const RichTextRun&) const = default;
};

// Colour tags in texts: <color=#04E9F5>...</color>, <color=#RGB>, <color=#RRGGBBAA>,
// <color=yellow>. Tags nest; a tag left open colours the rest of the text. Anything else that
// looks like a tag (other tags, bad colours, a close without an open) stays in the text as
// written.
class RichText {
public:
    // Replaces runs; empty runs are left out and neighbours of the same colour joined.
    static void Parse(std::string_view text, std::vector<RichTextRun>& runs);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (any case).
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
