// libFuzzer target for the scene and template loader: any text, read as a scene file and as a
// template file, must load or be refused with content errors, and the scene it builds must play
// a few frames (physics, animation, particles, drawing into a small target) without a crash, a
// sanitizer report, or memory beyond the fuzzer's limits.
// Built and run by scripts/fuzz-scenes.sh.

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
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"

namespace {

namespace fs = std::filesystem;

// A content folder (PLAYHOUSE_FUZZ_WORK, or one in the temporary folder) linking the project's
// art, audio and clips (PLAYHOUSE_FUZZ_CONTENT), with a templates/ folder of its own where each
// input is written as a template.
struct Setup {
    fs::path content;
    std::unique_ptr<engine::OffscreenTarget> target;

    Setup() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Log::startCapture(/*echo=*/false);
        const char* work = std::getenv("PLAYHOUSE_FUZZ_WORK");
        content = work ? fs::path(work) : fs::temp_directory_path() / ("playhouse-fuzz-scenes-" + std::to_string(getpid()));
        fs::create_directories(content / "templates");
        const char* project = std::getenv("PLAYHOUSE_FUZZ_CONTENT");
        if (project)
            for (const char* folder : {"art", "audio", "anim"}) {
                std::error_code ec;
                fs::create_directory_symlink(fs::path(project) / folder, content / folder, ec);
            }
        target = std::make_unique<engine::OffscreenTarget>(320, 240);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void play(engine::Engine& e) {
    for (int i = 0; i < 4; ++i) e.step(1.0f / 60);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup& s = setup();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Log::clearCaptured();
    {
        engine::Engine e(s.content);
        e.screen().width = 320;
        e.screen().height = 240;
        e.system<engine::DrawingSystem>().setTarget(s.target.get());

        // As a scene file.
        if (auto file = engine::SceneFile::parse(text, "fuzz scene")) e.loadSceneFrom(*file);
        play(e);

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
    engine::Log::clearCaptured();
    return 0;
}
