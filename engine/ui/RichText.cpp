/*
 * Splits tagged text into runs of one colour in a single pass from left to right. Parse keeps a
 * stack of open colours and the start of the text not yet stored; each tag it accepts sends that
 * text to AddRun with the colour on top of the stack, then moves the start past the tag. A
 * rejected tag moves nothing, which is how it stays in the text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// The colour names texts use, with their usual web values.
constexpr std::array<std::pair<std::string_view, unsigned>, 23> kNamedColors = {{
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits without the '#'. Three or four digits are one per channel, six or eight are
// two; another length or a character that is not a hex digit gives no colour.
std::optional<Color> ParseHex(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha stays 1 when the digits give only red, green and blue.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int digit = HexDigit(digits[i * width + k]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Times 17 repeats the digit: 8 becomes 136, which is 0x88.
        if (shortForm) value *= 17;  // "F" is "FF"
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts matter too: tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void AddRun(std::vector<RichTextRun>& runs, std::string_view text, const std::vector<Color>& open) {
    if (text.empty()) return;
    const bool colored = !open.empty();
    const Color color = colored ? open.back() : Color{};
    // The flag is compared as well as the colour, since an open tag may name the very colour that
    // uncoloured runs hold by default. Two red stretches with only tags between them become one
    // run.
    if (!runs.empty() && runs.back().m_Colored == colored && runs.back().m_Color == color) {
        runs.back().m_Text += text;
        return;
    }
    runs.push_back({std::string(text), colored, color});
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // A value with '#' is settled here; bad digits are not tried as a name.
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    for (const auto& [name, rgb] : kNamedColors)
        if (EqualsIgnoringCase(name, value)) return Color::FromHex(rgb);
    return std::nullopt;
}

void RichText::Parse(std::string_view text, std::vector<RichTextRun>& runs) {
    runs.clear();
    std::vector<Color> open;
    std::size_t runStart = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(kOpen)) {
            // With no '>' or a bad colour, control falls through to the single step at the end of
            // the loop, so a good tag right behind is still found: "<color=<color=red>x" gives the
            // text "<color=" and then a red "x".
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (const std::optional<Color> color =
                        ParseColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    // The text before the tag belongs to the colour open so far, so it is stored
                    // before the push. In "a<color=red>b</color>c" the tag at 1 has its '>' at 10
                    // within rest, so reading goes on at 12, the "b".
                    AddRun(runs, text.substr(runStart, at - runStart), open);
                    open.push_back(*color);
                    at += end + 1;
                    runStart = at;
                    continue;
                }
            }
        } else if (rest.starts_with(kClose) && !open.empty()) {
            // Stored before the pop, while its own colour is still on top; the pop then brings
            // back the enclosing colour.
            AddRun(runs, text.substr(runStart, at - runStart), open);
            open.pop_back();
            at += kClose.size();
            runStart = at;
            continue;
        }
        ++at;  // not a tag we know: it stays in the text
    }
    // What follows the last tag, or the whole text when there was none; AddRun drops it if it is
    // empty.
    AddRun(runs, text.substr(runStart), open);
}

}  // namespace engine
