#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/UiImageSource.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlTextureCache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text commands rendered with SDL_ttf into textures, kept by everything that changes their
// pixels (runs with their colours, size, weight, outline, wrap width, alignment). The text's
// overall opacity is left out, so a fading text reuses one texture. Least recently used
// textures go first once the count or the pixel memory passes its limit.
class SdlTextCache {
public:
    struct Limits {
        std::size_t entries = 256;
        std::size_t bytes = 8u << 20;
    };

    SdlTextCache(TextureFactory& factory, FontLocator fonts, Limits limits);
    explicit SdlTextCache(TextureFactory& factory);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The text of a Text command, laid out for pixelScale output pixels per window pixel. No
    // texture when there is nothing to draw or no font.
    TextImage Get(const DrawCommand& text, float pixelScale);
    void Clear();

    std::size_t Count() const { return m_Entries.size(); }
    std::size_t Bytes() const { return m_Bytes; }
    // How many textures were rendered so far (each miss renders one).
    std::size_t Rendered() const { return m_Rendered; }

    // Sizes of the fonts kept open at once; an evicted size is opened again when used.
    static constexpr std::size_t kMaxFonts = 8;
    static constexpr int kMaxPixelSize = 512;

private:
    struct TtfClose {
        void operator()(TTF_Font* font) const;
    };
    struct OpenFont {
        int pixelSize = 0;
        bool bold = false;
        int outline = 0;
        std::unique_ptr<TTF_Font, TtfClose> font;
        std::uint64_t lastUse = 0;
    };
    struct Entry {
        std::string key;
        Texture texture;
        int padding = 0;
        std::size_t bytes = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold, int outline);
    const std::string* FontData(bool bold);
    Entry Render(const DrawCommand& text, int pixelSize, int wrapWidth, int outline, float fade);
    void Evict();

    TextureFactory& m_Factory;
    FontLocator m_Locator;
    Limits m_Limits;
    bool m_TtfReady = false;
    std::array<std::string, 2> m_FontData;  // the regular and the bold file, read once
    std::array<bool, 2> m_FontMissing{};
    std::vector<OpenFont> m_Fonts;
    std::uint64_t m_FontUses = 0;
    std::list<Entry> m_Entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_Index;
    std::size_t m_Bytes = 0;
    std::size_t m_Rendered = 0;
};

}  // namespace engine
