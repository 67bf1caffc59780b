// The world played headless in one process, as a child goes about it: the kitchen, the back key,
// the jungle map and back, with everything where it was left.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioLog.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/interaction/Interactable.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "nrbf/SceneStateFile.h"
#include "tests/game/RealSceneFixture.h"
#include "tests/nrbf/PeerText.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class World : public RealSceneFixture {
protected:
    void SetUp() override {
        RealSceneFixture::SetUp();
        enter("Kitchen Interior");
    }
    std::filesystem::path kitchenFile() { return engine::Platform::dataDirectory() / "Kitchen Interior.dat"; }
    Interactable& item(const std::string& name) { return *object(name).getComponent<Interactable>(); }
    engine::SceneObject& camera() { return object("Main Camera"); }
    // Carries a thing by its middle to a world point.
    void carry(const std::string& name, Vec2 to) {
        const Vec2 grab{0, 0.2f};
        dragWorld(position(name).xy() + grab, to + grab, 8);
        step(20);
    }
    // The red cup from the upper shelf to the lower shelf's free third point, the camera left at x 4.
    void putTheCupAway() {
        stepSeconds(0.3f);
        lookAt(6.16f);
        carry("Red Cup", engine().find("Lower Shelf/Point 3")->worldPosition().xy() + Vec2{0.1f, 0.2f});
        ASSERT_EQ(object("Red Cup").parent(), engine().find("Lower Shelf/Point 3"));
        lookAt(4.0f);
    }
    // Leaves the kitchen with the back key and comes back through its house on the map.
    void roundTheMap() {
        backKey();
        ASSERT_TRUE(stepUntilScene("Jungle Map 2"));
        step(2);
        tap(screenOf(engine().find("Kitchen exterior")->worldPosition()));
        ASSERT_TRUE(stepUntilScene("Kitchen Interior", 2));
    }
};

