/*
 * Replays a draw list on an SDL renderer, one frame per Draw call. Draw sets the scale from window
 * to output pixels, clears the frame and hands each command to its drawing method; the methods
 * rely on that scale. Upright rects and whole images go to SDL's rect calls, while turned rects,
 * partial fills and triangles gather in m_Vertices and leave through FlushVertices, which empties
 * the buffer for the next shape. Clips nest, each cut to the one around it.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : m_Renderer(renderer), m_Textures(renderer), m_Texts(renderer) {}

// Defined here because the header only declares SDL_Vertex, and destroying m_Vertices needs the
// whole type.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::DropTextures() {
    m_Textures.Clear();
    m_Texts.Clear();
    m_White.reset();
}

void SdlRenderer::Draw(const DrawList& list, int windowWidth, int windowHeight) {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(m_Renderer, &outputWidth, &outputHeight);
    // A window 1280 wide with an output 2560 wide gives a scale of 2.
    m_ScaleX = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f;
    m_ScaleY = windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1.0f;
    m_Clips.clear();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    const SDL_Color background = ToSdl(m_Background);
    SDL_SetRenderDrawColor(m_Renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(m_Renderer);
    // Applies to plain fills and untextured triangles; without it a translucent colour would
    // replace what is below.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& command : list) {
        // Clip commands are handled before the ClippedAway test: inside an empty clip they must
        // still be counted, or a later PopClip would remove the wrong clip.
        if (command.kind == DrawCommand::Kind::PushClip) {
            PushClip(command.rect);
            continue;
        }
        if (command.kind == DrawCommand::Kind::PopClip) {
            PopClip();
            continue;
        }
        if (ClippedAway()) continue;
        switch (command.kind) {
            case DrawCommand::Kind::Rect:
                DrawRect(command);
                break;
            case DrawCommand::Kind::Sprite:
                DrawSprite(command);
                break;
            case DrawCommand::Kind::Text:
                DrawText(command);
                break;
            case DrawCommand::Kind::Triangles:
                DrawTriangles(command);
                break;
            default:
                break;
        }
    }
    // A list that leaves clips open must not clip the next frame.
    if (!m_Clips.empty()) SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clips.clear();
}

SdlRenderer::Point SdlRenderer::ToOutput(const DrawCommand& command, float x, float y) const {
    // Turns in window pixels first and scales last. For a 100x50 rect at the origin turned by 90
    // degrees, the corner (0, 0) is (-50, -25) from the centre (50, 25) and lands at (75, -25),
    // the top right of the turned rect.
    if (command.rotationDegrees != 0.0f) {
        const ScreenRect& rect = command.rect;
        const float cx = rect.x + rect.width * 0.5f;
        const float cy = rect.y + rect.height * 0.5f;
        // y points down, so a positive angle turns clockwise on screen, as SDL_RenderCopyEx does.
        const float angle = command.rotationDegrees * kDegreesToRadians;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const float dx = x - cx;
        const float dy = y - cy;
        x = cx + dx * c - dy * s;
        y = cy + dx * s + dy * c;
    }
    return {x * m_ScaleX, y * m_ScaleY};
}

void SdlRenderer::AddVertex(Point at, const Color& color, float u, float v) {
    m_Vertices.push_back({{at.x, at.y}, ToSdl(color), {u, v}});
}

void SdlRenderer::FlushVertices(SDL_Texture* texture, bool fan) {
    const int count = static_cast<int>(m_Vertices.size());
    if (fan) {
        m_FanIndices.clear();
        // Four vertices give the triangles 0 1 2 and 0 2 3, so the vertices have to go round the
        // shape in order.
        for (int i = 1; i + 1 < count; ++i) m_FanIndices.insert(m_FanIndices.end(), {0, i, i + 1});
    }
    if (count >= 3) {
        SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), count, fan ? m_FanIndices.data() : nullptr,
                           fan ? static_cast<int>(m_FanIndices.size()) : 0);
    }
    m_Vertices.clear();
}

void SdlRenderer::FillRect(const DrawCommand& command, const Color& color) {
    const ScreenRect& rect = command.rect;
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    if (command.rotationDegrees == 0.0f) {
        const SDL_Color c = ToSdl(color);
        SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect area{rect.x * m_ScaleX, rect.y * m_ScaleY, rect.width * m_ScaleX,
                             rect.height * m_ScaleY};
        SDL_RenderFillRectF(m_Renderer, &area);
        return;
    }
    // SDL_RenderFillRectF cannot turn a rect, so the corners go round clockwise as a fan.
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    AddVertex(ToOutput(command, rect.x, rect.y), color, 0.0f, 0.0f);
    AddVertex(ToOutput(command, right, rect.y), color, 0.0f, 0.0f);
    AddVertex(ToOutput(command, right, bottom), color, 0.0f, 0.0f);
    AddVertex(ToOutput(command, rect.x, bottom), color, 0.0f, 0.0f);
    FlushVertices(nullptr, true);
}

SDL_Texture* SdlRenderer::WhiteTexture() {
    if (!m_White) {
        m_White.reset(
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
        const Uint32 white = 0xFFFFFFFF;
        if (m_White) {
            SDL_UpdateTexture(m_White.get(), nullptr, &white, sizeof white);
            SDL_SetTextureBlendMode(m_White.get(), SDL_BLENDMODE_BLEND);
        }
    }
    return m_White.get();
}

void SdlRenderer::DrawRect(const DrawCommand& command) {
    // The same test as partial in DrawImage, which then crops or slices the white image as it does
    // sprites. At 1.0 or more the plain fill is enough.
    if (command.fillMethod != FillMethod::None && command.fillAmount < 1.0f) {
        // A partly filled rect is a partly filled plain white image.
        if (SDL_Texture* white = WhiteTexture()) DrawImage(command, white, command.rect);
        return;
    }
    FillRect(command, command.color);
}

void SdlRenderer::DrawSprite(const DrawCommand& command) {
    const ScreenRect& rect = command.rect;
    if (rect.width <= 0.0f || rect.height <= 0.0f || command.color.a <= 0.0f) return;
    SDL_Texture* texture = command.sprite.empty() ? WhiteTexture()
                                                  : m_Textures.Get(command.sprite, rect.width * m_ScaleX,
                                                                   rect.height * m_ScaleY);
    if (!texture) {
        FillRect(command, kMissingSprite);
        return;
    }
    if (!command.preserveAspect) {
        DrawImage(command, texture, rect);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (width <= 0 || height <= 0) return;
    // The largest rect of the image's proportions inside the command's rect, about its centre.
    const float scale =
        std::min(rect.width / static_cast<float>(width), rect.height / static_cast<float>(height));
    // A 50x50 image in a 200x100 rect gets the scale min(4, 2) = 2, so it is drawn 100x100 with 50
    // pixels free on the left and on the right.
    const float fitWidth = static_cast<float>(width) * scale;
    const float fitHeight = static_cast<float>(height) * scale;
    // The fitted rect must keep the centre of command.rect: a whole image turns about its own
    // centre, a partial one through ToOutput about the command's.
    DrawImage(command, texture,
              {rect.x + (rect.width - fitWidth) * 0.5f, rect.y + (rect.height - fitHeight) * 0.5f, fitWidth,
               fitHeight});
}

void SdlRenderer::DrawImage(const DrawCommand& command, SDL_Texture* texture, const ScreenRect& rect) {
    const bool partial = command.fillMethod != FillMethod::None && command.fillAmount < 1.0f;
    if (rect.width <= 0.0f || rect.height <= 0.0f || command.color.a <= 0.0f) return;
    if (partial && command.fillAmount <= 0.0f) return;
    if (partial) {
        // Vertex colours carry the tint here.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        if (command.fillMethod == FillMethod::Radial360)
            DrawRadialImage(command, texture, rect);
        else
            DrawCroppedImage(command, texture, rect);
        return;
    }
    // Colour and alpha mods stay on a texture between draws, and several commands can share one,
    // so they are set before each copy.
    const SDL_Color tint = ToSdl(command.color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_FRect area{rect.x * m_ScaleX, rect.y * m_ScaleY, rect.width * m_ScaleX, rect.height * m_ScaleY};
    SDL_RenderCopyExF(m_Renderer, texture, nullptr, &area, command.rotationDegrees, nullptr,
                      command.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// The position uses u as it is and only the texture coordinate is mirrored, so a flip changes the
// picture but not the side that is filled: u = 0.25 stays a quarter in from the left and samples
// at 0.75.
void SdlRenderer::AddImageVertex(const DrawCommand& command, const ScreenRect& rect, float u, float v) {
    AddVertex(ToOutput(command, rect.x + u * rect.width, rect.y + v * rect.height), command.color,
              command.flipX ? 1.0f - u : u, v);
}

void SdlRenderer::DrawCroppedImage(const DrawCommand& command, SDL_Texture* texture, const ScreenRect& rect) {
    const float amount = command.fillAmount;
    // The visible part in the unit square of the rect.
    float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
    // With an amount of 0.25 on a rect 200 wide, a horizontal fill shows 0 to 50, or 150 to 200
    // from the end. Other methods that get here are treated as vertical.
    if (command.fillMethod == FillMethod::Horizontal) {
        if (command.fillFromEnd)
            u0 = 1.0f - amount;
        else
            u1 = amount;
    } else if (command.fillFromEnd) {
        v1 = amount;  // from the top down
    } else {
        v0 = 1.0f - amount;  // from the bottom up
    }
    // Float texture coordinates: a source rect in whole texels would squeeze the image a little.
    AddImageVertex(command, rect, u0, v0);
    AddImageVertex(command, rect, u1, v0);
    AddImageVertex(command, rect, u1, v1);
    AddImageVertex(command, rect, u0, v1);
    FlushVertices(texture, true);
}

void SdlRenderer::DrawRadialImage(const DrawCommand& command, SDL_Texture* texture, const ScreenRect& rect) {
    // Angles in degrees, clockwise from 12 o'clock, measured in the unit square of the rect so
    // the slice ends on the rect's edge (not on a circle).
    const float sweep = command.fillAmount * 360.0f;
    const float start = command.fillStartDegrees - (command.fillFromEnd ? sweep : 0.0f);
    // A fill of 0.25 from 0 degrees sweeps 0 to 90: the points are the centre, the top middle, the
    // corner at 45 and the right middle. From the end it sweeps -90 to 0 instead.
    const float end = start + sweep;
    auto edge = [&](float degrees) {
        const float angle = degrees * kDegreesToRadians;
        const float dx = std::sin(angle);
        const float dy = -std::cos(angle);
        // Dividing by the larger component moves the point out to the square's edge: at 45 degrees
        // both are about 0.707, which gives the corner (1, 0). The larger one cannot be zero.
        const float reach = std::max(std::fabs(dx), std::fabs(dy));
        AddImageVertex(command, rect, 0.5f + 0.5f * dx / reach, 0.5f + 0.5f * dy / reach);
    };
    // The centre comes first because the fan is built around the first vertex. The loop below
    // starts strictly after start and stops before end, so a corner on either is not added twice.
    AddImageVertex(command, rect, 0.5f, 0.5f);
    edge(start);
    // The rect's corners inside the sweep, in order: the first one past the start, then every 90.
    for (float corner = 45.0f + 90.0f * (std::floor((start - 45.0f) / 90.0f) + 1.0f); corner < end;
         corner += 90.0f)
        edge(corner);
    edge(end);
    FlushVertices(texture, true);
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    const SdlText text = m_Texts.Get(command, m_ScaleY);
    if (!text.texture) return;
    const ScreenRect& rect = command.rect;
    const SDL_FRect area{rect.x * m_ScaleX, rect.y * m_ScaleY, rect.width * m_ScaleX, rect.height * m_ScaleY};
    // Alignment goes by the text without its padding. A texture 104 wide with padding 2 holds 100
    // of text; centred in an area 200 wide at x 0, the text starts at 50 and target at 48.
    const float width = static_cast<float>(text.width - 2 * text.padding);
    const float height = static_cast<float>(text.height - 2 * text.padding);
    float x = area.x;
    if (command.align == TextAlign::Center)
        x += (area.w - width) * 0.5f;
    else if (command.align == TextAlign::Right)
        x += area.w - width;
    float y = area.y;
    if (command.verticalAlign == TextVerticalAlign::Middle)
        y += (area.h - height) * 0.5f;
    else if (command.verticalAlign == TextVerticalAlign::Bottom)
        y += area.h - height;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const SDL_FRect target{std::round(x) - static_cast<float>(text.padding),
                           std::round(y) - static_cast<float>(text.padding), static_cast<float>(text.width),
                           static_cast<float>(text.height)};
    // SDL measures the turning point from target's corner. Taking the area's centre makes text
    // turn about its command's rect, as turned rects do.
    const SDL_FPoint centre{area.x + area.w * 0.5f - target.x, area.y + area.h * 0.5f - target.y};
    SDL_SetTextureColorMod(text.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(text.texture, text.alpha);
    SDL_RenderCopyExF(m_Renderer, text.texture, nullptr, &target, command.rotationDegrees, &centre,
                      command.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::DrawTriangles(const DrawCommand& command) {
    // Integer division drops vertices left over after the last whole triangle: 7 become 6.
    const std::size_t count = command.vertices.size() / 3 * 3;
    const bool perVertex = command.vertexColors.size() >= count;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2& at = command.vertices[i];
        AddVertex({at.x * m_ScaleX, at.y * m_ScaleY}, perVertex ? command.vertexColors[i] : command.color,
                  0.0f, 0.0f);
    }
    FlushVertices(nullptr, false);
}

bool SdlRenderer::ClippedAway() const {
    // Looking at the innermost clip is enough, since a clip pushed inside an empty one comes out
    // empty too.
    return !m_Clips.empty() && (m_Clips.back().width <= 0 || m_Clips.back().height <= 0);
}

void SdlRenderer::PushClip(const ScreenRect& rect) {
    // The edges are rounded rather than the size, so clips that touch still share an edge: at
    // scale 1.5, x 10.5 with width 10 gives 16 to 31, and a neighbour from 20.5 starts at 31.
    int left = static_cast<int>(std::lround(rect.x * m_ScaleX));
    int top = static_cast<int>(std::lround(rect.y * m_ScaleY));
    int right = static_cast<int>(std::lround((rect.x + rect.width) * m_ScaleX));
    int bottom = static_cast<int>(std::lround((rect.y + rect.height) * m_ScaleY));
    if (!m_Clips.empty()) {
        const Clip& outer = m_Clips.back();
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.width);
        bottom = std::min(bottom, outer.y + outer.height);
    }
    // Pushed even when empty, so that its PopClip finds it. Clips that do not overlap get a size
    // of 0 instead of a negative one.
    m_Clips.push_back({left, top, std::max(right - left, 0), std::max(bottom - top, 0)});
    // Inside an empty clip nothing is drawn at all (see Draw), whatever a backend would make of a
    // zero-sized clip rect.
    if (!ClippedAway()) {
        const SDL_Rect clip{left, top, right - left, bottom - top};
        SDL_RenderSetClipRect(m_Renderer, &clip);
    }
}

void SdlRenderer::PopClip() {
    // An unmatched pop is the list builder's slip; ignoring it keeps the rest of the frame right.
    if (m_Clips.empty()) return;
    m_Clips.pop_back();
    if (m_Clips.empty()) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
    } else if (!ClippedAway()) {
        // SDL holds only one clip rect, so the outer one has to be set again. An outer clip that
        // is empty needs no change, as Draw skips the drawing commands in it.
        const Clip& clip = m_Clips.back();
        const SDL_Rect area{clip.x, clip.y, clip.width, clip.height};
        SDL_RenderSetClipRect(m_Renderer, &area);
    }
}

}  // namespace engine
