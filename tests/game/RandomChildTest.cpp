// A random child in every place: taps, drags, two and three fingers at once, the back key and the
// settings button, from a fixed seed. After each place (and each time the child left it and came
// back): nothing was reported in the log, every thing a child can pick up still exists, is shown
// or hidden as it was, and lies where a child can see it or on a placement area, and every state
// file written decodes. Coming back, every thing shown at the first visit is shown again, whole.
//
// PLAYHOUSE_SOAK_FRAMES sets the frames played in each place (a short run by default, for the
// normal suite and the sanitizer build); PLAYHOUSE_SOAK_SEED changes the seed and
// PLAYHOUSE_SOAK_SCENE plays one place only.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/Camera.h"
#include "engine/platform/Platform.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterManager.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/shell/NextButtonEventClick.h"
#include "nrbf/SceneStateFile.h"
#include "tests/game/WholeGameFixture.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

long fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    return end && *end == 0 && value > 0 ? value : fallback;
}

struct Thing {
    engine::Ref<engine::SceneObject> object;
    std::string name;
    bool activeSelf;
    float scale;
    bool handedOut;  // in the stock of a generator, which shows it when it hands it out
};

class RandomChild : public WholeGameFixture {
protected:
    static bool inCharacterBar(const engine::SceneObject& o) {
        const auto* character = o.getComponent<CharacterManager>();
        return character && character->isInCharacterBar;
    }
    // The figures of the run, printed at the end.
    long frames = 0, gestures = 0, visits = 0, checks = 0;

    void enter(const std::string& scene) {
        // The loading screen is always on its way somewhere: where the menu's play button sends it.
        if (scene == "Loading") NextButtonEventClick::nextScene = "Jungle Map 1";
        ASSERT_TRUE(loadOnItsScreen(scene)) << scene;
        ++visits;
        stepSeconds(1.5f);  // the stored state is back after one second
        things.clear();
        std::set<const engine::SceneObject*> stock;
        for (ObjectGenerator* g : engine().findComponents<ObjectGenerator>(/*includeInactive=*/true))
            for (const auto& held : g->arrayOfObjectsHolding)
                if (held) stock.insert(held.get());
        for (Interactable* i : engine().findComponents<Interactable>(/*includeInactive=*/true))
            things.push_back({engine::Ref<engine::SceneObject>(&i->sceneObject()), i->sceneObject().path(),
                              i->sceneObject().activeSelf(), std::fabs(i->sceneObject().localScale().x),
                              stock.count(&i->sceneObject()) > 0});
    }

    // What the child can see of the place: everything the camera shows, from its leftmost to
    // its rightmost position.
    engine::Bounds visibleWorld() {
        engine::Camera* camera = engine::Camera::main();
        engine::Vec3 c = camera->sceneObject().worldPosition();
        float left = c.x, right = c.x;
        if (CameraController* pan = CameraController::instance.get()) {
            left = std::min(left, pan->minimum_CameraX);
            right = std::max(right, pan->maximum_CameraX);
        }
        float hw = camera->halfWidth(), hh = camera->orthographicSize;
        return engine::Bounds::fromMinMax({left - hw, c.y - hh, -1e6f}, {right + hw, c.y + hh, 1e6f});
    }

