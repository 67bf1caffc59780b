// Ways out of a place that skip the loading scene: the door, the back key and the map screens'
// targets, in small scenes that lead into the real ones.

#include "engine/audio/AudioLog.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/characters/CameraController.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// A door at (2, 0) with its two pictures and its button on a canvas in the world beside it, the
// save service with one listed thing, and the back key.
std::string doorSceneJson(const std::string& target, const std::string& back = "Kitchen Interior") {
    // The order of the door's children matters: the fixture reaches the pictures and the button by
    // index, so Closed must stay child 0, Open child 1 and Canvas child 2. The canvas sits at 2.5
    // inside a door at x 2, which puts the button's centre at world x 4.5, clear of the taps on
    // the door at x 2. Both scene names are pasted in unescaped, so they must not contain quotes
    // or backslashes.
    return R"({"name": "Cup", "position": [-3, -1], "components": [
        {"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"}, {"class": "BoxCollider2D", "size": [0.9, 0.9]},
        {"class": "Interactable"}]},
      {"name": "Door", "position": [2, 0], "components": [{"class": "DoorScripts", "openDoor": "Door/Open",
          "closeDoor": "Door/Closed", "nextButton": "Door/Canvas/Go In", "nextSceneName": ")" + target + R"(",
          "openingSound": "audio/tap.wav", "closingSound": "audio/place.wav"}],
       "children": [
          {"name": "Closed", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/fridge.svg"}]},
          {"name": "Open", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/counter.svg"}]},
          {"name": "Canvas", "position": [2.5, 0], "components": [{"class": "RectTransform", "sizeDelta": [1.2, 1.2]},
              {"class": "Canvas", "renderMode": "WorldSpace"}],
           "children": [{"name": "Go In", "components": [{"class": "RectTransform", "sizeDelta": [1.2, 1.2]},
              {"class": "Image", "sprite": "art/kitchen/apple.svg"}, {"class": "Button"}]}]}]},
      {"name": "Save", "components": [{"class": "StateSaverAndLoader", "arrayOfObjectStateToSave": ["Cup"],
          "arrayOfAllObjects": ["Cup"]}]},
      {"name": "Back Key", "components": [{"class": "BackButtonScript", "goToSceneName": ")" + back + R"("}]})";
}

// The door's parts are looked up afresh at each call, and by index, since the tests also need them
// while they are inactive. The lookups do not check for null, so they need the door scene to be
// the active one.
class Doors : public PlaySceneFixture {
protected:
    engine::SceneObject& closed() { return *engine().find("Door")->child(0); }
    engine::SceneObject& opened() { return *engine().find("Door")->child(1); }
    engine::SceneObject& button() { return *engine().find("Door")->child(2)->child(0); }
    // The tests take this file's presence as proof that a save ran, and its absence as proof that
    // none did.
    std::filesystem::path stateFile() { return engine::Platform::dataDirectory() / "Play.dat"; }
};

TEST_F(Doors, ATapOpensTheDoorAndShowsItsButtonAnotherClosesIt) {
    loadPlayScene(doorSceneJson("Kitchen Interior"));
    EXPECT_TRUE(closed().activeSelf());
    EXPECT_FALSE(opened().activeSelf());
    EXPECT_FALSE(button().activeSelf());
    EXPECT_EQ(plays("audio/place.wav"), 1) << "the door closes with its sound when the scene starts";

    tap(at(2, 0.5f));
    step();
    EXPECT_FALSE(closed().activeSelf());
    EXPECT_TRUE(opened().activeSelf());
    EXPECT_TRUE(button().activeSelf());
    EXPECT_EQ(plays("audio/tap.wav"), 1);
    EXPECT_FALSE(CameraController::stop) << "a door never holds the pan";

    tap(at(2, 0.5f));
    step();
    EXPECT_TRUE(closed().activeSelf());
    EXPECT_FALSE(button().activeSelf());
    // The sound at scene start is already in the count, so this one close takes it from 1 to 2.
    EXPECT_EQ(plays("audio/place.wav"), 2);

    tap(at(-6, 3));  // beside the door
    step();
    // The door is closed by now, so a tap wrongly counted as a hit would have opened it.
    EXPECT_TRUE(closed().activeSelf());
}

