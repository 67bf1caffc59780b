// Every toy and little reaction of the game, played by a child's recorded input: each file in
// tests/app/replays/ was recorded with --record while the toy was played with the mouse in the
// real window. The built program replays it headless in the real scene, and the dump written
// after the last frame must show what the toy did.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/app/ProgramRunner.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kSource = PLAYHOUSE_SOURCE_DIR;

enum class How { Equals, Near, Below };

// One fact of the dump: `what` is "activeSelf", "parent", "position" or "localScale" (x and y),
// "rotation" (z in degrees), "layer" (the first renderer's), or "Class.key" for the first
// component of that class, where key is "enabled", "state", "playing" or a field's name.
struct Fact {
    std::string path;
    std::string what;
    json expected;
    How how = How::Equals;
};

struct Replay {
    const char* file;
    const char* scene;
    std::vector<Fact> facts;
};

const json* objectAt(const json& dump, const std::string& path) {
    for (const json& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// The value a fact is about, or null with `why` set.
json valueOf(const json& object, const std::string& what, std::string& why) {
    if (what == "position" || what == "localScale") return json::array({object[what][0], object[what][1]});
    if (what == "rotation") return object["localEulerAngles"][2];
    if (what == "layer") return object["renderers"].empty() ? json() : object["renderers"][0]["layer"];
    size_t dot = what.find('.');
    if (dot == std::string::npos) return object[what];
    std::string cls = what.substr(0, dot), key = what.substr(dot + 1);
    for (const json& c : object["components"]) {
        if (c["class"] != cls) continue;
        if (c.contains(key)) return c[key];
        if (c["fields"].contains(key)) return c["fields"][key];
        why = cls + " has no \"" + key + "\"";
        return json();
    }
    why = "no " + cls + " on it";
    return json();
}

bool near(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) < 0.02;
    if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!near(a[i], b[i])) return false;
    return true;
}

