#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace engine::test {

// A temporary asset root that tests put sprite files into.
class SpriteFolder {
public:
    // Writes Resources/<path>.svg.
    void WriteSvg(const std::string& path, const std::string& svg) const {
        const std::filesystem::path file = AssetPaths::ResourcesDir() / (path + ".svg");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << svg;
    }

    // Writes Resources/<path>.png, a picture of one colour.
    void WritePng(const std::string& path, int width, int height, Uint32 argb) const {
        const std::filesystem::path file = AssetPaths::ResourcesDir() / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb);
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
    }

    // An SVG of one colour.
    static std::string Solid(int width, int height, const std::string& fill) {
        const std::string w = std::to_string(width);
        const std::string h = std::to_string(height);
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h + "'><rect width='" +
               w + "' height='" + h + "' fill='" + fill + "'/></svg>";
    }

    // A 100 x 100 SVG: red on the left half, blue on the right.
    static std::string RedLeftBlueRight() {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
               "<rect width='50' height='100' fill='#ff0000'/><rect x='50' width='50' height='100' "
               "fill='#0000ff'/>"
               "</svg>";
    }

private:
    TestAssetFolder m_Assets;
};

}  // namespace engine::test
