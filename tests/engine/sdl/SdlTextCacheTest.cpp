/*
 * Draws text into a picture and measures the coloured pixels, then asks text caches directly for
 * textures to see what they reuse, render again and drop. The drawing cases compare boxes of ink
 * with tolerances instead of exact pixels, since glyph edges are blended. The cache cases draw
 * nothing: they read the cache's counters and the returned texture, opacity and padding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdl/SdlTextCache.h"
#include "tests/engine/platform/ScratchDirectory.h"
#include "tests/engine/gl/SoftwareTarget.h"

namespace engine::test {
namespace {

constexpr Rgba kBlack = SoftwareTarget::kBackgroundRgba;

// The thresholds here and in the two functions below leave out dark edge pixels and mixed colours:
// (130, 0, 0) counts as red, (110, 0, 0) and (130, 0, 130) do not.
bool Reddish(const Rgba& c) {
    return c.r > 120 && c.g < 60 && c.b < 60;
}
bool Bluish(const Rgba& c) {
    return c.b > 120 && c.r < 60 && c.g < 60;
}
bool Greenish(const Rgba& c) {
    return c.g > 120 && c.r < 60 && c.b < 60;
}

class SdlTextTest : public ::testing::Test {
protected:
    SoftwareTarget m_Target{300, 200};
};

TEST_F(SdlTextTest, TextIsDrawnInsideItsRectAsAligned) {
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
    };
    // Covers x 20 to 279 and y 20 to 179 inclusive, which is where the 279 and 179 below come
    // from.
    const ScreenRect rect{20, 20, 260, 160};
    const Case cases[] = {{TextAlign::Left, TextVerticalAlign::Top},
                          {TextAlign::Center, TextVerticalAlign::Middle},
                          {TextAlign::Right, TextVerticalAlign::Bottom}};
    for (const Case& c : cases) {
        DrawCommand text = TextCommand(rect, "Armory", {1, 1, 1, 1}, 32.0f);
        text.align = c.align;
        text.verticalAlign = c.vertical;
        const PixelBox ink = m_Target.Draw({text}).Ink(kBlack);
        SCOPED_TRACE(static_cast<int>(c.align));
        ASSERT_GT(ink.count, 100);
        EXPECT_GE(ink.left, 20);
        EXPECT_LE(ink.right, 279);
        EXPECT_GT(ink.Width(), 60);
        EXPECT_LT(ink.Width(), 200);
        const int leftGap = ink.left - 20;
        const int rightGap = 279 - ink.right;
        const int topGap = ink.top - 20;
        const int bottomGap = 179 - ink.bottom;
        // The gap on the side the text is aligned to. For centred text it is the difference of
        // both gaps, so 70 on the left and 73 on the right give 3.
        const int horizontalMiss = c.align == TextAlign::Left    ? leftGap
                                   : c.align == TextAlign::Right ? rightGap
                                                                 : std::abs(leftGap - rightGap);
        EXPECT_LT(horizontalMiss, 6);
        // The line's box includes room above the capitals and below the baseline.
        const int verticalMiss = c.vertical == TextVerticalAlign::Top      ? topGap
                                 : c.vertical == TextVerticalAlign::Bottom ? bottomGap
                                                                           : std::abs(topGap - bottomGap);
        EXPECT_LT(verticalMiss, 12);
    }
}

TEST_F(SdlTextTest, WrapKeepsLinesInsideTheWidth) {
    DrawCommand text = TextCommand({10, 0, 120, 200}, "one two three four five", {1, 1, 1, 1}, 20.0f);
    // Pins the line to the rect's left edge, so an overlong line runs out on the right, past 10 +
    // 120 = 130.
    text.align = TextAlign::Left;
    // The box is a value of its own and stays usable after the next Draw changes the picture.
    const PixelBox single = m_Target.Draw({text}).Ink(kBlack);
    EXPECT_GT(single.right, 130);  // without wrapping it runs past the rect
    text.wrap = true;
    const PixelBox wrapped = m_Target.Draw({text}).Ink(kBlack);
    EXPECT_LE(wrapped.right, 130);
    EXPECT_GT(wrapped.Height(), 2 * single.Height());
    // A word longer than the whole width is broken inside.
    text.runs[0].text = "1234567890123456789012345";
    const PixelBox broken = m_Target.Draw({text}).Ink(kBlack);
    EXPECT_LE(broken.right, 130);
    EXPECT_GT(broken.Height(), single.Height() + 10);
}

TEST_F(SdlTextTest, RunsKeepTheirColoursInOrder) {
    DrawCommand text = TextCommand({0, 0, 300, 200}, "RRRR", {1, 0, 0, 1}, 40.0f);
    // The second run starts with the space that separates the words, which keeps the two inks
    // apart.
    text.runs.push_back({" BBBB", {0, 0, 1, 1}});
    const TestPicture& picture = m_Target.Draw({text});
    const PixelBox red = picture.Find(Reddish);
    const PixelBox blue = picture.Find(Bluish);
    ASSERT_GT(red.count, 50);
    ASSERT_GT(blue.count, 50);
    EXPECT_LT(red.right, blue.left);
}

TEST_F(SdlTextTest, OutlineIsDrawnBehindTheLetters) {
    DrawCommand text = TextCommand({0, 0, 300, 200}, "Gold", {1, 1, 1, 1}, 48.0f);
    // White letters on black blend to greys, where red and blue are as high as green, so none of
    // them counts as greenish. Green found after this comes from the outline.
    EXPECT_EQ(m_Target.Draw({text}).Find(Greenish).count, 0);
    text.outlineColor = {0, 1, 0, 1};
    text.outlineWidth = 3.0f;
    const TestPicture& picture = m_Target.Draw({text});
    const PixelBox outline = picture.Find(Greenish);
    // Near-white only, which leaves out the outline and the blended rim between outline and fill.
    const PixelBox letters = picture.Find([](const Rgba& c) { return c.r > 240 && c.g > 240 && c.b > 240; });
    EXPECT_GT(outline.count, 200);
    EXPECT_GT(letters.count, 200);  // the fill still shows on top
    EXPECT_LT(outline.left, letters.left);
    EXPECT_GT(outline.right, letters.right);
}

TEST_F(SdlTextTest, MissingFontDrawsNothingAndSaysWhatToInstall) {
    ScratchDirectory empty;
    Log::ClearMemory();
    // This cache gets a locator of its own that knows just an empty folder, so the lookup finds no
    // font even where DejaVu is installed.
    SdlTextCache texts(m_Target.Renderer(), FontLocator({empty.Path()}, false), {});
    const DrawCommand text = TextCommand({0, 0, 100, 50}, "Hello");
    EXPECT_EQ(texts.Get(text, 1.0f).texture, nullptr);
    EXPECT_EQ(texts.Get(text, 1.0f).texture, nullptr);
    int lines = 0;
    for (const std::string& line : Log::Recent(100))
        lines += line.find("fonts-dejavu-core") != std::string::npos;
    // Two failed requests must share one log line; a text requested every frame would otherwise
    // flood the log.
    EXPECT_EQ(lines, 1);
}

class SdlTextCacheTest : public ::testing::Test {
protected:
    // Rect, colour and size are fixed, so texts made here differ by their string alone.
    static DrawCommand Text(const std::string& text) { return TextCommand({0, 0, 200, 50}, text); }

    SoftwareTarget m_Target{64, 64};
};

TEST_F(SdlTextCacheTest, KeepsTheRecentlyUsedWithinItsCount) {
    // Room for three textures and 1 GiB, which a few single letters do not reach, so the count
    // alone decides what is dropped.
    SdlTextCache texts(m_Target.Renderer(), FontLocator(), {3, 1u << 30});
    for (const char* text : {"A", "B", "C"}) ASSERT_NE(texts.Get(Text(text), 1.0f).texture, nullptr);
    texts.Get(Text("A"), 1.0f);  // A is now the most recent, B the oldest
    // The fourth texture pushes out B. Rendered() is 4 after A, B, C and D, stays 4 while A and C
    // come from the cache, and reaches 5 when B has to be rendered again.
    texts.Get(Text("D"), 1.0f);
    EXPECT_EQ(texts.Count(), 3u);
    EXPECT_EQ(texts.Rendered(), 4u);
    texts.Get(Text("A"), 1.0f);
    texts.Get(Text("C"), 1.0f);
    EXPECT_EQ(texts.Rendered(), 4u);
    texts.Get(Text("B"), 1.0f);
    EXPECT_EQ(texts.Rendered(), 5u);
}

TEST_F(SdlTextCacheTest, StaysWithinItsMemoryForEverNewTexts) {
    const std::size_t limit = 256u << 10;
    // The count of 1000 lies above the 300 texts below, so only the limit of 256 KiB can force
    // textures out.
    SdlTextCache texts(m_Target.Renderer(), FontLocator(), {1000, limit});
    std::size_t peak = 0;
    for (int i = 0; i < 300; ++i) {
        // Each i gives a different number, from 0 up to 2367781, so no request can be answered
        // from the cache.
        ASSERT_NE(texts.Get(Text("Gold " + std::to_string(i * 7919)), 1.0f).texture, nullptr);
        // Sampled after each request, so exceeding the limit even once shows in the peak.
        peak = std::max(peak, texts.Bytes());
    }
    EXPECT_LE(peak, limit);
    // More than five left shows that a full cache is not simply emptied; fewer than 300 shows that
    // it did drop some.
    EXPECT_GT(texts.Count(), 5u);
    EXPECT_LT(texts.Count(), 300u);
}

TEST_F(SdlTextCacheTest, AFadingTextReusesItsTexture) {
    SdlTextCache texts(m_Target.Renderer(), FontLocator(), {});
    DrawCommand text = Text("Level up");
    text.outlineColor = {0, 0, 0, 1};
    text.outlineWidth = 2.0f;
    const TextImage opaque = texts.Get(text, 1.0f);
    // Fill and outline fade together. The texture stays the same and the opacity is returned
    // beside it: 0.4 * 255 = 102.
    text.runs[0].color.a = 0.4f;
    text.outlineColor.a = 0.4f;
    const TextImage faded = texts.Get(text, 1.0f);
    EXPECT_EQ(texts.Rendered(), 1u);
    EXPECT_EQ(faded.texture, opaque.texture);
    EXPECT_EQ(opaque.alpha, 255);
    EXPECT_EQ(faded.alpha, 102);
    EXPECT_EQ(opaque.padding, 2);
    // What changes the pixels gets a texture of its own.
    text.runs[0].color = {1, 0, 0, 0.4f};
    texts.Get(text, 1.0f);
    text.bold = true;
    texts.Get(text, 1.0f);
    // One texture for the first colour at both opacities, one for red and one for bold red.
    EXPECT_EQ(texts.Rendered(), 3u);
}

}  // namespace
}  // namespace engine::test