TEST_F(World, TheKitchenIsAsItWasLeftWhenTheChildComesBackFromTheMap) {
    putTheCupAway();
    const int savedOrder = item("Red Cup").GetLowesetSortingOrder();
    backKey();
    ASSERT_TRUE(stepUntilScene("Jungle Map 2"));
    EXPECT_FLOAT_EQ(engine().timeScale(), 1) << "the back key left the kitchen without asking to go home";
    EXPECT_EQ(engine().find("Setting Panel/Confirmation/Popup"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(kitchenFile()));
    step(2);
    tap(screenOf(engine().find("Kitchen exterior")->worldPosition()));
    ASSERT_TRUE(stepUntilScene("Kitchen Interior", 2));

    EXPECT_EQ(object("Red Cup").parent(), engine().find("Upper Shelf/Point 1")) << "as designed for a second";
    stepSeconds(1.05f);
    engine::SceneObject& cup = object("Red Cup");
    EXPECT_EQ(cup.parent(), engine().find("Lower Shelf/Point 3"));
    EXPECT_LT(std::abs(cup.localPosition().x) + std::abs(cup.localPosition().y), 1e-3f);
    EXPECT_EQ(cup.localPosition().z, 0);
    EXPECT_EQ(cup.localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(item("Red Cup").GetLowesetSortingOrder(), savedOrder + 1);
    EXPECT_EQ(cup.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_TRUE(item("Red Cup").isAllowToDrag);
    EXPECT_EQ(camera().worldPosition().x, 4.0f);
    EXPECT_EQ(object("Blue Cup").parent(), engine().find("Upper Shelf/Point 2")) << "the others stay where they were";
}

// A character moved onto a chair (Mia leaves it for Papa), the tap's water left running and a fruit
// taken from the crate.
TEST_F(World, CharactersSwitchersAndTheCrateComeBackAsLeft) {
    stepSeconds(0.3f);
    engine::SceneObject* chair = engine().find("Right Chair/Point 1");
    ASSERT_NE(chair, nullptr);
    lookAt(chair->worldPosition().x - 3);
    carryCharacter("Mia", {chair->worldPosition().x - 4, -4.4f});
    step(40);
    ASSERT_EQ(object("Mia").parent(), nullptr) << object("Mia").path();
    const Vec3 mia = object("Mia").worldPosition();
    lookAt(object("Papa").worldPosition().x);
    const Vec3 papa = object("Papa").worldPosition();
    const Vec3 seat = chair->worldPosition();
    press(at(papa.x, papa.y + 1.2f));
    step();
    for (int i = 1; i <= 12; ++i) {
        lookAt(papa.x + (seat.x - papa.x) * static_cast<float>(i) / 12);
        move(at(papa.x + (seat.x - papa.x) * static_cast<float>(i) / 12,
                papa.y + 1.2f + (seat.y - papa.y) * static_cast<float>(i) / 12));
        step();
    }
    release(at(seat.x, seat.y + 1.2f));
    step(40);
    ASSERT_EQ(object("Papa").parent(), chair) << object("Papa").path();

    lookAt(object("Tap").worldPosition().x);
    tap(screenOf(object("Tap").worldPosition()));
    step(5);
    ASSERT_TRUE(engine().find("Tap/Water")->getComponent<engine::ParticleSystem>()->isPlaying());
    lookAt(object("Fruit Crate").worldPosition().x);
    tap(screenOf(object("Fruit Crate").worldPosition()));
    step(30);

    roundTheMap();
    stepSeconds(1.05f);
    EXPECT_EQ(object("Papa").parent(), engine().find("Right Chair/Point 1"));
    EXPECT_EQ(object("Mia").parent(), nullptr);
    EXPECT_NEAR(object("Mia").worldPosition().x, mia.x, 1e-3);
    EXPECT_TRUE(engine().find("Tap/Water")->getComponent<engine::ParticleSystem>()->isPlaying())
        << "the water runs again";
    EXPECT_EQ(object("Fruit Crate").getComponent<ObjectGenerator>()->currentIndexToActive, 1);
    EXPECT_TRUE(engine().find("Crate Apple")) << "the fruit handed out is out again";
}

TEST_F(World, LeavingAgainWithinTheFirstSecondKeepsWhatWasStored) {
    putTheCupAway();
    roundTheMap();
    stepSeconds(0.4f);
    roundTheMap();  // back key before the restore, and in again
    stepSeconds(1.05f);
    EXPECT_EQ(object("Red Cup").parent(), engine().find("Lower Shelf/Point 3"));
}

TEST_F(World, ADamagedStateFileLeavesTheKitchenAsDesigned) {
    putTheCupAway();
    roundTheMap();
    stepSeconds(1.05f);
    auto bytes = std::filesystem::file_size(kitchenFile());
    std::filesystem::resize_file(kitchenFile(), bytes / 3);
    enter("Kitchen Interior");
    stepSeconds(1.05f);
    EXPECT_EQ(object("Red Cup").parent(), engine().find("Upper Shelf/Point 1"));
    EXPECT_TRUE(logContains("State of \"Kitchen Interior\" not restored, the scene starts as designed")) << logText();
}

TEST_F(World, TheKitchenDoorOpensAndLeadsToTheBedroom) {
    engine::SceneObject& door = object("Bedroom Door");
    lookAt(door.worldPosition().x);  // at the kitchen's left end
    tap(screenOf(door.worldPosition() + Vec3{0, 0.6f, 0}));
    step();
    engine::SceneObject* button = engine().find("Bedroom Door/Canvas/Go In");
    ASSERT_NE(button, nullptr) << "the open door shows its button";
    tap(screenOf(button->worldPosition()));
    step();
    if (engine().sceneFilePath("Bedroom Interior").empty()) {
        EXPECT_TRUE(logContains("leads to \"Bedroom Interior\", which is not a scene yet")) << logText();
        return;
    }
    EXPECT_TRUE(std::filesystem::exists(kitchenFile())) << "saved before the curtain";
    auto curtain = [&]() -> engine::SceneObject& { return object("Splash/Curtain"); };
    auto curtainState = [&] { return curtain().getComponent<engine::AnimationController>()->currentState(); };
    EXPECT_EQ(curtainState(), "Splash Close") << "the curtain falls while the door waits";
    stepSeconds(1.9f);
    EXPECT_EQ(engine().activeSceneName(), "Kitchen Interior");
    EXPECT_FALSE(engine().sceneLoadUnderWay()) << "the door waits two seconds";
    EXPECT_NEAR(curtain().localPosition().y, 0, 1) << "it hides the kitchen before the bedroom comes";
    stepSeconds(0.15f);
    EXPECT_TRUE(engine().sceneLoadUnderWay() || engine().activeSceneName() == "Bedroom Interior")
        << "the bedroom is on its way two seconds after Go In";
    EXPECT_TRUE(stepUntilScene("Bedroom Interior", 1));
    step();
    EXPECT_EQ(curtainState(), "Splash Open") << "and lifts in the bedroom";
    stepSeconds(0.8f);
    EXPECT_GT(curtain().localPosition().y, 1000) << "out of the way once lifted";
}

// The door and the back key together (a second finger, or one quick after the other): the
// child goes out one way, once, with nothing warned about: to the map, or to the bedroom when
// the back key came just as the door's way was taken (the bedroom's own back key leads on to the
// map when it comes later).
TEST_F(World, TheDoorAndTheBackKeyTogetherLeaveOneWay) {
    struct Case {
        bool backKeyFirst;
        int framesBetween;
    };
    std::vector<Case> cases = {{true, 0}, {false, 20}};
    for (int f = 112; f <= 124; ++f) cases.push_back({false, f});  // as the door's curtain ends
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.backKeyFirst ? "the back key, then the door " : "the door, then the back key ") +
                     std::to_string(c.framesBetween) + " frames later");
        enter("Kitchen Interior");
        stepSeconds(1.1f);
        engine::SceneObject& door = object("Bedroom Door");
        lookAt(door.worldPosition().x);
        tap(screenOf(door.worldPosition() + Vec3{0, 0.6f, 0}));
        step();
        engine::SceneObject* button = engine().find("Bedroom Door/Canvas/Go In");
        ASSERT_NE(button, nullptr) << "the open door shows its button";
        const Vec2 goIn = screenOf(button->worldPosition());
        if (c.backKeyFirst)
            backKey();
        else
            tap(goIn);
        step(c.framesBetween);
        if (c.backKeyFirst)
            tap(goIn);
        else
            backKey();
        stepSeconds(4);
        const std::string out = engine().activeSceneName();
        EXPECT_TRUE(out == "Jungle Map 2" || out == "Bedroom Interior") << "now in " << out;
        step(130);
        EXPECT_EQ(engine().activeSceneName(), out) << "and stays there";
        EXPECT_TRUE(loggedProblems().empty()) << logText();
    }
}

