/*
 * Gives tests pixel access to a picture, whether drawn by a renderer, copied from the engine's own
 * type or loaded from a PNG. All three end up as one ARGB8888 surface, so a single reading routine
 * serves them, and the searches built on it reduce many pixels to a box and a count.
 */
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
    // Within tolerance on every channel (blending and filtering round a little).
    bool Near(const Rgba& other, int tolerance = 3) const {
        return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
               std::abs(b - other.b) <= tolerance && std::abs(a - other.a) <= tolerance;
    }
    // Lets GoogleTest print a readable colour when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Rgba& c) {
        return out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

// The box around the pixels that pass a test, and how many there are.
struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
    int count = 0;
    // Both edges belong to the box: left 20 and right 29 make 10. When Find has no hit in a
    // picture 300 wide, left is 300 and right -1, which gives -300, so look at count first.
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// An ARGB8888 picture to draw into or to read a saved PNG back from.
class TestPicture {
public:
    TestPicture(int width, int height)
        : m_Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {}

    explicit TestPicture(const Picture& picture) : TestPicture(picture.width, picture.height) {
        for (int y = 0; y < picture.height; ++y) {
            // The pitch is in bytes and can be larger than width * 4, so the row is found in bytes
            // before the cast to pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(m_Surface->pixels) + y * m_Surface->pitch);
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* p = picture.At(x, y);
                // Packs bytes in the order red, green, blue, alpha into 0xAARRGGBB: 1, 2, 3, 255
                // become 0xFF010203.
                row[x] = (Uint32(p[3]) << 24) | (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | Uint32(p[2]);
            }
        }
    }

    // If reading or converting fails, the surface stays null. Check Valid() first, because the
    // size and pixel methods dereference it.
    static TestPicture Load(const std::filesystem::path& png) {
        TestPicture picture;
        SdlSurfacePtr loaded(IMG_Load(png.string().c_str()));
        // A PNG can load in another pixel layout, while At() reads 32-bit ARGB.
        if (loaded)
            picture.m_Surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        return picture;
    }

    bool Valid() const { return m_Surface != nullptr; }
    SDL_Surface* Surface() const { return m_Surface.get(); }
    int Width() const { return m_Surface->w; }
    int Height() const { return m_Surface->h; }

    // The caller keeps x and y inside the picture.
    Rgba At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
    }

    // Within the area (default: everywhere).
    PixelBox Find(const std::function<bool(const Rgba&)>& wanted, const ScreenRect& area = {}) const {
        // An area without width or height stands for the whole picture.
        const bool everywhere = area.width <= 0 || area.height <= 0;
        const int left = everywhere ? 0 : static_cast<int>(area.x);
        const int top = everywhere ? 0 : static_cast<int>(area.y);
        // The far edges are cut to the picture, but the near ones are taken as given, so an area
        // must not start at negative coordinates.
        const int right = everywhere ? Width() : std::min(Width(), static_cast<int>(area.x + area.width));
        const int bottom = everywhere ? Height() : std::min(Height(), static_cast<int>(area.y + area.height));
        // Starts inside out, so the first hit sets all four edges: a single hit at (5, 7) gives
        // left = right = 5 and top = bottom = 7.
        PixelBox box{Width(), Height(), -1, -1, 0};
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (!wanted(At(x, y))) continue;
                ++box.count;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
        return box;
    }

    // Everything that is not the background colour.
    PixelBox Ink(const Rgba& background, const ScreenRect& area = {}) const {
        // The tolerance of 8 ignores faint blending: on black, (8, 8, 8) is still background and
        // (9, 0, 0) is ink.
        return Find([&](const Rgba& c) { return !c.Near(background, 8); }, area);
    }

private:
    // Leaves the surface null; Load() starts from this.
    TestPicture() = default;

    SdlSurfacePtr m_Surface;
};

}  // namespace engine::test
