/*
 * Checks how RichText::Parse splits a string into plain and colored runs. A table pairs source
 * strings with the runs expected from them, and one loop parses and compares, printing the source
 * on a mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine::test {
namespace {

struct TagCase {
    const char* m_Source;
    std::vector<RichTextRun> m_Runs;
};

RichTextRun Plain(const char* text) {
    return {text, false, Color{}};
}
RichTextRun Colored(const char* text, Color color) {
    return {text, true, color};
}

const Color kCyan = Color::FromHex(0x04E9F5);
const Color kRed = Color::FromHex(0xFF0000);
const Color kBlue = Color::FromHex(0x0000FF);
const Color kYellow = Color::FromHex(0xFFFF00);

// Color names ignore case, #F00 doubles its digits to FF0000, and a fourth hex pair is alpha, 0x80
// giving 128 / 255. Closing a nested tag returns to the color around it, an unclosed tag colors
// the rest, and an empty one yields no run. Unknown names, five digits, a missing bracket or a
// close without an accepted open stay as text.
TEST(TextColorTagTest, TagsBecomeRunsAndEverythingElseStaysAsWritten) {
    const TagCase cases[] = {
        {"Power 120", {Plain("Power 120")}},
        {"Gold <color=#04E9F5>+50</color>!", {Plain("Gold "), Colored("+50", kCyan), Plain("!")}},
        {"<color=yellow>Lv.3</color>", {Colored("Lv.3", kYellow)}},
        {"<color=YELLOW>a</color>", {Colored("a", kYellow)}},
        {"<color=#F00>short</color>", {Colored("short", kRed)}},
        {"<color=#FF000080>half</color>", {Colored("half", Color{1, 0, 0, 128 / 255.0f})}},
        {"<color=red>a<color=blue>b</color>c</color>d",
         {Colored("a", kRed), Colored("b", kBlue), Colored("c", kRed), Plain("d")}},
        {"<color=red>left open", {Colored("left open", kRed)}},
        {"<color=red></color>x", {Plain("x")}},
        {"<b>bold</b>", {Plain("<b>bold</b>")}},
        {"<color=nope>x</color>", {Plain("<color=nope>x</color>")}},
        {"<color=#12345>x", {Plain("<color=#12345>x")}},
        {"a</color>b", {Plain("a</color>b")}},
        {"1 < 2 <color=red>", {Plain("1 < 2 ")}},
        {"<color=red 3", {Plain("<color=red 3")}},
    };
    for (const TagCase& c : cases) {
        std::vector<RichTextRun> runs;
        RichText::Parse(c.m_Source, runs);
        EXPECT_EQ(runs, c.m_Runs) << c.m_Source;
    }
}

}  // namespace
}  // namespace engine::test