// Through the doors: the kitchen's to the bedroom, the bedroom's back to the kitchen. The ball rolled
// across the bedroom floor are there when the child comes back through the kitchen's door.
TEST_F(World, TheDoorsJoinTheKitchenAndTheBedroomWhichRemembersToo) {
    auto goThrough = [&](const std::string& door, const std::string& to) {
        lookAt(object(door).worldPosition().x);
        tap(screenOf(object(door).worldPosition() + Vec3{0, 0.6f, 0}));
        step();
        engine::SceneObject* button = engine().find(door + "/Canvas/Go In");
        ASSERT_NE(button, nullptr) << door << " opens";
        tap(screenOf(button->worldPosition()));
        ASSERT_TRUE(stepUntilScene(to, 3)) << door;
        step();
    };
    goThrough("Bedroom Door", "Bedroom Interior");
    stepSeconds(0.3f);
    lookAt(object("Ball").worldPosition().x);
    const Vec3 ball = object("Ball").worldPosition();
    dragWorld(ball.xy() + Vec2{0, 0.4f}, ball.xy() + Vec2{2.0f, 0.4f}, 8);
    step(40);
    const Vec3 left = object("Ball").worldPosition();
    ASSERT_GT(std::abs(left.x - ball.x), 0.5f) << "the ball was moved";
    goThrough("Kitchen Door", "Kitchen Interior");
    goThrough("Bedroom Door", "Bedroom Interior");
    stepSeconds(1.05f);
    EXPECT_NEAR(object("Ball").worldPosition().x, left.x, 1e-3);
    EXPECT_NEAR(object("Ball").worldPosition().y, left.y, 1e-3);
}

