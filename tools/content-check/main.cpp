// playhouse-content-check CONTENT
//
// CONTENT is the content folder or its packed archive. Loads every scene of its scenes/ and makes
// a copy of every template of its templates/, headless, and prints every problem the loader reports (each names its
// file, object path and field). Exits 0 when there is none, 1 otherwise. A template that names
// objects of a scene says so with "usedIn": SCENE, and is copied into that scene. Then it prints
// the warnings of the checks of a running scene (each check in a file of its own); warnings do
// not change the exit status. Last, in every scene, the drops a child means for an area and that
// the area misses (DropsOnAreas.h): each is a problem.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneFile.h"
#include "tools/content-check/BarChecks.h"
#include "tools/content-check/BareBands.h"
#include "tools/content-check/CharacterChecks.h"
#include "tools/content-check/DropsOnAreas.h"
#include "tools/content-check/FurnitureChecks.h"
#include "tools/content-check/MiniGameChecks.h"
#include "tools/content-check/Occlusion.h"
#include "tools/content-check/RestingOnSurfaces.h"
#include "tools/content-check/ScreenShapes.h"
#include "tools/content-check/ShellChecks.h"
#include "tools/content-check/TapAnswers.h"
#include "tools/content-check/TouchTargets.h"
#include "tools/content-check/ToyChecks.h"
#include "tools/content-check/WorldChecks.h"

namespace fs = std::filesystem;

namespace {

// Runs `check` in a fresh engine and returns the lines it logged as problems.
template <class F>
std::vector<std::string> problemsOf(const fs::path& contentDir, F check) {
    engine::Log::startCapture(false);
    {
        engine::Engine e(contentDir);
        check(e);
        e.step(1.0f / 60);
    }
    // Information lines are the game's own diagnostics (a menu says which run it is); only
    // warnings and errors are problems of the content.
    std::vector<std::string> lines = engine::Log::capturedProblems();
    engine::Log::stopCapture();
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: playhouse-content-check CONTENT (a content folder or its archive)\n");
        return 2;
    }
    fs::path content = argv[1];
    // Held for the whole check, so an archive is opened once for every engine below.
    std::string why;
    auto files = engine::ContentFiles::open(content, &why);
    if (!files) {
        std::fprintf(stderr, "playhouse-content-check: %s\n", why.c_str());
        return 2;
    }
    int problems = 0, checked = 0;
    auto report = [&](const std::vector<std::string>& lines) {
        for (const auto& l : lines) std::printf("%s\n", l.c_str());
        problems += static_cast<int>(lines.size());
    };

    for (const std::string& scene : files->filesBelow("scenes", ".json")) {
        ++checked;
        report(problemsOf(content, [&](engine::Engine& e) {
            if (auto file = engine::SceneFile::load(*files, scene)) {
                e.loadSceneFrom(*file);
                e.step(1.0f / 60);  // start hooks: characters find their hands
                const std::string& name = scene;
                checkCharacterContent(e, name);
                playhouse::contentcheck::checkFurniture(e, name);
                playhouse::contentcheck::checkShell(e, name);
                playhouse::contentcheck::checkWorld(e, name);
                playhouse::contentcheck::checkBarAndTethered(e, name);
                playhouse::contentcheck::checkToys(e, name);
                playhouse::contentcheck::checkMiniGames(e, name);
            }
        }));
    }
    for (const std::string& relative : files->filesBelow("templates", ".json")) {
        ++checked;
        std::string usedIn;
        // The copy below reports the file's faults.
        auto j = nlohmann::json::parse(files->read(relative).value_or(""), nullptr, false, true);
        if (j.is_object() && j.contains("usedIn") && j["usedIn"].is_string()) usedIn = j["usedIn"].get<std::string>();
        report(problemsOf(content, [&](engine::Engine& e) {
            if (usedIn.empty() || !e.loadSceneNow(usedIn)) e.newEmptyScene("Template check");
            e.instantiate(relative);
        }));
    }
    report(engine::Reflection::refusedRegistrations());  // two component classes under one name
    int warnings = 0;
    for (const std::string& scene : files->filesBelow("scenes", ".json")) {
        engine::Log::startCapture(false);  // the problems were reported above
        auto file = engine::SceneFile::load(*files, scene);
        if (!file) {
            engine::Log::stopCapture();
            continue;
        }
        engine::Engine e(content);
        e.loadSceneFrom(*file);
        e.step(1.0f / 60);
        engine::Log::stopCapture();
        std::vector<std::string> lines = playhouse::contentcheck::floatingThings(e, file->name);
        for (auto& l : playhouse::contentcheck::shellWarnings(e, file->name)) lines.push_back(l);
        for (auto& l : playhouse::contentcheck::worldWarnings(e, file->name)) lines.push_back(l);
        for (auto& l : playhouse::contentcheck::smallTouchTargets(e, file->name)) lines.push_back(l);
        for (const auto& l : lines) std::printf("warning: %s\n", l.c_str());
        warnings += static_cast<int>(lines.size());
        // A picture a child sees as a thing that answers no tap is a fault of the place too.
        report(playhouse::contentcheck::picturesThatAnswerNoTap(e, file->name));
        report(playhouse::contentcheck::pressTargetsCoveredByOthers(e, file->name));
        // A drop a child means for an area and that the area does not take is a fault of the place.
        engine::Log::startCapture(false);  // the trial drops log their own lines
        std::vector<std::string> missed = playhouse::contentcheck::missedDrops(e, file->name);
        engine::Log::stopCapture();
        report(missed);
    }
    // The landscape screens on the screens of real phones and tablets, past their opening second:
    // the place's own pictures from edge to edge, nothing cut; in the free-play places nobody and
    // nothing a child may take cut or hidden either.
    for (const std::string& scene : files->filesBelow("scenes", ".json")) {
        auto file = engine::SceneFile::load(*files, scene);
        if (!file || file->orientation != engine::ScreenOrientation::Landscape) continue;
        for (const auto& shape : playhouse::contentcheck::kScreenShapes) {
            engine::Log::startCapture(false);
            engine::Engine e(content);
            e.screen().width = shape.width;
            e.screen().height = shape.height;
            e.loadSceneFrom(*file);
            for (int frame = 0; frame < 70; ++frame) e.step(1.0f / 60);
            engine::Log::stopCapture();
            if (!playhouse::contentcheck::isDrawnInTheWorld(e)) break;
            report(playhouse::contentcheck::bareBands(e, file->name, shape));
            report(playhouse::contentcheck::cutByTheEdges(e, file->name, shape));
            if (!playhouse::contentcheck::isFreePlayPlace(e) || &shape != &playhouse::contentcheck::kScreenShapes[0])
                continue;
            // What a child may take is not hidden behind other pictures: at rest, and with every
            // door open (a door that opens covers nothing a child may take).
            report(playhouse::contentcheck::hiddenThings(e, file->name, "at rest"));
            engine::Log::startCapture(false);
            playhouse::contentcheck::openEveryLocker(e);
            for (int frame = 0; frame < 70; ++frame) e.step(1.0f / 60);
            engine::Log::stopCapture();
            report(playhouse::contentcheck::hiddenThings(e, file->name, "with every door open"));
        }
    }
    std::printf("%d files checked, %d problems, %d warnings\n", checked, problems, warnings);
    return problems == 0 ? 0 : 1;
}
