// A font that ships with the content is found in its fonts/ folder and drawn alike from the folder
// and from the packed archive, where SDL_ttf reads it piece by piece through the archive's stream.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/content/ContentFiles.h"
#include "engine/render/Font.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInstalledFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

struct Drawn {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

Drawn draw(const engine::Font& font, const std::string& text) {
    Drawn d;
    SDL_Surface* s = font.render(text, 40);
    if (!s) return d;
    d.width = s->w;
    d.height = s->h;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) d.alpha.push_back(static_cast<uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    return d;
}

TEST(ContentFonts, AFontOfTheContentIsDrawnTheSameFromTheFolderAndFromTheArchive) {
    if (!fs::exists(kInstalledFont)) GTEST_SKIP() << "fonts-sil-andika is not installed";
    std::random_device rd;
    fs::path temp = fs::temp_directory_path() / ("playhouse-font-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp / "content/fonts/reading");
    // A name no installed font has, so it can only be found in the content.
    fs::copy_file(kInstalledFont, temp / "content/fonts/reading/Storybook.ttf");
    std::string pack = "cd \"" + (temp / "content").string() + "\" && \"" PLAYHOUSE_CMAKE_COMMAND "\" -E tar cf \"" +
                       (temp / "content.zip").string() + "\" --format=zip -- fonts";
    ASSERT_EQ(std::system(pack.c_str()), 0);

    std::vector<Drawn> drawn;
    for (const fs::path& where : {temp / "content", temp / "content.zip"}) {
        auto content = engine::ContentFiles::open(where);
        ASSERT_TRUE(content) << where;
        std::string error;
        auto byName = engine::Font::load(*content, "Storybook", &error);
        ASSERT_TRUE(byName) << where << ": " << error;
        EXPECT_EQ(byName->file(), "fonts/reading/Storybook.ttf");
        EXPECT_TRUE(engine::Font::load(*content, "fonts/reading/Storybook.ttf")) << "by its content path too";
        EXPECT_FALSE(engine::Font::load(*content, "fonts/Storybook.ttf")) << "a path is exact";
        // Two sizes: each opens its own stream on the file.
        drawn.push_back(draw(*byName, "Hello, friends!"));
        EXPECT_GT(byName->measure("Hello", 80).x, byName->measure("Hello", 40).x);
    }
    ASSERT_GT(drawn[0].width, 100);
    EXPECT_EQ(drawn[1].width, drawn[0].width);
    EXPECT_EQ(drawn[1].height, drawn[0].height);
    EXPECT_TRUE(drawn[1].alpha == drawn[0].alpha);
    std::error_code ec;
    fs::remove_all(temp, ec);
}

}  // namespace