// A state file the classic formatter wrote for the kitchen's record (the C# peer writes it from
// the record in text) is restored like our own.
TEST_F(World, AStateFileOfTheClassicFormatterIsRestored) {
#if defined(NRBF_PEER_DIR) && defined(NRBF_MONO)
    const std::filesystem::path peer = std::filesystem::path(NRBF_PEER_DIR) / "PlayhouseClassForm.exe";
    if (!std::filesystem::exists(NRBF_MONO) || !std::filesystem::exists(peer)) GTEST_SKIP() << "no C# peer";
    putTheCupAway();
    const nrbf::MyLevelData record = StateSaverAndLoader::instance->recordScene();
    const auto text = tempDir() / "kitchen.txt";
    std::ofstream(text) << nrbf_test::toPeerText(record);
    const std::string command = std::string("'") + NRBF_MONO + "' '" + peer.string() + "' write '" + text.string() +
                                "' '" + kitchenFile().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    auto theirs = nrbf::readMyLevelDataFile(kitchenFile());
    ASSERT_TRUE(theirs.ok()) << theirs.error().describe();
    EXPECT_TRUE(nrbf::sameBits(*theirs, record));

    enter("Kitchen Interior");
    stepSeconds(1.05f);
    EXPECT_EQ(object("Red Cup").parent(), engine().find("Lower Shelf/Point 3"));
    EXPECT_EQ(camera().worldPosition().x, 4.0f);
#else
    GTEST_SKIP() << "mcs and mono were not found when the build was configured";
#endif
}

// The market from the map's stall: a tomato put in the basket and a fruit from the crate are
// there again after the back key and the stall.
TEST_F(World, TheMarketRemembersTheBasketAndTheCrate) {
    enter("Jungle Map 1");
    tap(screenOf(engine().find("stall")->worldPosition()));
    ASSERT_TRUE(stepUntilScene("Market", 1.5f));
    step();
    stepSeconds(0.3f);
    const Vec3 basket = object("Basket").worldPosition();
    lookAt((basket.x + position("Tomato").x) / 2);  // both in view
    dragWorld(position("Tomato").xy() + Vec2{0, 0.4f}, basket.xy() + Vec2{0, 0.6f}, 12);
    step(30);
    ASSERT_EQ(object("Tomato").parent(), &object("Basket"));
    const Vec3 inBasket = object("Tomato").localPosition();
    lookAt(object("Fruit Crate").worldPosition().x);
    tap(screenOf(object("Fruit Crate").worldPosition()));
    step(30);

    backKey();
    ASSERT_TRUE(stepUntilScene("Jungle Map 1"));
    EXPECT_TRUE(std::filesystem::exists(engine::Platform::dataDirectory() / "Market.dat"));
    step(2);
    tap(screenOf(engine().find("stall")->worldPosition()));
    ASSERT_TRUE(stepUntilScene("Market", 1.5f));
    stepSeconds(1.05f);
    EXPECT_EQ(object("Tomato").parent(), &object("Basket"));
    EXPECT_NEAR(object("Tomato").localPosition().x, inBasket.x, 1e-3);
    EXPECT_EQ(object("Fruit Crate").getComponent<ObjectGenerator>()->currentIndexToActive, 1);
}

