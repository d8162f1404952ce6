/*
 * Turns the text of one flat JSON object into a map of names and values, and writes a text back
 * out as a JSON string literal. Parsing is one left-to-right pass by a Reader made for that call.
 * Its methods share a single position and move it past what they recognise, so each relies on the
 * one before having stopped at the right byte. The first fault records its message and place, and
 * the empty result is handed straight up, so a half-filled object never reaches the caller.
 */
#include "game/ads/FlatJson.h"

#include <charconv>
#include <cstdint>

namespace armory {

namespace {

class Reader {
public:
    // Keeps a view of the text and a reference to the caller's error string, so both must outlive
    // the reader.
    Reader(std::string_view text, std::string& error) : m_Text(text), m_Error(error) {}

    // A comma always leads back to reading a name, so a trailing comma is refused: {"a":1,} fails
    // at column 8, where a quote was expected. The empty object needs its own test before the loop
    // for the same reason.
    std::optional<FlatJson::Object> ReadObject() {
        FlatJson::Object object;
        SkipBlanks();
        if (!Take('{')) return Fail("expected '{'");
        SkipBlanks();
        if (Take('}')) return Finish(std::move(object));
        for (;;) {
            SkipBlanks();
            std::string name;
            if (!ReadString(name)) return std::nullopt;
            SkipBlanks();
            if (!Take(':')) return Fail("expected ':'");
            SkipBlanks();
            std::optional<FlatJson::Value> value = ReadValue();
            if (!value) return std::nullopt;
            // Tested before emplace, which would otherwise keep the first value and silently drop
            // the second.
            if (object.count(name)) return Fail("a name is given twice");
            object.emplace(std::move(name), std::move(*value));
            SkipBlanks();
            if (Take(',')) continue;
            if (Take('}')) return Finish(std::move(object));
            return Fail("expected ',' or '}'");
        }
    }

private:
    std::optional<FlatJson::Object> Finish(FlatJson::Object object) {
        SkipBlanks();
        if (m_At != m_Text.size()) return Fail("text after the object");
        return object;
    }

    // The first character picks the kind of value. Words are matched as prefixes: "trueish" yields
    // true here, and ReadObject then fails on the rest because no comma or brace follows.
    std::optional<FlatJson::Value> ReadValue() {
        if (m_At >= m_Text.size()) return Fail("a value is missing");
        const char c = m_Text[m_At];
        if (c == '"') {
            std::string text;
            if (!ReadString(text)) return std::nullopt;
            return FlatJson::Value(std::move(text));
        }
        if (ReadWord("true")) return FlatJson::Value(true);
        if (ReadWord("false")) return FlatJson::Value(false);
        if (ReadWord("null")) return FlatJson::Value(nullptr);
        if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber();
        if (c == '{' || c == '[') return Fail("nested objects and lists are not supported");
        return Fail("unexpected character");
    }

    // Gathers every character that can occur in a number, then lets from_chars judge the whole
    // run. For 1.2.3 it stops at the second dot, short of the end, so the number is malformed;
    // 1e999 fails as out of range. The position goes back to the start first, so the message
    // points at the number.
    std::optional<FlatJson::Value> ReadNumber() {
        const std::size_t start = m_At;
        if (m_Text[m_At] == '-') ++m_At;
        while (m_At < m_Text.size() &&
               std::string_view("0123456789.eE+-").find(m_Text[m_At]) != std::string_view::npos)
            ++m_At;
        double number = 0.0;
        const char* first = m_Text.data() + start;
        const char* last = m_Text.data() + m_At;
        const auto [stop, error] = std::from_chars(first, last, number);
        if (error != std::errc() || stop != last) {
            m_At = start;
            return Fail("malformed number");
        }
        return FlatJson::Value(number);
    }

