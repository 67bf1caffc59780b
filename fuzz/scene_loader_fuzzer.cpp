// libFuzzer target for the scene and template loader: any text, read as a scene file and as a
// template file, must load or be refused with content errors, and the scene it builds must play
// a few frames and a drag of the finger (the game's components, physics, animation, particles,
// drawing into a small target) without a crash, a sanitizer report, or memory beyond the
// fuzzer's limits.
// The game's library is linked in, so every class a real scene names is registered.
// Built and run by scripts/fuzz-scenes.sh, with the real scenes among its seeds.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"

namespace {

namespace fs = std::filesystem;

// A content folder of this process (in PLAYHOUSE_FUZZ_WORK, or in the temporary folder) linking
// the project's art, audio and clips (PLAYHOUSE_FUZZ_CONTENT), with a templates/ folder of its
// own where each input is written as a template, beside links to the project's template folders
// (the real scenes copy them). It is removed when the fuzzer ends.
struct Setup {
    fs::path content;
    std::unique_ptr<engine::OffscreenTarget> target;

    Setup() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Log::startCapture(/*echo=*/false);
        const char* work = std::getenv("PLAYHOUSE_FUZZ_WORK");
        // One folder per process: parallel fuzzing jobs must not write each other's template.
        content = (work ? fs::path(work) : fs::temp_directory_path()) / ("playhouse-fuzz-scenes-" + std::to_string(getpid()));
        fs::create_directories(content / "templates");
        const char* project = std::getenv("PLAYHOUSE_FUZZ_CONTENT");
        if (project)
            for (const char* folder : {"art", "audio", "anim"}) {
                std::error_code ec;
                fs::create_directory_symlink(fs::path(project) / folder, content / folder, ec);
            }
        if (project) {
            std::error_code ec;
            for (fs::directory_iterator it(fs::path(project) / "templates", ec), end; !ec && it != end; it.increment(ec))
                if (it->is_directory()) {
                    std::error_code linkError;
                    fs::create_directory_symlink(it->path(), content / "templates" / it->path().filename(), linkError);
                }
        }
        target = std::make_unique<engine::OffscreenTarget>(320, 240);
    }
    ~Setup() {
        std::error_code ec;
        fs::remove_all(content, ec);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void play(engine::Engine& e, int frames = 4) {
    for (int i = 0; i < frames; ++i) e.step(1.0f / 60);
}

// A finger pressed in the middle of the screen, dragged aside and let go, and the frames after it
// in which the game's drag controller resolves the drop.
void dragAcross(engine::Engine& e) {
    e.input().pressFinger(0, {160, 120});
    play(e, 1);
    for (float x : {180.0f, 200.0f, 220.0f}) {
        e.input().moveFinger(0, {x, 100});
        play(e, 1);
    }
    e.input().releaseFinger(0, {220, 100});
    play(e, 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup& s = setup();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Log::clearCaptured();
    // Every input starts as the game does: the game's shared state and the platform's services
    // fresh (an empty data folder, the fixed random seed).
    engine::StaticReset::runAll();
    engine::Platform::resetForTests();
    {
        engine::Engine e(s.content);
        e.screen().width = 320;
        e.screen().height = 240;
        e.system<engine::DrawingSystem>().setTarget(s.target.get());

        // As a scene file.
        if (auto file = engine::SceneFile::parse(text, "fuzz scene")) e.loadSceneFrom(*file);
        play(e);
        dragAcross(e);

        // As a template file, copied into an empty scene.
        {
            std::ofstream out(s.content / "templates/fuzz.json", std::ios::binary | std::ios::trunc);
            out << text;
        }
        engine::SceneBuilder::forgetTemplates();
        e.newEmptyScene("Template");
        e.instantiate("templates/fuzz.json");
        play(e);
        e.system<engine::DrawingSystem>().setTarget(nullptr);
    }
    engine::StaticReset::runAll();
    engine::Log::clearCaptured();
    return 0;
}
