/*
 * Turns a UI draw list into textured triangles, gathered on the CPU and sent in as few draw calls
 * as the list's order allows. Draw resets the per-frame state, walks the commands and hands each
 * to a method that ends up appending vertices for one texture. A change of texture or clip flushes
 * what is queued, so vertices are always drawn under the texture and scissor they were added for.
 * Rects and triangles use a white texel, so one shader serves everything. Positions are scaled
 * from window to output pixels before they are queued.
 */
#include "engine/gl/GlUiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/gl/GlShaders.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// Position, uv, colour.
constexpr int kFloatsPerVertex = 2 + 2 + 4;

}  // namespace

// The vertex array remembers the buffer and the layout: position at float 0, uv at 2, colour at 4.
// Flush refills the same buffer object, so these pointers stay valid and are set only here.
GlUiPass::GlUiPass() : m_Program(GlShaders::kUiVertex, GlShaders::kUiFragment) {
    m_OutputSize = m_Program.Uniform("uOutputSize");
    m_TextureUniform = m_Program.Uniform("uTexture");
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_Buffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    glGenTextures(1, &m_White);
    glBindTexture(GL_TEXTURE_2D, m_White);
    // Multiplying by this one white texel leaves the vertex colour unchanged.
    const std::uint32_t white = 0xFFFFFFFFu;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlUiPass::~GlUiPass() {
    glDeleteTextures(1, &m_White);
    glDeleteBuffers(1, &m_Buffer);
    glDeleteVertexArrays(1, &m_VertexArray);
}

int GlUiPass::Draw(const DrawList& list, UiImageSource* images, int windowWidth, int windowHeight,
                   int outputWidth, int outputHeight, const std::optional<ScreenRect>& clip) {
    // Kept for the sprite and text methods during this call. With null, named sprites show the
    // missing-sprite colour and texts are skipped.
    m_Images = images;
    m_Calls = 0;
    // An 800-pixel window on a 1600-pixel output gives 2. An empty window falls back to 1 instead
    // of dividing by zero.
    m_ScaleX = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f;
    m_ScaleY = windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1.0f;
    m_OutputHeight = outputHeight;
    m_Clips.clear();
    m_Vertices.clear();
    // Nothing is queued yet, so starting with the white texture costs no flush when the list opens
    // with a plain rect.
    m_BatchTexture = m_White;
    glViewport(0, 0, outputWidth, outputHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // As SDL blends: straight alpha, and the target's alpha gains coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_Program.Use();
    glUniform2f(m_OutputSize, static_cast<float>(outputWidth), static_cast<float>(outputHeight));
    glUniform1i(m_TextureUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_VertexArray);
    // The clip stack is empty here, so this switches off a scissor test left on by earlier
    // drawing.
    ApplyClip();
    // The outer clip is one more clip that the list's own pops never reach.
    if (clip) PushClip(*clip);
    const std::size_t baseClips = m_Clips.size();

    for (const DrawCommand& command : list) {
        // Clip commands are handled before the ClippedAway test, so pushes and pops stay paired
        // even inside an empty clip.
        if (command.kind == DrawCommand::Kind::PushClip) {
            PushClip(command.rect);
            continue;
        }
        if (command.kind == DrawCommand::Kind::PopClip) {
            if (m_Clips.size() > baseClips) PopClip();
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
    // The last batch has no later change to trigger it, and it must go out while blending and its
    // scissor are still on.
    Flush();
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    m_Clips.clear();
    return m_Calls;
}

// The turn happens in window units, before scaling, so a rectangle keeps its right angles there
// even when the two scales differ.
GlUiPass::Point GlUiPass::ToOutput(const DrawCommand& command, float x, float y) const {
    if (command.rotationDegrees != 0.0f) {
        const ScreenRect& rect = command.rect;
        const float cx = rect.x + rect.width * 0.5f;
        const float cy = rect.y + rect.height * 0.5f;
        // y points down, so a positive angle turns clockwise on screen.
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

// Must run before the new vertices are queued, since the flush draws the old ones with the old
// texture. A rect, two sprites sharing a texture and another rect make three calls. Only the id is
// kept, so the texture has to live until its batch is flushed, possibly after the command's own
// method has returned.
void GlUiPass::UseTexture(std::uint32_t texture) {
    if (texture == m_BatchTexture) return;
    Flush();
    m_BatchTexture = texture;
}

void GlUiPass::Flush() {
    if (m_Vertices.empty()) return;
    // Bound here and not in UseTexture, so texture bindings made while a batch is filling do not
    // matter.
    glBindTexture(GL_TEXTURE_2D, m_BatchTexture);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(float)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size() / kFloatsPerVertex));
    ++m_Calls;
    m_Vertices.clear();
}

void GlUiPass::AddPolygon(std::uint32_t texture, const Point* points, const Point* uvs, int count,
                          const Color& color) {
    // Fewer than three points enclose no area; returning early also avoids a needless texture
    // change.
    if (count < 3) return;
    UseTexture(texture);
    auto vertex = [&](int i) {
        m_Vertices.insert(m_Vertices.end(),
                          {points[i].x, points[i].y, uvs[i].x, uvs[i].y, color.r, color.g, color.b, color.a});
    };
    // Four points give the triangles 0, 1, 2 and 0, 2, 3. Every triangle shares point 0, so the
    // outline need not be convex as long as all of it can be seen from that point.
    for (int i = 1; i + 1 < count; ++i) {
        vertex(0);
        vertex(i);
        vertex(i + 1);
    }
}

// Takes its colour separately so that DrawSprite can mark a missing image whatever the command's
// tint. The command's fill settings are ignored here.
void GlUiPass::FillRect(const DrawCommand& command, const Color& color) {
    const ScreenRect& rect = command.rect;
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    const Point points[] = {ToOutput(command, rect.x, rect.y), ToOutput(command, right, rect.y),
                            ToOutput(command, right, bottom), ToOutput(command, rect.x, bottom)};
    const Point uvs[] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    AddPolygon(m_White, points, uvs, 4, color);
}

void GlUiPass::DrawRect(const DrawCommand& command) {
    if (command.fillMethod != FillMethod::None && command.fillAmount < 1.0f) {
        // A partly filled rect is a partly filled plain white image.
        DrawImage(command, m_White, command.rect);
        return;
    }
    FillRect(command, command.color);
}

void GlUiPass::DrawSprite(const DrawCommand& command) {
    const ScreenRect& rect = command.rect;
    if (rect.width <= 0.0f || rect.height <= 0.0f || command.color.a <= 0.0f) return;
    // A sprite without a name is a plain tinted rectangle that still honours the fill settings.
    if (command.sprite.empty()) {
        DrawImage(command, m_White, rect);
        return;
    }
    // The size is given in output pixels, the size the image will have on screen.
    const Texture* texture =
        m_Images ? m_Images->Sprite(command.sprite, rect.width * m_ScaleX, rect.height * m_ScaleY) : nullptr;
    if (!texture) {
        FillRect(command, kMissingSprite);
        return;
    }
    if (!command.preserveAspect) {
        DrawImage(command, texture->Id(), rect);
        return;
    }
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    if (width <= 0.0f || height <= 0.0f) return;
    // The largest rect of the image's proportions inside the command's rect, about its centre.
    const float scale = std::min(rect.width / width, rect.height / height);
    const float fitWidth = width * scale;
    const float fitHeight = height * scale;
    DrawImage(command, texture->Id(),
              {rect.x + (rect.width - fitWidth) * 0.5f, rect.y + (rect.height - fitHeight) * 0.5f, fitWidth,
               fitHeight});
}

// Here u and v place the point within rect and also pick the texel, so a partial fill reveals part
// of the picture instead of squeezing it. A flip mirrors only the texture coordinate: the filled
// area stays where it is. The turn uses the command's rect, even when rect is a smaller one fitted
// inside it.
void GlUiPass::AddImageVertex(const DrawCommand& command, const ScreenRect& rect, float u, float v) {
    m_PolygonPoints.push_back(ToOutput(command, rect.x + u * rect.width, rect.y + v * rect.height));
    m_PolygonUvs.push_back({command.flipX ? 1.0f - u : u, v});
}

// Moves the collected outline into the vertex batch; it does not draw by itself. Clearing both
// lists keeps the next image from starting with these points.
void GlUiPass::FlushImagePolygon(const DrawCommand& command, std::uint32_t texture) {
    AddPolygon(texture, m_PolygonPoints.data(), m_PolygonUvs.data(), static_cast<int>(m_PolygonPoints.size()),
               command.color);
    m_PolygonPoints.clear();
    m_PolygonUvs.clear();
}

void GlUiPass::DrawImage(const DrawCommand& command, std::uint32_t texture, const ScreenRect& rect) {
    const bool partial = command.fillMethod != FillMethod::None && command.fillAmount < 1.0f;
    if (rect.width <= 0.0f || rect.height <= 0.0f || command.color.a <= 0.0f) return;
    // A fill of zero or less shows nothing. A fill of 1 or more does not count as partial and
    // draws the whole image.
    if (partial && command.fillAmount <= 0.0f) return;
    if (partial && command.fillMethod == FillMethod::Radial360) {
        DrawRadialImage(command, texture, rect);
        return;
    }
    DrawCroppedImage(command, texture, rect);
}

void GlUiPass::DrawCroppedImage(const DrawCommand& command, std::uint32_t texture, const ScreenRect& rect) {
    const bool partial = command.fillMethod != FillMethod::None && command.fillAmount < 1.0f;
    const float amount = partial ? command.fillAmount : 1.0f;
    // The visible part in the unit square of the rect.
    float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
    // With an amount of 0.25, a horizontal fill covers u from 0 to 0.25, or from 0.75 to 1 when it
    // starts at the end. Every other partial method that arrives here is treated as vertical.
    if (partial && command.fillMethod == FillMethod::Horizontal) {
        if (command.fillFromEnd)
            u0 = 1.0f - amount;
        else
            u1 = amount;
    } else if (partial && command.fillFromEnd) {
        v1 = amount;  // from the top down
    } else if (partial) {
        v0 = 1.0f - amount;  // from the bottom up
    }
    AddImageVertex(command, rect, u0, v0);
    AddImageVertex(command, rect, u1, v0);
    AddImageVertex(command, rect, u1, v1);
    AddImageVertex(command, rect, u0, v1);
    FlushImagePolygon(command, texture);
}

// Builds the slice as a fan around the rect's centre. Starting at 0 with a fill of 0.5, the sweep
// is 180 degrees and the points are the centre, 0, 45, 135 and 180, which makes three triangles.
void GlUiPass::DrawRadialImage(const DrawCommand& command, std::uint32_t texture, const ScreenRect& rect) {
    // Angles in degrees, clockwise from 12 o'clock, measured in the unit square of the rect so
    // the slice ends on the rect's edge (not on a circle).
    const float sweep = command.fillAmount * 360.0f;
    // Filling from the end runs the slice backwards from the start angle: 0 degrees with a fill of
    // 0.25 covers -90 to 0.
    const float start = command.fillStartDegrees - (command.fillFromEnd ? sweep : 0.0f);
    const float end = start + sweep;
    auto edge = [&](float degrees) {
        const float angle = degrees * kDegreesToRadians;
        const float dx = std::sin(angle);
        const float dy = -std::cos(angle);
        // Dividing by the larger component pushes the direction out to the square's edge: 30
        // degrees lands at about (0.79, 0). The larger of a sine and cosine is at least about 0.7,
        // so this never divides by zero.
        const float reach = std::max(std::fabs(dx), std::fabs(dy));
        AddImageVertex(command, rect, 0.5f + 0.5f * dx / reach, 0.5f + 0.5f * dy / reach);
    };
    // The centre has to be the first point. A fill above one half makes the outline concave, and
    // the fan only covers it correctly from here.
    AddImageVertex(command, rect, 0.5f, 0.5f);
    // When the start lies exactly on a corner, this point is that corner, and the loop begins with
    // the next one.
    edge(start);
    // The rect's corners inside the sweep, in order: the first one past the start, then every 90.
    for (float corner = 45.0f + 90.0f * (std::floor((start - 45.0f) / 90.0f) + 1.0f); corner < end;
         corner += 90.0f)
        edge(corner);
    edge(end);
    FlushImagePolygon(command, texture);
}

// Places a ready-made text image, so the work is alignment in output pixels. It does its own
// turning instead of using ToOutput, because the position must be rounded after scaling and before
// the turn.
void GlUiPass::DrawText(const DrawCommand& command) {
    if (!m_Images) return;
    const TextImage text = m_Images->Text(command, m_ScaleY);
    if (!text.texture || !*text.texture) return;
    const ScreenRect& rect = command.rect;
    const float areaX = rect.x * m_ScaleX;
    const float areaY = rect.y * m_ScaleY;
    const float areaWidth = rect.width * m_ScaleX;
    const float areaHeight = rect.height * m_ScaleY;
    const float textureWidth = static_cast<float>(text.texture->Width());
    const float textureHeight = static_cast<float>(text.texture->Height());
    const float padding = static_cast<float>(text.padding);
    // Alignment uses the size without the padding border, which is put back when the quad is
    // placed. A texture 108 wide with padding 4, centred in 200, has a width of 100 and an offset
    // of 50, so its left edge is at 46.
    const float width = textureWidth - 2.0f * padding;
    const float height = textureHeight - 2.0f * padding;
    float x = areaX;
    if (command.align == TextAlign::Center)
        x += (areaWidth - width) * 0.5f;
    else if (command.align == TextAlign::Right)
        x += areaWidth - width;
    float y = areaY;
    if (command.verticalAlign == TextVerticalAlign::Middle)
        y += (areaHeight - height) * 0.5f;
    else if (command.verticalAlign == TextVerticalAlign::Bottom)
        y += areaHeight - height;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const float left = std::round(x) - padding;
    const float top = std::round(y) - padding;
    const float right = left + textureWidth;
    const float bottom = top + textureHeight;
    // Turned about the centre of the command's rect, in output pixels.
    const float cx = areaX + areaWidth * 0.5f;
    const float cy = areaY + areaHeight * 0.5f;
    const float angle = command.rotationDegrees * kDegreesToRadians;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    auto turn = [&](float px, float py) {
        const float dx = px - cx;
        const float dy = py - cy;
        return Point{cx + dx * c - dy * s, cy + dx * s + dy * c};
    };
    const Point points[] = {turn(left, top), turn(right, top), turn(right, bottom), turn(left, bottom)};
    const float u0 = command.flipX ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    const Point uvs[] = {{u0, 0.0f}, {u1, 0.0f}, {u1, 1.0f}, {u0, 1.0f}};
    // White keeps the colours of the text image as they are; only the opacity is applied here.
    AddPolygon(text.texture->Id(), points, uvs, 4,
               {1.0f, 1.0f, 1.0f, static_cast<float>(text.alpha) / 255.0f});
}

void GlUiPass::DrawTriangles(const DrawCommand& command) {
    // Leftover vertices that do not complete a triangle are dropped: 8 become 6.
    const std::size_t count = command.vertices.size() / 3 * 3;
    // With fewer colours than vertices used, the whole command takes its single colour.
    const bool perVertex = command.vertexColors.size() >= count;
    // The vertices go straight into the batch, past AddPolygon, so the texture has to be chosen
    // here. The command's rotation is not applied.
    UseTexture(m_White);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2& at = command.vertices[i];
        const Color& color = perVertex ? command.vertexColors[i] : command.color;
        m_Vertices.insert(m_Vertices.end(),
                          {at.x * m_ScaleX, at.y * m_ScaleY, 0.5f, 0.5f, color.r, color.g, color.b, color.a});
    }
}

bool GlUiPass::ClippedAway() const {
    return !m_Clips.empty() && (m_Clips.back().width <= 0 || m_Clips.back().height <= 0);
}

void GlUiPass::ApplyClip() {
    if (m_Clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // With an output 600 high, a clip at y 100 and 50 high starts at row 450 from the bottom.
    const Clip& clip = m_Clips.back();
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom.
    glScissor(clip.x, m_OutputHeight - clip.y - clip.height, clip.width, clip.height);
}

// Rounds the edges, not the size, so clips that touch in window pixels still touch in the output.
// Each entry is already cut to the one below it, so the top of the stack alone describes the
// visible area, and a clip inside an empty one is empty too.
void GlUiPass::PushClip(const ScreenRect& rect) {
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
    // The queued vertices belong to the old clip and must be drawn before the scissor changes.
    Flush();
    // Clips that do not overlap would give a negative size, which glScissor rejects; zero marks
    // them as empty.
    m_Clips.push_back({left, top, std::max(right - left, 0), std::max(bottom - top, 0)});
    // Inside an empty clip nothing is drawn at all (see Draw).
    if (!ClippedAway()) ApplyClip();
}

void GlUiPass::PopClip() {
    // An unmatched pop is the list builder's slip; ignoring it keeps the rest of the frame right.
    if (m_Clips.empty()) return;
    Flush();
    m_Clips.pop_back();
    // Brings back the outer clip, or switches the scissor off when none is left. If the outer clip
    // is empty, the old scissor may stay because nothing is drawn under it.
    if (!ClippedAway()) ApplyClip();
}

}  // namespace engine