    void checkPlace(const std::string& scene, const std::string& when) {
        ++checks;
        for (int f = 0; f < 3; ++f) cancel(f);
        stepSeconds(2);  // whatever was let go lands
        std::vector<std::string> problems = loggedProblems();
        std::vector<std::string> fresh;
        for (size_t i = reportedBefore; i < problems.size(); ++i)
            // A map sign of a place still being built says so; that is the game telling, not a fault.
            if (problems[i].find("which is not a scene yet") == std::string::npos) fresh.push_back(problems[i]);
        EXPECT_TRUE(fresh.empty()) << scene << ", " << when << ": " << problemsText(fresh);
        reportedBefore = problems.size();
        if (engine().activeSceneName() != scene) return;  // left while landing: the next visit checks
        engine::Bounds seen = visibleWorld();
        for (const Thing& t : things) {
            engine::SceneObject* o = t.object.get();
            EXPECT_TRUE(o) << scene << ", " << when << ": \"" << t.name << "\" is gone";
            if (!o) continue;
            // A crate's or a box's stock comes out when it is tapped: that is no thing appearing.
            if (!(t.handedOut && o->activeSelf())) {
                EXPECT_EQ(o->activeSelf(), t.activeSelf) << scene << ", " << when << ": \"" << t.name << "\" "
                                                         << (t.activeSelf ? "vanished" : "appeared");
            }
            // A character the child put in the character bar is drawn small there, by the bar.
            if (!inCharacterBar(*o)) {
                EXPECT_GT(std::fabs(o->localScale().x), t.scale * 0.5f)
                    << scene << ", " << when << ": \"" << t.name << "\" shrank to a speck under "
                    << (o->parent() ? o->parent()->path() : std::string("the scene"));
            }
            bool onArea = false;
            // On a placement area, or on a point of one (the character bar's points among them,
            // which ride below the screen while the bar is closed).
            for (engine::SceneObject* p = o->parent(); p && !onArea; p = p->parent())
                onArea = p->getComponent<PlacingObjectData>() != nullptr || p->name().rfind("Point ", 0) == 0;
            engine::Vec3 at = o->worldPosition();
            EXPECT_TRUE(onArea || seen.contains2D(at.xy()))
                << scene << ", " << when << ": \"" << t.name << "\" lies out of sight at (" << at.x << ", " << at.y
                << ") under " << (o->parent() ? o->parent()->path() : std::string("the scene"));
        }
        checkStateFiles(scene + ", " + when);
    }

    // The things shown in a place (by name, their sizes), stock not yet handed out left aside. A
    // character waiting in the character bar is drawn small there: it counts as whole.
    std::map<std::string, std::vector<float>> shownThings() {
        std::map<std::string, std::vector<float>> shown;
        for (const Thing& t : things) {
            engine::SceneObject* o = t.object.get();
            if (!o || !t.activeSelf || t.handedOut) continue;
            shown[o->name()].push_back(inCharacterBar(*o) ? kWhole : t.scale);
        }
        return shown;
    }
    static constexpr float kWhole = 1e9f;

    // After leaving and coming back (the state file written and read in between): every thing
    // shown at the first visit is shown again and not shrunk. The things are looked up again,
    // since the place was built anew.
    void checkNothingLostByLeaving(const std::string& scene, const std::map<std::string, std::vector<float>>& before) {
        if (engine().activeSceneName() != scene) return;
        std::map<std::string, std::vector<float>> now = shownThings();
        for (const auto& [name, sizes] : before) {
            float smallest = std::min(*std::min_element(sizes.begin(), sizes.end()), 1.0f);
            const std::vector<float>& found = now[name];
            long whole = std::count_if(found.begin(), found.end(), [&](float s) { return s > smallest * 0.5f; });
            EXPECT_GE(whole, static_cast<long>(sizes.size()))
                << scene << ", back after leaving: " << sizes.size() << " \"" << name << "\" shown at the first visit, "
                << whole << " now";
        }
    }

