// Damaged copies of the kitchen: each case copies the content it needs, damages the scene file
// (or a picture, or a clip it uses), loads the scene by name and plays it, drawing every frame.
// The game must go on with a content error naming the file and the object path, and the rest of
// the kitchen must still be there.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Camera.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "game/core/ItemMover.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The object at a path of names from the scene's roots ("Fridge Top/Point 1").
json& objectAt(json& scene, const std::string& path) {
    json* list = &scene["objects"];
    json* found = nullptr;
    std::stringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        if (found) list = &(*found)["children"];
        found = nullptr;
        for (json& o : *list)
            if (o.value("name", "") == name) found = &o;
        if (!found) throw std::runtime_error("the kitchen has no " + path);
    }
    return *found;
}

json& componentOf(json& object, const std::string& cls) {
    for (json& c : object["components"])
        if (c.value("class", "") == cls) return c;
    throw std::runtime_error("no " + cls + " on " + object.value("name", ""));
}

// A value written into the file as `text` as it stands (numbers JSON cannot hold, nesting
// deeper than a JSON writer should recurse): a placeholder the copy replaces.
std::vector<std::string>& rawTexts() {
    static std::vector<std::string> texts;
    return texts;
}
std::string raw(std::string text) {
    rawTexts().push_back(std::move(text));
    return "@raw:" + std::to_string(rawTexts().size() - 1) + "@";
}

// A chain of `depth` objects named "Deep", each the only child of the one before.
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "Deep", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return raw(text);
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

struct Damage {
    const char* name;
    // Changes the parsed scene (values from raw() are written as their text). `content` is the
    // copied content folder, for damaging other files.
    std::function<void(json& scene, const fs::path& content)> apply;
    // Each must appear in one logged line.
    std::vector<std::string> expected;
    bool sceneLoads = true;
};