bool holds(const Fact& f, const json& value) {
    switch (f.how) {
        case How::Equals: return value == f.expected;
        case How::Near: return near(value, f.expected);
        case How::Below: return value.is_number() && value.get<double>() < f.expected.get<double>();
    }
    return false;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ToyReplay : public EngineFixture {};

const std::string kHand = "Grandma/Bones/Hips/Spine/RightArm_1/RightArm_3/Right Hand/Point/";

TEST_F(ToyReplay, EachRecordedPlayDoesWhatTheToyDoes) {
    const json null;
    const std::vector<Replay> replays = {
        // A character let go on the slide's top rides down to its foot.
        {"slide.input", "Playground",
         {{"Slide/Point 1/Mia", "AnimationController.state", "Take Slide"},
          {"Slide/Point 1/Mia", "position", {-6.0, -2.9}, How::Near},
          {"Slide/Point 1/Mia", "BoxCollider2D.enabled", true}}},
        {"trampoline.input", "Playground",
         {{"Trampoline/Point 1/Mia", "AnimationController.state", "TrampolineJump"},
          {"Trampoline/Mat", "AnimationController.enabled", true}}},
        // Leo turns into the archer, who shoots; a second later Leo is back where he stood.
        {"archery.input", "Playground",
         {{"Archer/Bow", "AnimationController.state", "Archer 1"},
          {"Archer", "activeSelf", false},
          {"Leo", "activeSelf", true},
          {"Leo", "parent", null},
          {"Leo", "position", {1.9, -3.9}, How::Near}}},
        // Knocked down, then built again from the sand heap, with praise.
        {"sand-castle.input", "Playground",
         {{"sand castle", "AnimationController.state", "Castle Build"},
          {"sand layer", "AnimationController.state", "Mud Destroy"},
          {"sand castle", "localScale", {1, 1}, How::Near},
          {"Main Camera", "AudioSource.playing", true}}},
        {"digger.input", "Playground",
         {{"Digger Target", "position", {9.05, 0.56}, How::Near},
          {"Digger/Boom/Stick/Bucket", "position", {9.05, 0.56}, How::Near}}},
        // A plane piece carried away flies home and can be picked again.
        {"plane-piece.input", "Playground",
         {{"Plane Wing", "ItemsDrag.originalPosition", {-9.7, -1.25, 0}, How::Near},
          {"Plane Wing", "position", {-9.7, -1.25}, How::Near},
          {"Plane Wing", "ItemsDrag.isColide", false},
          {"Plane Wing", "BoxCollider2D.enabled", true},
          {"Plane Wing", "layer", "Default"}}},
        // Picked up, the paper plane's hint sparkles stop.
        {"paper-plane.input", "Playground",
         {{"Paper Plane", "position", {4.0, -3.9}, How::Near}, {"Paper Plane/Sparkles", "ParticleSystem.playing", false}}},
        {"playground-cheer.input", "Playground",
         {{"Cheer Sparkles", "position", {-11.5, 2.6}, How::Near},
          {"Cheer Sparkles", "ParticleSystem.playing", true},
          {"Cheer Canvas/Cheer", "AudioSource.playing", true}}},
        // Let go, the rattle is on its way home, its ring gone and its sound fading.
        {"rattle.input", "Lion Cave",
         {{"Rattle", "ItemDrag.originalPosition", {8, -1.75, 0}, How::Near},
          {"Rattle", "ItemDrag.isColide", false},
          {"Rattle", "BoxCollider2D.enabled", false},
          {"Rattle", "layer", "Drag"},
          {"Rattle/Ring", "activeSelf", false},
          {"Rattle/Shake", "AudioSource.playing", true},
          {"Rattle/Shake", "AudioSource.volume", 1, How::Below}}},
        {"lantern.input", "Lion Cave", {{"Lantern/Flame", "activeSelf", true}, {"Lantern/Glow", "activeSelf", true}}},
        {"lion-cave-cheer.input", "Lion Cave",
         {{"Cheer Sparkles", "position", {-11.5, -1.0}, How::Near}, {"Cheer Sparkles", "ParticleSystem.playing", true}}},
        {"dragons.input", "Dragon Cave", {{"dragon 1", "activeSelf", false}, {"dragon 2", "activeSelf", true}}},
        {"gold-heap.input", "Dragon Cave",
         {{"Gold Heap/Coins", "position", {4.0, -2.45}, How::Near}, {"Gold Heap/Coins", "ParticleSystem.playing", true}}},
        {"dragon-cave-cheer.input", "Dragon Cave",
         {{"Cheer Sparkles", "position", {-11.5, -0.8}, How::Near}, {"Cheer Sparkles", "ParticleSystem.playing", true}}},
        // Still held: tilted, sprinkling.
        {"salt-shaker.input", "Kitchen Interior",
         {{"Salt Shaker", "rotation", 150, How::Near}, {"Salt Shaker/Salt", "ParticleSystem.playing", true}}},
        // The cup carried to the table, the kettle set on it: tea, and the kettle back home.
        {"kettle.input", "Kitchen Interior",
         {{"Fridge Top/Point 2/Kettle", "Kattle.cup", "Table Top/Point 2/Red Cup"},
          {"Fridge Top/Point 2/Kettle", "Interactable.isAllowToDrag", true},
          {"Table Top/Point 2/Red Cup", "Interactable.isAllowToDrag", true},
          {"Table Top/Point 2/Red Cup/Steam", "ParticleSystem.playing", true}}},
        {"guitar.input", "Bedroom Interior",
         {{kHand + "Guitar", "activeSelf", true}, {"Grandma", "AnimationController.state", "PlayGuitar"}}},
        {"drum.input", "Bedroom Interior",
         {{kHand + "Baja", "activeSelf", true}, {"Grandma", "AnimationController.state", "PlayBaja"}}},
    };
    for (const Replay& r : replays) {
        SCOPED_TRACE(r.file);
        fs::path dumpFile = tempDir() / (std::string(r.file) + ".json");
        ProgramRun run = runProgram({"--content", (kSource / "content").string(), "--headless", "--scene", r.scene,
                                     "--data-dir", (tempDir() / r.file).string(), "--replay",
                                     (kSource / "tests/app/replays" / r.file).string(), "--dump", dumpFile.string()},
                                    {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        json dump = json::parse(readText(dumpFile));
        EXPECT_EQ(dump["scene"], r.scene);
        for (const Fact& f : r.facts) {
            const json* object = objectAt(dump, f.path);
            if (!object) {
                ADD_FAILURE() << "no \"" << f.path << "\" in the dump";
                continue;
            }
            std::string why;
            json value = valueOf(*object, f.what, why);
            EXPECT_TRUE(why.empty()) << f.path << ": " << why;
            EXPECT_TRUE(holds(f, value)) << f.path << " " << f.what << ": " << value.dump() << ", expected "
                                         << (f.how == How::Below ? "below " : f.how == How::Near ? "near " : "")
                                         << f.expected.dump();
        }
    }
}

}  // namespace
}  // namespace playhouse::testing
