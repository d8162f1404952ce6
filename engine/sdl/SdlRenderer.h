#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws the frame's draw list with an SDL renderer: the window's, or a software renderer on a
// surface for screenshots. The list is in window pixels; the renderer's output may have more
// (hi-DPI), and everything is scaled to it.
class SdlRenderer {
public:
    // The renderer is not owned and must outlive this object (its textures live here).
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void SetBackground(const Color& color) { m_Background = color; }
    // Clears to the background and draws the list for a window of this size.
    void Draw(const DrawList& list, int windowWidth, int windowHeight);
    // After the device lost its textures (Android can do that); they load again when used.
    void DropTextures();

    SdlTextureCache& Textures() { return m_Textures; }
    SdlTextCache& Texts() { return m_Texts; }

    static constexpr Color kDefaultBackground{0x1B / 255.0f, 0x2A / 255.0f, 0x47 / 255.0f, 1.0f};
    // What a sprite without an image looks like: impossible to overlook.
    static constexpr Color kMissingSprite{1.0f, 0.0f, 1.0f, 1.0f};

private:
    struct Clip {
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct Point {
        float x = 0.0f, y = 0.0f;
    };

    void DrawRect(const DrawCommand& command);
    void FillRect(const DrawCommand& command, const Color& color);
    void DrawSprite(const DrawCommand& command);
    // The texture over rect (inside the command's rect) with the command's tint, fill and flip.
    void DrawImage(const DrawCommand& command, SDL_Texture* texture, const ScreenRect& rect);
    // Horizontal and vertical fills: the visible part of the rect with the matching part of the image.
    void DrawCroppedImage(const DrawCommand& command, SDL_Texture* texture, const ScreenRect& rect);
    // The pie slice of the image from the start angle, clockwise (counter-clockwise from the end).
    void DrawRadialImage(const DrawCommand& command, SDL_Texture* texture, const ScreenRect& rect);
    // Adds the vertex at (u, v) of rect, textured from the same point of the (mirrored) image.
    void AddImageVertex(const DrawCommand& command, const ScreenRect& rect, float u, float v);
    void DrawText(const DrawCommand& command);
    void DrawTriangles(const DrawCommand& command);
    // A sprite command without an image draws this, tinted, like a plain image.
    SDL_Texture* WhiteTexture();
    void PushClip(const ScreenRect& rect);
    void PopClip();
    bool ClippedAway() const;

    // A window point, turned by the command's rotation about its rect's centre, in output pixels.
    Point ToOutput(const DrawCommand& command, float x, float y) const;
    void AddVertex(Point at, const Color& color, float u, float v);
    // Draws and empties m_Vertices (as triangles, or as a fan around the first vertex).
    void FlushVertices(SDL_Texture* texture, bool fan);

    SDL_Renderer* m_Renderer;
    SdlTextureCache m_Textures;
    SdlTextCache m_Texts;
    Color m_Background = kDefaultBackground;
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    SdlTexturePtr m_White;
    std::vector<Clip> m_Clips;  // in output pixels, each already inside the one below
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_FanIndices;
};

}  // namespace engine
