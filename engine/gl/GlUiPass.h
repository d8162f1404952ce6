#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gl/GlProgram.h"
#include "engine/render/DrawList.h"
#include "engine/render/UiImageSource.h"

namespace engine {

// Draws the UI draw list over the picture: rects, sprites (tinted, flipped, rotated, partly
// filled), texts and clips. Neighbouring commands with the same texture and clip go to the GPU
// in one call.
class GlUiPass {
public:
    GlUiPass();
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // The list is in window pixels; the output has outputWidth x outputHeight pixels; nothing is
    // drawn outside the clip when there is one. Returns the draw calls made.
    int Draw(const DrawList& list, UiImageSource* images, int windowWidth, int windowHeight, int outputWidth,
             int outputHeight, const std::optional<ScreenRect>& clip = std::nullopt);

    // What a sprite without an image looks like: impossible to overlook.
    static constexpr Color kMissingSprite{1.0f, 0.0f, 1.0f, 1.0f};

private:
    struct Clip {
        int x = 0, y = 0, width = 0, height = 0;  // output pixels from the top left
    };
    struct Point {
        float x = 0.0f, y = 0.0f;
    };

    void DrawRect(const DrawCommand& command);
    void FillRect(const DrawCommand& command, const Color& color);
    void DrawSprite(const DrawCommand& command);
    // The texture over rect (inside the command's rect) with the command's tint, fill and flip.
    void DrawImage(const DrawCommand& command, std::uint32_t texture, const ScreenRect& rect);
    void DrawCroppedImage(const DrawCommand& command, std::uint32_t texture, const ScreenRect& rect);
    void DrawRadialImage(const DrawCommand& command, std::uint32_t texture, const ScreenRect& rect);
    void DrawText(const DrawCommand& command);
    void DrawTriangles(const DrawCommand& command);
    void PushClip(const ScreenRect& rect);
    void PopClip();
    bool ClippedAway() const;

    // A window point, turned by the command's rotation about its rect's centre, in output pixels.
    Point ToOutput(const DrawCommand& command, float x, float y) const;
    // A polygon (convex, in order) with its uvs, as a fan of triangles.
    void AddPolygon(std::uint32_t texture, const Point* points, const Point* uvs, int count,
                    const Color& color);
    void AddImageVertex(const DrawCommand& command, const ScreenRect& rect, float u, float v);
    void FlushImagePolygon(const DrawCommand& command, std::uint32_t texture);
    // Starts a new batch when the texture changes.
    void UseTexture(std::uint32_t texture);
    void Flush();
    void ApplyClip();

    GlProgram m_Program;
    int m_OutputSize = -1;
    int m_TextureUniform = -1;
    std::uint32_t m_VertexArray = 0;
    std::uint32_t m_Buffer = 0;
    std::uint32_t m_White = 0;
    UiImageSource* m_Images = nullptr;
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    int m_OutputHeight = 0;
    std::uint32_t m_BatchTexture = 0;
    std::vector<float> m_Vertices;
    std::vector<Point> m_PolygonPoints;
    std::vector<Point> m_PolygonUvs;
    std::vector<Clip> m_Clips;
    int m_Calls = 0;
};

}  // namespace engine