TEST_F(Doors, TheButtonSavesAndLeadsThroughAfterTwoSeconds) {
    loadPlayScene(doorSceneJson("Kitchen Interior"));
    tap(at(2, 0.5f));
    step();
    // The button, in the world beside the door, is tapped like any button: it is UI, so the door
    // does not see the press.
    tap(at(4.5f, 0));
    step();
    // The save happens on the press, not at the end of the wait, so the file is there one frame
    // later.
    EXPECT_TRUE(std::filesystem::exists(stateFile())) << logText();
    EXPECT_TRUE(opened().activeSelf()) << "the press on the button did not reach the door";
    EXPECT_EQ(plays("audio/button.wav") + plays("button.wav"), 0) << "the fixture's sound service has no click";
    // One frame plus 1.9 s falls just short of the two-second wait; the further 0.2 s below
    // carries it past.
    stepSeconds(1.9f);
    EXPECT_EQ(engine().activeSceneName(), "Play");
    // If this click started the wait again, the 0.2 s and ten frames that follow, about 0.37 s
    // together, would be too short and the scene would still be Play.
    engine::Button* go = button().getComponent<engine::Button>();
    go->click();  // a second tap while leaving is ignored
    stepSeconds(0.2f);
    step(10);  // the background load
    EXPECT_EQ(engine().activeSceneName(), "Kitchen Interior");
}

TEST_F(Doors, ADoorToAPlaceNotBuiltYetOpensButLeadsNowhere) {
    loadPlayScene(doorSceneJson("Castle"));
    tap(at(2, 0.5f));
    step();
    button().getComponent<engine::Button>()->click();
    // Longer than the two seconds a working door takes, so staying in Play cannot be a departure
    // that is merely late.
    stepSeconds(2.5f);
    EXPECT_EQ(engine().activeSceneName(), "Play");
    EXPECT_FALSE(std::filesystem::exists(stateFile()));
    EXPECT_TRUE(logContains("leads to \"Castle\", which is not a scene yet")) << logText();
}

TEST_F(Doors, TheBackKeySavesAndLeavesAtOnceOnlyOnce) {
    loadPlayScene(doorSceneJson("Kitchen Interior"));
    stepSeconds(0.2f);
    backKey();
    step();
    EXPECT_TRUE(std::filesystem::exists(stateFile())) << logText();
    // Taken before the second press: an unchanged write time at the end shows that the press did
    // not save again.
    const auto written = std::filesystem::last_write_time(stateFile());
    backKey();
    // Ten frames are about 0.17 s, so arriving within them shows that the back key does not share
    // the door's two-second wait.
    step(10);
    EXPECT_EQ(engine().activeSceneName(), "Kitchen Interior");
    EXPECT_EQ(std::filesystem::last_write_time(stateFile()), written);
}

TEST_F(Doors, TheBackKeyToAPlaceNotBuiltYetStaysAndKeepsWorking) {
    loadPlayScene(doorSceneJson("Kitchen Interior", "Castle"));
    backKey();
    step(5);
    EXPECT_EQ(engine().activeSceneName(), "Play");
    // An unusable target leaves no save behind, whereas a working back key has written the file
    // one frame after the press.
    EXPECT_FALSE(std::filesystem::exists(stateFile()));
    EXPECT_TRUE(logContains("The back key leads to \"Castle\", which is not a scene yet")) << logText();
}

// A map screen in small: its targets by name, the click and the particles.
std::string mapJson(const std::string& screenFields) {
    // Each box reaches 1 to either side of its x. The lion cave (3.5 to 5.5) and the tree (5 to 7)
    // overlap between 5 and 5.5, so a tap there would be ambiguous; the tests tap the centres.
    auto target = [](const char* name, float x) {
        return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
               R"(, 0], "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"},
                  {"class": "BoxCollider2D", "size": [2, 2]}]})";
    };
    // The sound and the particles do not play on awake, so whatever is heard or seen comes from a
    // tap. Both cave buttons start active, which lets a test see the screen itself hide them.
    return R"({"name": "Button Click", "components": [{"class": "AudioSource", "clip": "audio/button.wav", "playOnAwake": false}]},
      {"name": "Sparkles", "components": [{"class": "ParticleSystem", "playOnAwake": false, "looping": false,
          "duration": 0.5, "startLifetime": 0.4, "emissionRate": 0, "bursts": [{"time": 0, "count": 8}]}]},
      {"name": "Lion Button", "active": true}, {"name": "Dragon Button", "active": true},
      {"name": "Map", "components": [)" + screenFields + "]},\n" + target("stall", -4) + "," +
           target("bedroom exterior", -1) + "," + target("Kitchen exterior", 2) + "," + target("Lion Cave", 4.5f) +
           "," + target("Dragon Cave", -6) + "," + target("tree", 6);
}

