/*
 * Turns styled texts into textures and keeps them, so a text that repeats is not rendered anew
 * each frame. Get builds a key from what shapes the pixels; on a miss, Render splits the runs into
 * words, breaks them into lines, draws the pieces on one surface and uploads it. Entries are kept
 * in order of use and dropped from the old end when the limits are passed. The opacity common to
 * the whole text stays out of the key and is returned beside the texture, so a fading text keeps
 * its entry.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sdl/SurfaceTexture.h"

namespace engine {

namespace {

struct Part {
    std::string text;
    SDL_Color color;
};

// A piece of one line in one colour, at x from the line's start.
struct Piece {
    std::string text;
    SDL_Color color;
    int x = 0;
    int line = 0;
};

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The colour with its alpha relative to the text's overall opacity.
SDL_Color ToSdl(const Color& color, float fade) {
    // fade must be above zero, which Get checks first. With a fade of 0.5, a run of alpha 0.5 is
    // stored as 255 and one of 0.25 as 128.
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a / fade)};
}

int TextWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return width;
}

// Bytes taken by the first count code points of text.
std::size_t CodePointBytes(const std::string& text, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) {
        // Passes the first byte of a character, then its continuation bytes (10xxxxxx), so a
        // character of several bytes is not cut in half.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

// Breaks words into lines: at spaces when a word would pass the wrap width, inside a word only
// when the word alone is wider than a line (long numbers, text without spaces).
class LineBreaker {
public:
    LineBreaker(TTF_Font* font, int wrapWidth)
        : m_Font(font), m_WrapWidth(wrapWidth), m_SpaceWidth(TextWidth(font, " ")) {}

    // Spaces are only counted here; Word gives them width when a word follows, so spaces at a
    // line's end add nothing to it.
    void Space() { ++m_Spaces; }
    void Break() { NewLine(); }

    void Word(const std::vector<Part>& parts) {
        int width = 0;
        for (const Part& part : parts) width += TextWidth(m_Font, part.text);
        const int spaces = m_Spaces;
        m_Spaces = 0;
        // With a wrap width of 100, m_X at 60, one space of 5 and a word of 50, the sum 115 is too
        // wide: the word starts a new line and the space is dropped. At m_X 0 a new line would not
        // help.
        if (Wraps() && m_X > 0 && m_X + spaces * m_SpaceWidth + width > m_WrapWidth) {
            NewLine();
        } else {
            m_X += spaces * m_SpaceWidth;
            m_SpacesBefore += spaces;
        }
        // Still too wide at its place, after any new line above, so the word is cut.
        if (Wraps() && m_X + width > m_WrapWidth) {
            for (const Part& part : parts) Split(part);
            return;
        }
        for (const Part& part : parts) Place(part.text, part.color);
    }

    std::vector<Piece>& Pieces() { return m_Pieces; }
    int Lines() const { return m_Line + 1; }

private:
    bool Wraps() const { return m_WrapWidth > 0; }

    void NewLine() {
        ++m_Line;
        m_X = 0;
        m_Spaces = 0;
        m_SpacesBefore = 0;
    }

    void Split(const Part& part) {
        std::string rest = part.text;
        while (!rest.empty()) {
            int extent = 0;
            int count = 0;
            TTF_MeasureUTF8(m_Font, rest.c_str(), std::max(m_WrapWidth - m_X, 0), &extent, &count);
            if (count <= 0 && m_X > 0) {
                NewLine();
                continue;
            }
            // A line narrower than one character still takes one, or this would never end.
            const std::size_t bytes = CodePointBytes(rest, std::max(count, 1));
            Place(rest.substr(0, bytes), part.color);
            rest.erase(0, bytes);
            if (!rest.empty()) NewLine();
        }
    }

    void Place(const std::string& text, SDL_Color color) {
        if (text.empty()) return;
        // Same colour on the same line: one piece, so SDL_ttf kerns across the spaces.
        if (!m_Pieces.empty()) {
            Piece& last = m_Pieces.back();
            if (last.line == m_Line && last.color.r == color.r && last.color.g == color.g &&
                last.color.b == color.b && last.color.a == color.a) {
                last.text.append(static_cast<std::size_t>(m_SpacesBefore), ' ');
                last.text += text;
                // Word has already added the spaces to m_X, so only the text's own width comes on
                // top.
                m_X += TextWidth(m_Font, text);
                m_SpacesBefore = 0;
                return;
            }
        }
        m_Pieces.push_back({text, color, m_X, m_Line});
        m_X += TextWidth(m_Font, text);
        m_SpacesBefore = 0;
    }

    TTF_Font* m_Font;
    int m_WrapWidth;
    int m_SpaceWidth;
    int m_X = 0;
    int m_Line = 0;
    int m_Spaces = 0;        // waiting for the next word
    int m_SpacesBefore = 0;  // between the last piece and the next, on this line
    std::vector<Piece> m_Pieces;
};

// Walks the runs character by character and passes whole words to the breaker. A word may span
// runs: "Hel" in red and "lo you" in blue give one word of two parts, a space, and the word "you".
// A tab counts as one space and a carriage return is dropped.
void LayOut(const std::vector<TextRun>& runs, float fade, LineBreaker& breaker) {
    std::vector<Part> word;
    auto flush = [&] {
        if (!word.empty()) breaker.Word(word);
        word.clear();
    };
    for (const TextRun& run : runs) {
        const SDL_Color color = ToSdl(run.color, fade);
        // A word carried on from the previous run goes on in this run's colour.
        bool newPart = true;
        for (const char c : run.text) {
            if (c == ' ' || c == '\t' || c == '\n') {
                flush();
                if (c == '\n')
                    breaker.Break();
                else
                    breaker.Space();
                // flush has emptied word, so the next character must open a part before it can be
                // appended.
                newPart = true;
            } else if (c != '\r') {
                if (newPart) word.push_back({std::string(), color});
                newPart = false;
                word.back().text += c;
            }
        }
    }
    // The last word has no space after it that would have passed it on.
    flush();
}

// Straight-alpha "over" of src onto dst (both ARGB8888) at x, y, with src's alpha scaled by
// opacity (0..255). SDL's blit would darken the glyph edges on a transparent target.
void BlendOver(const SDL_Surface& src, SDL_Surface& dst, int x, int y, Uint32 opacity) {
    for (int sy = 0; sy < src.h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.h) continue;
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + sy * src.pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + dy * dst.pitch);
        for (int sx = 0; sx < src.w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.w) continue;
            const Uint32 s = in[sx];
            // White at alpha 128 over opaque black, at full opacity: sa = 128, da = 255 * 127 /
            // 255 = 127, a = 255, and each channel mixes to 255 * 128 / 255 = 128. Skipping sa = 0
            // also keeps the division by a away from zero.
            const Uint32 sa = (s >> 24) * opacity / 255;
            if (sa == 0) continue;
            const Uint32 d = out[dx];
            const Uint32 da = (d >> 24) * (255 - sa) / 255;
            const Uint32 a = sa + da;
            auto mix = [&](int shift) {
                return (((s >> shift) & 0xFF) * sa + ((d >> shift) & 0xFF) * da) / a;
            };
            out[dx] = (a << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
}

void AppendInt(std::string& key, int value) {
    // Four bytes, lowest first: 300 becomes 2C 01 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) key.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void AppendColor(std::string& key, SDL_Color color) {
    key.push_back(static_cast<char>(color.r));
    key.push_back(static_cast<char>(color.g));
    key.push_back(static_cast<char>(color.b));
    key.push_back(static_cast<char>(color.a));
}

}  // namespace

void SdlTextCache::TtfClose::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

SdlTextCache::SdlTextCache(TextureFactory& factory, FontLocator fonts, Limits limits)
    : m_Factory(factory), m_Locator(std::move(fonts)), m_Limits(limits) {
    m_TtfReady = TTF_Init() == 0;
    if (!m_TtfReady) Log::Error("Texts cannot be drawn: the font library did not start ({})", TTF_GetError());
}

SdlTextCache::SdlTextCache(TextureFactory& factory) : SdlTextCache(factory, FontLocator(), Limits()) {}

SdlTextCache::~SdlTextCache() {
    Clear();
    // The fonts must close while the library is still up.
    m_Fonts.clear();
    if (m_TtfReady) TTF_Quit();
}

void SdlTextCache::Clear() {
    m_Index.clear();
    m_Entries.clear();
    m_Bytes = 0;
}

TextImage SdlTextCache::Get(const DrawCommand& text, float pixelScale) {
    // fade is the greatest alpha in the text, and each colour is stored relative to it. A run at
    // 0.5 with an outline at 0.25 gives the same key and pixels as 1.0 with 0.5; only the returned
    // alpha differs.
    float fade = text.outlineWidth > 0.0f ? text.outlineColor.a : 0.0f;
    bool visible = false;
    for (const TextRun& run : text.runs) {
        fade = std::max(fade, run.color.a);
        visible = visible || run.text.find_first_not_of(" \t\r\n") != std::string::npos;
    }
    // Whitespace alone or full transparency leaves nothing to draw, and fade is a divisor from
    // here on.
    if (!visible || fade <= 0.0f || !m_TtfReady) return {};
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * pixelScale));
    if (pixelSize < 1) return {};
    const int wrapWidth = text.wrap ? static_cast<int>(std::floor(text.rect.width * pixelScale)) : 0;
    const int outline =
        text.outlineColor.a > 0.0f ? static_cast<int>(std::lround(text.outlineWidth * pixelScale)) : 0;

    // The key covers what changes the rendered pixels. Vertical alignment and the rect's height
    // are left out, because Render does not use them.
    std::string key;
    AppendInt(key, std::min(pixelSize, kMaxPixelSize));
    AppendInt(key, wrapWidth);
    AppendInt(key, outline);
    key.push_back(text.bold ? 'b' : 'r');
    key.push_back(static_cast<char>(text.align));
    if (outline > 0) AppendColor(key, ToSdl(text.outlineColor, fade));
    for (const TextRun& run : text.runs) {
        AppendColor(key, ToSdl(run.color, fade));
        // The length keeps runs apart: without it, the text of one run could read as the colour of
        // the next.
        AppendInt(key, static_cast<int>(run.text.size()));
        key += run.text;
    }

    auto found = m_Index.find(key);
    if (found != m_Index.end()) {
        // Moves the entry to the front without copying it, so the iterators in m_Index stay valid.
        m_Entries.splice(m_Entries.begin(), m_Entries, found->second);
    } else {
        // A failed render is stored too, without a texture, so the same text is not tried again
        // until its entry is evicted or cleared.
        Entry entry = Render(text, std::min(pixelSize, kMaxPixelSize), wrapWidth, outline, fade);
        entry.key = key;
        m_Bytes += entry.bytes;
        m_Entries.push_front(std::move(entry));
        m_Index.emplace(std::move(key), m_Entries.begin());
        Evict();
    }
    const Entry& entry = m_Entries.front();
    // The pointer leads into the cache: it lasts until the entry is evicted or Clear is called.
    return {entry.texture ? &entry.texture : nullptr, entry.padding, ToByte(fade)};
}

void SdlTextCache::Evict() {
    // The newest entry stays even when it alone is over the limit: it is drawn this frame.
    while (m_Entries.size() > 1 && (m_Entries.size() > m_Limits.entries || m_Bytes > m_Limits.bytes)) {
        m_Bytes -= m_Entries.back().bytes;
        // The key lives in the entry, so the index is cleaned first and the entry goes after.
        m_Index.erase(m_Entries.back().key);
        m_Entries.pop_back();
    }
}

const std::string* SdlTextCache::FontData(bool bold) {
    std::string& data = m_FontData[bold];
    if (!data.empty()) return &data;
    // Remembered after the first failure, so the search and the log line are not repeated.
    if (m_FontMissing[bold]) return nullptr;
    if (const auto file = m_Locator.Find(bold)) {
        std::ifstream in(*file, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!data.empty()) return &data;
        Log::Error("The font file {} cannot be read", file->string());
    } else {
        Log::Error(m_Locator.MissingMessage(bold));
    }
    m_FontMissing[bold] = true;
    return nullptr;
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold, int outline) {
    for (OpenFont& open : m_Fonts) {
        if (open.pixelSize == pixelSize && open.bold == bold && open.outline == outline) {
            open.lastUse = ++m_FontUses;
            return open.font.get();
        }
    }
    const std::string* data = FontData(bold);
    if (!data) return nullptr;
    // The bytes stay in m_FontData for as long as any font reads them.
    SDL_RWops* source = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
    // The 1 hands source over to SDL_ttf, which closes it with the font.
    std::unique_ptr<TTF_Font, TtfClose> font(source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr);
    if (!font) {
        Log::Error("Cannot open the font at {} px: {}", pixelSize, TTF_GetError());
        return nullptr;
    }
    // The outline is a setting of the font itself, so each width has its own opened font in
    // m_Fonts.
    if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    if (m_Fonts.size() >= kMaxFonts) {
        m_Fonts.erase(
            std::min_element(m_Fonts.begin(), m_Fonts.end(),
                             [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; }));
    }
    m_Fonts.push_back({pixelSize, bold, outline, std::move(font), ++m_FontUses});
    return m_Fonts.back().font.get();
}

SdlTextCache::Entry SdlTextCache::Render(const DrawCommand& text, int pixelSize, int wrapWidth, int outline,
                                         float fade) {
    ++m_Rendered;
    Entry entry;
    TTF_Font* font = Font(pixelSize, text.bold, 0);
    // The plain font has just got the newest lastUse, so opening the outline font closes another
    // one, given room for at least two.
    TTF_Font* outlineFont = outline > 0 ? Font(pixelSize, text.bold, outline) : nullptr;
    if (!font || (outline > 0 && !outlineFont)) return entry;

    LineBreaker breaker(font, wrapWidth);
    LayOut(text.runs, fade, breaker);
    std::vector<Piece>& pieces = breaker.Pieces();
    std::vector<int> lineWidths(static_cast<std::size_t>(breaker.Lines()), 0);
    for (const Piece& piece : pieces) {
        // Measured over the whole piece, since joined words can kern differently from words
        // measured one by one.
        int& width = lineWidths[static_cast<std::size_t>(piece.line)];
        width = std::max(width, piece.x + TextWidth(font, piece.text));
    }
    const int contentWidth = *std::max_element(lineWidths.begin(), lineWidths.end());
    const int lineSkip = TTF_FontLineSkip(font);
    // Three lines with a skip of 20 and a font height of 24 give 2 * 20 + 24 = 64.
    const int contentHeight = (breaker.Lines() - 1) * lineSkip + TTF_FontHeight(font);
    if (contentWidth <= 0 || contentHeight <= 0) return entry;

    SdlSurfacePtr target(SDL_CreateRGBSurfaceWithFormat(
        0, contentWidth + 2 * outline, contentHeight + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        Log::Error("Cannot make a text picture: {}", SDL_GetError());
        return entry;
    }
    SDL_FillRect(target.get(), nullptr, 0);
    const SDL_Color outlineColor = ToSdl(text.outlineColor, fade);
    auto draw = [&](TTF_Font* with, const Piece& piece, SDL_Color color, int offset) {
        const int width = lineWidths[static_cast<std::size_t>(piece.line)];
        int lineX = 0;
        if (text.align == TextAlign::Center)
            lineX = (contentWidth - width) / 2;
        else if (text.align == TextAlign::Right)
            lineX = contentWidth - width;
        // Rendered opaque, because BlendOver applies the colour's alpha; passing it here as well
        // would count it twice.
        SdlSurfacePtr glyphs(
            TTF_RenderUTF8_Blended(with, piece.text.c_str(), {color.r, color.g, color.b, 255}));
        if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888)
            glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (glyphs)
            BlendOver(*glyphs, *target, lineX + piece.x + offset, piece.line * lineSkip + offset, color.a);
    };
    // The outline goes behind every piece, so a neighbour's outline never covers a letter.
    if (outlineFont) {
        for (const Piece& piece : pieces)
            draw(outlineFont, piece, {outlineColor.r, outlineColor.g, outlineColor.b, 255}, 0);
        // The alpha of the outline colour scales the outline as a whole.
        if (outlineColor.a < 255) {
            // The outlines were drawn opaque and are faded only now, so places where two pieces
            // overlap do not come out denser than the rest.
            for (int y = 0; y < target->h; ++y) {
                auto* row =
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
                for (int x = 0; x < target->w; ++x) {
                    const Uint32 alpha = (row[x] >> 24) * outlineColor.a / 255;
                    row[x] = (alpha << 24) | (row[x] & 0xFFFFFF);
                }
            }
        }
    }
    // Outlined glyphs are larger by outline on each side, so letters shifted by outline land in
    // the middle of them. Without an outline the shift is 0.
    for (const Piece& piece : pieces) draw(font, piece, piece.color, outline);

    entry.texture = SurfaceTexture::Upload(m_Factory, target.get());
    if (!entry.texture) {
        Log::Error("Cannot make a text texture");
        return entry;
    }
    entry.padding = outline;
    // Counted against m_Limits.bytes at four bytes per pixel: a 100x20 picture costs 8000.
    entry.bytes = static_cast<std::size_t>(target->w) * static_cast<std::size_t>(target->h) * 4;
    return entry;
}

}  // namespace engine
