/*
 * Writes SVG sprites into a temporary asset folder, requests them from the cache at various drawn
 * sizes and checks the size of the texture that comes back, or that none does.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/SdlTextureCache.h"
#include "tests/engine/gl/SoftwareTarget.h"
#include "tests/engine/sdl/SpriteFolder.h"

namespace engine::test {
namespace {

class SdlTextureCacheTest : public ::testing::Test {
protected:
    // The size of the texture the cache hands out for drawing at this size.
    SDL_Point RasterFor(const std::string& sprite, float width, float height) {
        // Stays 0 x 0 when the cache returns null, so a missing sprite fails the size checks
        // instead of crashing.
        SDL_Point size{0, 0};
        if (const Texture* texture = m_Cache.Get(sprite, width, height)) size = {texture->Width(), texture->Height()};
        return size;
    }

    // Members are destroyed in reverse order, so the cache goes before the renderer it was given.
    SpriteFolder m_Sprites;
    SoftwareTarget m_Target{8, 8};
    SdlTextureCache m_Cache{m_Target.Renderer()};
};

TEST_F(SdlTextureCacheTest, SvgIsRasterisedAgainOnlyWhenDrawnMuchLarger) {
    m_Sprites.WriteSvg("Sprites/Icon", SpriteFolder::Solid(50, 50, "#ffffff"));
    struct Step {
        float drawn;
        int raster;
    };
    // In order: each step starts from the raster the one before left.
    const Step steps[] = {{20, 20}, {200, 200}, {100, 200}, {240, 200}, {300, 300}, {5000, 2048}};
    // With a raster of 200, drawing at 100 or 240 keeps it, 300 (1.5 times) renders anew, and 5000
    // stops at 2048.
    for (const Step& step : steps) {
        const SDL_Point size = RasterFor("Sprites/Icon", step.drawn, step.drawn);
        EXPECT_NEAR(size.x, step.raster, 1) << "drawn at " << step.drawn;
        EXPECT_NEAR(size.y, step.raster, 1) << "drawn at " << step.drawn;
    }
    // A larger raster replaces the smaller one instead of joining it.
    EXPECT_EQ(m_Cache.Count(), 1u);
}

TEST_F(SdlTextureCacheTest, RasterCoversBothSidesOfAStretchedRect) {
    m_Sprites.WriteSvg("Sprites/Wide", SpriteFolder::Solid(100, 50, "#ffffff"));
    // Filling 100 x 100 from 100 x 50 needs factor 1 across and 2 down. The larger one applies to
    // both sides, giving 200 x 100.
    const SDL_Point size = RasterFor("Sprites/Wide", 100, 100);
    EXPECT_NEAR(size.x, 200, 1);
    EXPECT_NEAR(size.y, 100, 1);
}

TEST_F(SdlTextureCacheTest, MissingSpritesAreRememberedUntilCleared) {
    EXPECT_EQ(m_Cache.Get("Sprites/Later", 10, 10), nullptr);
    m_Sprites.WriteSvg("Sprites/Later", SpriteFolder::Solid(10, 10, "#ffffff"));
    EXPECT_EQ(m_Cache.Get("Sprites/Later", 10, 10), nullptr);
    m_Cache.Clear();
    EXPECT_NE(m_Cache.Get("Sprites/Later", 10, 10), nullptr);
}

}  // namespace
}  // namespace engine::test