class MapScreens : public PlaySceneFixture {
protected:
    // The screens name their particle field differently, "par" in one and "particles" in the next,
    // so each needs its own text. An unknown name loads nothing.
    void load(const std::string& screen) {
        if (screen == "JungleP1") loadPlayScene(mapJson(R"({"class": "JungleP1", "par": "Sparkles"})"));
        if (screen == "JungleP2") loadPlayScene(mapJson(R"({"class": "JungleP2", "particles": "Sparkles"})"));
        if (screen == "JungleP3")
            loadPlayScene(mapJson(R"({"class": "JungleP3", "lionButton": "Lion Button", "dragonButton": "Dragon Button"})"));
    }
    engine::ParticleSystem& sparkles() { return *engine().find("Sparkles")->getComponent<engine::ParticleSystem>(); }
};

TEST_F(MapScreens, TheStallLeadsToTheMarketHalfASecondLater) {
    load("JungleP1");
    tap(at(6, 0));  // a tree: nothing
    step();
    // Checked before the real tap, so that the single play counted below can only belong to the
    // stall.
    EXPECT_EQ(plays("audio/button.wav"), 0);
    tap(at(-4, 0));
    step();
    EXPECT_EQ(plays("audio/button.wav"), 1);
    EXPECT_TRUE(sparkles().isPlayingOrShowing());
    stepSeconds(0.6f);
    step(2);
    // Both outcomes are accepted, depending on whether the content has a Market scene: the tap
    // must either lead there or log why it cannot.
    if (engine().sceneFilePath("Market").empty()) {
        EXPECT_TRUE(logContains("The map leads to \"Market\", which is not a scene yet")) << logText();
    } else {
        EXPECT_EQ(engine().activeSceneName(), "Market");
    }
}

TEST_F(MapScreens, TheHousesLeadInsideAndEveryTapMovesTheParticles) {
    load("JungleP2");
    tap(at(6, 0));
    step();
    EXPECT_EQ(engine().find("Sparkles")->worldPosition().x, 6) << "moved to the tree, though nothing opens";
    // The move and the burst are separate: a tap on a target that opens nothing shifts the
    // particles without starting them.
    EXPECT_FALSE(sparkles().isPlaying());
    tap(at(2, 0));
    step();
    EXPECT_EQ(engine().find("Sparkles")->worldPosition().x, 2);
    EXPECT_EQ(plays("audio/button.wav"), 1);
    // This stops short of the half second, still on the map; the next 0.2 s cross it.
    stepSeconds(0.4f);
    EXPECT_EQ(engine().activeSceneName(), "Play");
    stepSeconds(0.2f);
    step(2);
    EXPECT_EQ(engine().activeSceneName(), "Kitchen Interior");
}

TEST_F(MapScreens, ACaveShowsItsButtonAndASecondTapHidesIt) {
    load("JungleP3");
    // The scene file declares this button active, so a null here means that the screen has
    // deactivated it and that the lookup passes over inactive objects.
    EXPECT_FALSE(engine().find("Lion Button")) << "hidden when the screen starts";
    tap(at(4.5f, 0));
    step();
    EXPECT_TRUE(engine().find("Lion Button"));
    EXPECT_FALSE(engine().find("Dragon Button"));
    tap(at(-6, 0));
    step();
    EXPECT_TRUE(engine().find("Dragon Button"));
    tap(at(4.5f, 0));
    step();
    EXPECT_FALSE(engine().find("Lion Button"));
    // The two buttons toggle independently: hiding the lion's leaves the dragon's as it was.
    EXPECT_TRUE(engine().find("Dragon Button"));
}

}  // namespace
}  // namespace playhouse::testing