    void checkStateFiles(const std::string& where) {
        const fs::path folder = engine::Platform::dataDirectory();
        if (!fs::exists(folder)) return;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.path().extension() != ".dat") continue;
            auto read = nrbf::readMyLevelDataFile(e.path());
            EXPECT_TRUE(read.ok()) << where << ": " << e.path().filename() << " does not decode: "
                                   << (read.ok() ? "" : read.error().describe());
        }
    }

    static std::string problemsText(const std::vector<std::string>& lines) {
        std::ostringstream out;
        for (const auto& l : lines) out << "\n  " << l;
        return out.str();
    }

    Vec2 anywhere() {
        const engine::Screen& s = engine().screen();
        return {std::uniform_real_distribution<float>(2, static_cast<float>(s.width) - 2)(random),
                std::uniform_real_distribution<float>(2, static_cast<float>(s.height) - 2)(random)};
    }
    // Mostly on something that reacts (a thing, a button, a door), sometimes anywhere.
    Vec2 somewhereToTouch() {
        if (random() % 3 == 0) return anywhere();
        std::vector<Vec2> spots;
        for (const TapTarget& t : tapTargets()) spots.push_back(t.screen);
        engine::Camera* camera = engine::Camera::main();
        for (const Thing& t : things)
            if (engine::SceneObject* o = t.object.get(); o && o->activeInHierarchy() && camera) {
                Vec2 p = camera->worldToScreenPoint(o->worldPosition()).xy();
                if (p.x > 0 && p.y > 0 && p.x < engine().screen().width && p.y < engine().screen().height)
                    spots.push_back(p);
            }
        if (spots.empty()) return anywhere();
        return spots[random() % spots.size()];
    }

    void play(int framesLeft) {
        int kind = static_cast<int>(random() % 100);
        ++gestures;
        if (kind < 30) {
            tap(somewhereToTouch());
            frames += 2;
        } else if (kind < 80) {
            int fingers = kind < 60 ? 1 : kind < 72 ? 2 : 3;
            int moves = 1 + static_cast<int>(random() % 40);
            std::vector<Vec2> from, to;
            for (int f = 0; f < fingers; ++f) {
                from.push_back(somewhereToTouch());
                to.push_back(random() % 4 == 0 ? anywhere() : somewhereToTouch());
                press(from[f], f);
            }
            step();
            for (int i = 1; i <= moves; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(moves);
                for (int f = 0; f < fingers; ++f) move(from[f] + (to[f] - from[f]) * t, f);
                step();
            }
            for (int f = 0; f < fingers; ++f) {
                if (random() % 10 == 0) cancel(f);
                else release(to[f], f);
            }
            step();
            frames += moves + 2;
        } else if (kind < 84) {
            backKey();
            step();
            ++frames;
        } else if (kind < 90) {
            for (const TapTarget& t : tapTargets())
                if (t.key.find("Settings Button") != std::string::npos) {
                    tap(t.screen);
                    frames += 2;
                    break;
                }
        } else {
            int wait = std::min(framesLeft, 1 + static_cast<int>(random() % 90));
            step(wait);
            frames += wait;
        }
    }

    std::mt19937 random;
    std::vector<Thing> things;
    size_t reportedBefore = 0;
};

TEST_F(RandomChild, PlaysEveryPlaceWithoutACrashAReportALostThingOrABadFile) {
    const long perPlace = fromEnvironment("PLAYHOUSE_SOAK_FRAMES", 400);
    const long seed = fromEnvironment("PLAYHOUSE_SOAK_SEED", 2024);
    notTheFirstRun();
    online();
    long leaves = 0;
    const char* only = std::getenv("PLAYHOUSE_SOAK_SCENE");  // one place only, to look into a fault
    for (const std::string& scene : sceneNames()) {
        if (only && *only && scene != only) continue;
        random.seed(static_cast<unsigned>(seed) + static_cast<unsigned>(std::hash<std::string>{}(scene)));
        enter(scene);
        if (HasFatalFailure()) return;
        const auto firstVisit = shownThings();
        long start = frames;
        while (frames - start < perPlace) {
            play(static_cast<int>(perPlace - (frames - start)));
            if (engine().activeSceneName() != scene) {
                // The child left (the back key, a door, a home button): the place must come back as it was.
                ++leaves;
                passThroughLoading();
                checkStateFiles(scene + ", after leaving for \"" + engine().activeSceneName() + "\"");
                enter(scene);
                checkNothingLostByLeaving(scene, firstVisit);
                checkPlace(scene, "back after leaving");
                if (HasFatalFailure()) return;
            }
        }
        checkPlace(scene, "after " + std::to_string(frames - start) + " frames");
        if (HasFailure()) std::printf("seed %ld, \"%s\" failed\n", seed, scene.c_str());
    }
    std::printf("random child: %zu places, %ld frames, %ld gestures, %ld visits (%ld times left), %ld checks\n",
                sceneNames().size(), frames, gestures, visits, leaves, checks);
}

}  // namespace
}  // namespace playhouse::testing