// The market's counter: a tomato weighed on the scales and the till rung open (its drawer out, its
// ring) are both as left after the back key and the stall.
TEST_F(World, TheScalesAndTheTillInTheMarketKeepWhatTheChildDid) {
    enter("Market");
    stepSeconds(0.3f);
    engine::SceneObject* pan = engine().find("Scale Pan/Point 1");
    ASSERT_NE(pan, nullptr);
    lookAt((position("Tomato").x + pan->worldPosition().x) / 2);  // both in view
    dragWorld(position("Tomato").xy() + Vec2{0, 0.3f}, pan->worldPosition().xy() + Vec2{0, 0.5f}, 12);
    step(30);
    ASSERT_EQ(object("Tomato").parent(), pan) << "the tomato lies on the scales' pan";
    EXPECT_GE(plays("audio/clink.wav"), 1);
    engine::AudioLog::clear();
    tap(screenOf(object("Till").worldPosition()));
    step(5);
    EXPECT_EQ(plays("audio/till.wav"), 1) << "the till rings";
    ASSERT_NE(engine().find("Till/Open Drawer"), nullptr) << "its drawer is out";

    backKey();
    ASSERT_TRUE(stepUntilScene("Jungle Map 1"));
    step(2);
    tap(screenOf(engine().find("stall")->worldPosition()));
    ASSERT_TRUE(stepUntilScene("Market", 1.5f));
    stepSeconds(1.05f);
    EXPECT_EQ(object("Tomato").parent(), engine().find("Scale Pan/Point 1"));
    EXPECT_NE(engine().find("Till/Open Drawer"), nullptr) << "the drawer is out again";
}

// A garment taken out of the wardrobe and dropped on the floor lies there, folded, when the child
// comes back to the bedroom from the map.
TEST_F(World, AGarmentLeftOnTheBedroomFloorIsThereOnReturn) {
    enter("Bedroom Interior");
    stepSeconds(0.3f);
    lookAt(-6.16f);
    tap(screenOf({-8.95f, 1.5f, 0}));  // both wardrobe doors: the clothes are free once they have opened
    tap(screenOf({-6.95f, 1.5f, 0}));
    step(60);
    dragWorld(position("Red Shirt").xy(), {-3.6f, -3.4f}, 10);
    step(40);
    engine::SceneObject& shirt = object("Red Shirt");
    ASSERT_EQ(shirt.parent(), nullptr) << shirt.path();
    ASSERT_NEAR(shirt.worldPosition().y, -3.4f, 1e-3) << "let go on the floor, it lies where it was let go";
    const Vec3 left = shirt.worldPosition();
    const auto picture = shirt.getComponent<engine::SpriteRenderer>()->sprite;

    backKey();
    ASSERT_TRUE(stepUntilScene("Jungle Map 2"));
    EXPECT_TRUE(std::filesystem::exists(engine::Platform::dataDirectory() / "Bedroom Interior.dat"));
    step(2);
    tap(screenOf(engine().find("bedroom exterior")->worldPosition()));
    ASSERT_TRUE(stepUntilScene("Bedroom Interior", 2));
    stepSeconds(1.05f);
    engine::SceneObject& back = object("Red Shirt");
    EXPECT_EQ(back.parent(), nullptr);
    EXPECT_NEAR(back.worldPosition().x, left.x, 1e-3);
    EXPECT_NEAR(back.worldPosition().y, left.y, 1e-3);
    EXPECT_EQ(back.getComponent<engine::SpriteRenderer>()->sprite, picture) << "still folded";
    EXPECT_TRUE(back.getComponent<Interactable>()->isAllowToDrag) << "out of the wardrobe, free to take";
    EXPECT_EQ(engine().find("Wardrobe/Top Shelf/Point 1")->childCount(), 0u);
}

