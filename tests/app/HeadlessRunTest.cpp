// The headless host in this process: the screenshot is the picture the last frame drew, while
// the dump is the state after that frame, even when the frame asks for another scene or the
// game quits early.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Hosts.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Platform.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

// Asks for a scene and for the quit at given frames (0: never).
class FrameCue : public engine::Component {
public:
    int loadAtFrame = 0;
    std::string scene;
    int quitAtFrame = 0;

    static void reflect(engine::ClassBuilder<FrameCue>& c) {
        c.field("loadAtFrame", &FrameCue::loadAtFrame);
        c.field("scene", &FrameCue::scene);
        c.field("quitAtFrame", &FrameCue::quitAtFrame);
    }
    void frameStep() override {
        long frame = engine().time().frameCount;
        if (frame == loadAtFrame) engine().loadScene(scene);
        if (frame == quitAtFrame) engine::Platform::quit();
    }
};
PLAYHOUSE_REGISTER_COMPONENT(FrameCue)

namespace {

namespace fs = std::filesystem;

// A scene with only a camera clearing to `background`, and `extra` objects.
std::string roomScene(const std::string& name, const std::string& background, const std::string& extra = "") {
    return R"({ "scene": ")" + name + R"(", "referenceResolution": [64, 48], "orientation": "landscape",
      "objects": [
        { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
          "components": [ { "class": "Camera", "orthographicSize": 5, "backgroundColor": )" +
           background + " } ] }" + extra + " ] }";
}

// The colour in the middle of a PNG file as 0xRRGGBB, or -1 when it cannot be read.
long middleColour(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return -1;
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch;
    const uint8_t* p = row + (rgba->w / 2) * 4;
    long colour = (long{p[0]} << 16) | (long{p[1]} << 8) | p[2];
    SDL_FreeSurface(rgba);
    return colour;
}

class HeadlessRun : public EngineFixture {};

TEST_F(HeadlessRun, TheScreenshotIsWhatTheLastFrameDrewAndTheDumpWhatFollowed) {
    constexpr long kRed = 0xff0000, kBlue = 0x0000ff;
    struct Case {
        const char* what;
        int loadAtFrame, quitAtFrame;
        long frames;  // stepped before the run ends
        long picture;
        const char* dumpedScene;
    } cases[] = {
        {"the last frame asks for the next scene", 3, 0, 3, kRed, "Blue Room"},
        {"an earlier frame switched scenes", 2, 0, 3, kBlue, "Blue Room"},
        {"the game quits before the last frame", 0, 2, 2, kRed, "Red Room"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Platform::resetForTests();
        fs::path content = tempDir() / c.what;
        fs::create_directories(content / "scenes");
        std::ofstream(content / "scenes/Red Room.json") << roomScene(
            "Red Room", "[1, 0, 0, 1]",
            R"(, { "name": "Cue", "components": [ { "class": "FrameCue", "scene": "Blue Room", "loadAtFrame": )" +
                std::to_string(c.loadAtFrame) + R"(, "quitAtFrame": )" + std::to_string(c.quitAtFrame) + " } ] }");
        std::ofstream(content / "scenes/Blue Room.json") << roomScene("Blue Room", "[0, 0, 1, 1]");
        useContentDir(content);

        app::AppOptions options;
        options.contentDir = content;
        options.scene = "Red Room";
        options.headless = true;
        options.frames = 3;
        options.screenshot = content / "shot.png";
        options.dump = content / "dump.json";
        ASSERT_EQ(app::runHeadless(engine(), options), 0) << logText();

        EXPECT_EQ(engine().time().frameCount, c.frames);
        EXPECT_EQ(middleColour(options.screenshot), c.picture);
        std::ifstream dumpFile(options.dump);
        std::ostringstream dump;
        dump << dumpFile.rdbuf();
        EXPECT_EQ(nlohmann::json::parse(dump.str())["scene"], c.dumpedScene);
    }
}

}  // namespace
}  // namespace playhouse::testing
