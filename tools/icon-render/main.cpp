// playhouse-icon-render ICON.svg OUT NAME SIZE...
//
// Draws the square picture ICON.svg SIZE pixels wide with the game's own SVG rasteriser and
// writes OUT/<SIZE>x<SIZE>/apps/NAME.png for each size: the icon theme's folder layout. Exits 1
// (saying why) when the picture cannot be read or a file cannot be written.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Sprite.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: playhouse-icon-render ICON.svg OUT NAME SIZE...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path icon = fs::absolute(argv[1], ec), out = argv[2];
    std::string name = argv[3], error;
    auto sprite = engine::Sprite::load(fs::path(), icon.string(), &error);
    if (!sprite) {
        std::fprintf(stderr, "playhouse-icon-render: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "playhouse-icon-render: %s is not a size from 1 to 1024\n", argv[i]);
            return 2;
        }
        engine::SurfacePtr pixels = sprite->rasterise(size);
        fs::path folder = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        fs::create_directories(folder, ec);
        fs::path file = folder / (name + ".png");
        if (!pixels || IMG_SavePNG(pixels.get(), file.c_str()) != 0) {
            std::fprintf(stderr, "playhouse-icon-render: cannot write %s (%s)\n", file.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}