const Damage kDamages[] = {
    {"NumberTooLargeForAnyValue",
     [](json& s, const fs::path&) { objectAt(s, "Fridge")["position"] = {raw("1e999"), 0}; },
     {"Kitchen Interior.json: line ", "the number 1e999 is too large",
      "Kitchen Interior.json: Fridge: position: expected [x, y] or [x, y, z] within ±1e9"}},
    {"ScaleBeyondAFloat",
     [](json& s, const fs::path&) { objectAt(s, "Fridge Top")["scale"] = raw("1e39"); },
     {"Kitchen Interior.json: Fridge Top: scale: expected a number within ±1e9"}},
    {"PositionFarAway",
     [](json& s, const fs::path&) { objectAt(s, "Floor")["position"] = {3e6, 0}; },
     {"Kitchen Interior.json: Floor: position: each coordinate must lie within ±100000 units"}},
    {"ColliderUnderParentsScaledBeyondTheWorld",
     [](json& s, const fs::path&) {
         // Each scale is within the file's limits; together they reach beyond any number.
         json tray = objectAt(s, "Tray");
         for (int i = 0; i < 12; ++i) tray = {{"name", "Big"}, {"scale", 10000}, {"children", json::array({tray})}};
         s["objects"].push_back(tray);
     },
     {"Tray: BoxCollider2D has a shape that is not a number or lies beyond the world's reach"}},
    {"ChildrenNestedAHundredDeep",
     [](json& s, const fs::path&) { objectAt(s, "Table")["children"] = {nested(100)}; },
     {"Kitchen Interior.json: Table/Deep/Deep/", "objects nest deeper than 64 levels"}},
    {"ChildrenNestedAThousandDeep",
     [](json& s, const fs::path&) { objectAt(s, "Table")["children"] = {nested(1000)}; },
     {"Kitchen Interior.json: Table/Deep/Deep/", "objects nest deeper than 64 levels"}},
    {"ChildrenNestedTenThousandDeep",
     [](json& s, const fs::path&) { objectAt(s, "Table")["children"] = {nested(10000)}; },
     {"Kitchen Interior.json: lists and objects nest deeper than"},
     /*sceneLoads=*/false},
    {"BurstCountsNearTheIntLimit",
     [](json& s, const fs::path&) {
         componentOf(objectAt(s, "Feeding Plate/Crumbs"), "ParticleSystem")["bursts"] = {
             {{"time", 0}, {"count", 2147483647}}, {{"time", 0}, {"count", 2147483647}}};
     },
     {"Kitchen Interior.json: Feeding Plate/Crumbs: ParticleSystem.bursts: every number must lie within 0 and 10000"}},
    {"HugeRatesAndLifetimes",
     [](json& s, const fs::path&) {
         json& p = componentOf(objectAt(s, "Feeding Plate/Crumbs"), "ParticleSystem");
         p["emissionRate"] = 1e30;
         p["startLifetime"] = 1e8;
         p["maxParticles"] = 2000000000;
         p["playOnAwake"] = true;
         p["looping"] = true;
     },
     {"Crumbs: ParticleSystem.emissionRate: every number must lie within 0 and 10000",
      "Crumbs: ParticleSystem.startLifetime: every number must lie within 0 and 3600",
      "Crumbs: ParticleSystem.maxParticles: every number must lie within 0 and 10000"}},
    {"ClipOfNearZeroLength",
     [](json& s, const fs::path& content) {
         json& controller = componentOf(objectAt(s, "Bear"), "AnimationController");
         std::string clip = controller["clips"][0].get<std::string>();
         std::ifstream in(content / clip);
         json j = json::parse(in, nullptr, true, true);
         j["length"] = 1e-30;
         j["loop"] = true;
         writeText(content / clip, j.dump());
     },
     {"a clip lasts at least 0.001"}},
    {"SpriteScaledFarBeyondTheScreen",
     [](json& s, const fs::path&) { objectAt(s, "Fridge")["scale"] = 9000; },
     {"Fridge: SpriteRenderer is drawn", "larger than"}},
    {"PictureDeclaringAMillionPixelsASide",
     [](json& s, const fs::path& content) {
         writeText(content / "art/kitchen/fridge.svg",
                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000000" height="1000000" viewBox="0 0 10 10">)"
                   R"(<rect width="10" height="10" fill="#e07040"/></svg>)");
         (void)s;
     },
     {"art/kitchen/fridge.svg", "1000000 x 1000000 pixels"}},
    {"AssetPathLeavingTheContentFolder",
     [](json& s, const fs::path&) {
         componentOf(objectAt(s, "Fridge"), "SpriteRenderer")["sprite"] = "../content/art/kitchen/fridge.svg";
     },
     {"Kitchen Interior.json: Fridge: SpriteRenderer.sprite: the content path \"../content/art/kitchen/fridge.svg\" "
      "must stay inside the content folder"}},
    {"TemplatePathLeavingTheContentFolder",
     [](json& s, const fs::path&) {
         objectAt(s, "Fridge Top/Point 1/Cheese")["template"] = "../content/templates/kitchen/food.json";
     },
     {"Kitchen Interior.json: Fridge Top/Point 1/Cheese: template: cannot use the template"}},
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedKitchen : public PlaySceneFixture, public ::testing::WithParamInterface<Damage> {
protected:
    fs::path damagedCopy() {
        // A copy of what a case may damage (the kitchen's scene, the templates, pictures and
        // clips); the sounds, never damaged, are linked.
        fs::path content = tempDir() / "content";
        fs::create_directories(content / "scenes");
        fs::copy_file(projectContentDir() / "scenes/Kitchen Interior.json", content / "scenes/Kitchen Interior.json");
        for (const char* folder : {"templates", "art", "anim"})
            fs::copy(projectContentDir() / folder, content / folder, fs::copy_options::recursive);
        fs::create_directory_symlink(projectContentDir() / "audio", content / "audio");
        std::ifstream in(content / "scenes/Kitchen Interior.json");
        json scene = json::parse(in, nullptr, true, true);
        GetParam().apply(scene, content);
        std::string text = scene.dump();
        for (size_t at; (at = text.find("\"@raw:")) != std::string::npos;) {
            size_t end = text.find("@\"", at);
            text.replace(at, end + 2 - at, rawTexts().at(std::stoul(text.substr(at + 6, end - at - 6))));
        }
        writeText(content / "scenes/Kitchen Interior.json", text);
        return content;
    }
};

TEST_P(DamagedKitchen, IsAContentErrorNamingItsPlaceAndTheGameGoesOn) {
    useContentDir(damagedCopy());
    engine().screen().width = 1368;
    engine().screen().height = 1024;
    engine::OffscreenTarget target(1368, 1024);
    engine().system<engine::DrawingSystem>().setTarget(&target);

    EXPECT_EQ(loadScene("Kitchen Interior"), GetParam().sceneLoads) << logText();
    // Played: every frame drawn, a drag across the middle, particles and clips running.
    step(10);
    if (GetParam().sceneLoads) {
        drag({684, 300}, {900, 320});
        step(10);
    }
    for (const std::string& fragment : GetParam().expected) EXPECT_TRUE(logContains(fragment)) << fragment << "\n" << logText();
    if (GetParam().sceneLoads) {
        EXPECT_NE(engine().find("Red Cup"), nullptr) << "the rest of the kitchen is there";
        EXPECT_NE(engine::Camera::main(), nullptr);
    }
    engine().system<engine::DrawingSystem>().setTarget(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Copies, DamagedKitchen, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playhouse::testing