    // Appends to out without clearing it, so callers pass an empty string. Bytes from 0x20 up,
    // UTF-8 sequences included, are copied unchanged.
    bool ReadString(std::string& out) {
        if (!Take('"')) return FailBool("expected '\"'");
        while (m_At < m_Text.size()) {
            const char c = m_Text[m_At++];
            if (c == '"') return true;
            // Where char is signed, UTF-8 bytes are negative and would count as control characters
            // without the cast.
            if (static_cast<unsigned char>(c) < 0x20) return FailBool("control character in a text");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the very last byte has nothing to escape; leaving the loop reports
            // the text as unterminated.
            if (m_At >= m_Text.size()) break;
            const char escaped = m_Text[m_At++];
            switch (escaped) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    if (!ReadUnicode(out)) return false;
                    break;
                default:
                    // Steps back so the message points at the character after the backslash.
                    --m_At;
                    return FailBool("unknown escape");
            }
        }
        return FailBool("unterminated text");
    }

    // \uXXXX, as UTF-8; surrogate pairs are joined.
    bool ReadUnicode(std::string& out) {
        // The position is just past the u, so the four digits come next.
        std::uint32_t code = 0;
        if (!ReadHex4(code)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            // The low half must follow at once as a second escape. This message replaces one
            // ReadHex4 may have set.
            if (!Take('\\') || !Take('u') || !ReadHex4(low) || low < 0xDC00 || low > 0xDFFF)
                return FailBool("broken surrogate pair");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return FailBool("broken surrogate pair");
        }
        // The code's size decides the number of bytes, the first holding the top bits and each
        // later one six more. 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F 98 80.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    // The length is checked before the pointers are formed. from_chars stops at the first
    // character that is no hex digit, so 00g1 is refused, and the position moves only on success.
    bool ReadHex4(std::uint32_t& code) {
        if (m_At + 4 > m_Text.size()) return FailBool("short \\u escape");
        const char* first = m_Text.data() + m_At;
        const auto [stop, error] = std::from_chars(first, first + 4, code, 16);
        if (error != std::errc() || stop != first + 4) return FailBool("malformed \\u escape");
        m_At += 4;
        return true;
    }

    // ReadValue has already ruled out the end of the text. substr shortens itself near the end, so
    // a cut-off word simply compares unequal.
    bool ReadWord(std::string_view word) {
        if (m_Text.substr(m_At, word.size()) != word) return false;
        m_At += word.size();
        return true;
    }

    void SkipBlanks() {
        while (m_At < m_Text.size() &&
               std::string_view(" \t\r\n").find(m_Text[m_At]) != std::string_view::npos)
            ++m_At;
    }

    // A miss sets no error, which lets callers use it both to test for an optional character and
    // to demand one.
    bool Take(char c) {
        if (m_At < m_Text.size() && m_Text[m_At] == c) {
            ++m_At;
            return true;
        }
        return false;
    }

    // Line and column of the current place, counted from 1.
    std::string Place() const {
        // Counted afresh from the start, so only a failed parse pays for it. Columns count bytes:
        // a two-byte UTF-8 character takes two.
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < m_At && i < m_Text.size(); ++i) {
            if (m_Text[i] == '\n')
                ++line, column = 1;
            else
                ++column;
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    bool FailBool(std::string_view what) {
        m_Error = std::string(what) + " at " + Place();
        return false;
    }
    // nullopt converts to either optional, so ReadObject and ReadValue can both return this
    // directly.
    std::nullopt_t Fail(std::string_view what) {
        FailBool(what);
        return std::nullopt;
    }

    std::string_view m_Text;
    std::string& m_Error;
    // Index of the next unread byte; it never passes the end of m_Text.
    std::size_t m_At = 0;
};

}  // namespace

// error is written only on failure; after a success it still holds whatever the caller had in it.
std::optional<FlatJson::Object> FlatJson::Parse(std::string_view text, std::string& error) {
    return Reader(text, error).ReadObject();
}

std::string FlatJson::Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace armory