// A character waiting in the market's bar is saved undraggable (the bar closes before the record
// is made) and can be taken out again once the bar is opened.
TEST_F(World, ACharacterInTheBarIsSavedUndraggableAndFreedByOpeningTheBar) {
    enter("Market");
    stepSeconds(0.3f);
    backKey();
    ASSERT_TRUE(stepUntilScene("Jungle Map 1"));
    auto record = nrbf::readMyLevelDataFile(engine::Platform::dataDirectory() / "Market.dat");
    ASSERT_TRUE(record.ok());
    enter("Market");
    const auto& saved = StateSaverAndLoader::instance->arrayOfObjectStateToSave;
    const auto at = std::find_if(saved.begin(), saved.end(),
                                 [](const auto& t) { return t && t->sceneObject().name() == "Grandma"; });
    ASSERT_NE(at, saved.end());
    EXPECT_FALSE(record->arrayOfIsAllowToDrag[static_cast<size_t>(at - saved.begin())]);
    Interactable* grandma = at->get();
    stepSeconds(1.05f);
    EXPECT_FALSE(grandma->isAllowToDrag) << "restored undraggable while the bar is closed";
    engine::SceneObject* panelButton = engine().find("Character Panel/Panel Button");
    ASSERT_NE(panelButton, nullptr);
    panelButton->getComponent<engine::Button>()->click();
    stepSeconds(4.0f);  // the first opening shows the bar's whole length first
    EXPECT_TRUE(grandma->isAllowToDrag) << "the opened bar gives it back";
}

// The map: arrows and swipes between its screens, its places by name, signs only to places that exist.
class Map : public World {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        enter("Jungle Map 1");
    }
    // The screen point of a button on the map's canvas, from its place in canvas units.
    static Vec2 canvasPoint(float x, float y) { return {684 + x, 512 + y}; }
};

TEST_F(Map, ArrowsAndSwipesMoveBetweenTheThreeScreens) {
    tap(canvasPoint(574, -404));  // the right arrow
    ASSERT_TRUE(stepUntilScene("Jungle Map 2", 2));
    step(2);
    drag({1100, 500}, {500, 520}, 8);  // the finger pulls the map to the left
    ASSERT_TRUE(stepUntilScene("Jungle Map 3", 2));
    step(2);
    tap(canvasPoint(574, -404));  // no right arrow on the last screen: nothing
    step(10);
    EXPECT_EQ(engine().activeSceneName(), "Jungle Map 3");
    drag({300, 500}, {900, 480}, 8);
    ASSERT_TRUE(stepUntilScene("Jungle Map 2", 2));
    step(2);
    tap(canvasPoint(-574, -404));  // the left arrow
    EXPECT_TRUE(stepUntilScene("Jungle Map 1", 2));
}

TEST_F(Map, TheStallAndTheHousesLeadToTheirPlaces) {
    tap(screenOf(engine().find("stall")->worldPosition()));
    step(40);
    if (engine().sceneFilePath("Market").empty())
        EXPECT_TRUE(logContains("The map leads to \"Market\", which is not a scene yet"));
    else
        EXPECT_EQ(engine().activeSceneName(), "Market");

    enter("Jungle Map 2");
    tap(screenOf(engine().find("Kitchen exterior")->worldPosition()));
    step(20);
    EXPECT_EQ(engine().activeSceneName(), "Jungle Map 2") << "half a second first";
    EXPECT_TRUE(stepUntilScene("Kitchen Interior", 0.3f));
}

TEST_F(Map, ACaveShowsItsButtonAndSignsShowOnlyForPlacesThatExist) {
    EXPECT_EQ(engine().find("Canvas/Arcade Sign") != nullptr, !engine().sceneFilePath("Arcade").empty());
    enter("Jungle Map 2");
    EXPECT_EQ(engine().find("Canvas/Playground Sign") != nullptr, !engine().sceneFilePath("Playground").empty());
    enter("Jungle Map 3");
    EXPECT_EQ(engine().find("Lion Cave Canvas/Lion Cave Button"), nullptr);
    tap(screenOf(engine().find("Lion Cave")->worldPosition()));
    step();
    EXPECT_NE(engine().find("Lion Cave Canvas/Lion Cave Button"), nullptr);
    tap(screenOf(engine().find("Lion Cave")->worldPosition()));
    step();
    EXPECT_EQ(engine().find("Lion Cave Canvas/Lion Cave Button"), nullptr);
}

}  // namespace
}  // namespace playhouse::testing
