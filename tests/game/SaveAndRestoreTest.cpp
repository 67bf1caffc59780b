// The save service in a small play scene: what leaving records, what coming back restores, the
// first visit, and what a damaged or mismatched state file does.

#include <fstream>

#include "engine/audio/AudioLog.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/MainScript.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/interaction/Interactable.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "nrbf/SceneStateFile.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// A table with the cup on its first point (drawn as designed below the table: the first visit
// settles it to the table's order), a shelf with two free points, a ball lying loose, a
// hat hanging under the ball's holder (not listed), and the save service.
std::string roomJson(const std::string& saverExtras = "", const std::string& moreObjects = "") {
    // This is a printf format: %s takes the name and %d the designed sorting order. A literal
    // percent sign added here would have to be doubled.
    const char* thing = R"({"name": "%s", "position": [0, 0], "components": [
        {"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg", "sortingOrder": %d},
        {"class": "BoxCollider2D", "size": [0.9, 0.9]},
        {"class": "Interactable", "arrayOfAreasToCollideWith": ["Table", "Shelf"]}]})";
    // The filled text has to fit in 1024 bytes with its closing zero. snprintf cuts anything
    // longer, which would leave broken JSON instead of an error, so a longer template needs a
    // larger buffer.
    auto named = [&](const char* name, int order) {
        char text[1024];
        std::snprintf(text, sizeof text, thing, name, order);
        return std::string(text);
    };
    // The tests address records by position in these lists, so their order matters. In
    // arrayOfObjectStateToSave the cup is 0 and the ball 1. In arrayOfAllObjects the cup is 0, the
    // ball 1, the table's points 2 and 3, the shelf's points 4 and 5, the table 6 and the shelf 7.
    // saverExtras lands inside the save component and moreObjects after the last object, so text
    // passed in either must begin with a comma.
    return R"({"name": "Floor", "tag": "Ground", "position": [0, -3.6], "components": [{"class": "BoxCollider2D", "size": [26, 1]}]},
      {"name": "Table", "position": [-3, -1], "components": [{"class": "BoxCollider2D", "size": [3, 1]},
          {"class": "PlacingObjectData", "isAutoGet": true, "isManualMode": true, "sortingOrderOfPlacingObject": 40}],
       "children": [{"name": "Point 1", "position": [-0.8, 0.3], "children": [)" +
           named("Cup", 3) + R"(]},
                    {"name": "Point 2", "position": [0.8, 0.3]}]},
      {"name": "Shelf", "position": [3, 1.5], "components": [{"class": "BoxCollider2D", "size": [3, 1]},
          {"class": "PlacingObjectData", "isAutoGet": true, "isManualMode": true, "sortingOrderOfPlacingObject": 60}],
       "children": [{"name": "Point 1", "position": [-0.8, 0.3]}, {"name": "Point 2", "position": [0.8, 0.3]}]},
      {"name": "Holder", "position": [0, 2], "children": [)" +
           named("Ball", 7) + R"(]},
      {"name": "Save", "components": [{"class": "StateSaverAndLoader",
          "arrayOfObjectStateToSave": ["Table/Point 1/Cup", "Holder/Ball"],
          "arrayOfPlacingObjectsToRefresh": ["Table", "Shelf"],
          "arrayOfAllObjects": ["Table/Point 1/Cup", "Holder/Ball", "Table/Point 1", "Table/Point 2",
                                "Shelf/Point 1", "Shelf/Point 2", "Table", "Shelf"],
          "arrayOfInteractableForInitStoringOrder": ["Holder/Ball"])" +
           saverExtras + "}]}" + moreObjects;
}

class SaveAndRestore : public PlaySceneFixture {
protected:
    // Loads the designed room again but leaves the state file alone, so a second visit in the same
    // test finds whatever the first one saved. The stored state comes back only about a second
    // later, which is why the tests step on before they look.
    void visit(const std::string& saverExtras = "") { loadPlayScene(roomJson(saverExtras)); }
    // Carries the cup from the table to the shelf's second point, once the first visit's settling
    // (which holds the drag controller while things move onto their points) is over.
    void carryCupToShelf() {
        // The drag starts at the cup's world position, table (-3, -1) plus point (-0.8, 0.3) =
        // (-3.8, -0.7), and ends at the shelf's second point, (3, 1.5) plus (0.8, 0.3) = (3.8,
        // 1.8). Moving the furniture in the room text means changing these numbers too.
        step(20);
        dragWorld({-3.8f, -0.7f}, {3.8f, 1.8f});
        step(20);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on with the cup in the wrong place and may report further failures. The first one is the
        // one to read.
        ASSERT_EQ(thing("Cup").parent(), engine().find("Shelf/Point 2")) << logText();
    }
    StateSaverAndLoader& saver() { return *StateSaverAndLoader::instance; }
    std::filesystem::path stateFile() { return engine::Platform::dataDirectory() / "Play.dat"; }
    // A thing by name, shown or hidden.
    Interactable& item(const std::string& name) {
        // Searches by name instead of by path, because a path changes when a thing is carried to
        // another parent and find() gives nothing for a hidden one. The first match wins, so the
        // name has to be unique in the room and belong to an object with an Interactable.
        for (engine::SceneObject* o : engine().allObjects())
            if (o->name() == name) return *o->getComponent<Interactable>();
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // reference. The failure is recorded first, then the throw ends the test before anything
        // uses a missing thing.
        ADD_FAILURE() << "no thing " << name;
        throw std::runtime_error("no thing " + name);
    }
    engine::SceneObject& thing(const std::string& name) { return item(name).sceneObject(); }
    // Writes a record as this scene's state file.
    void storeRecord(const nrbf::MyLevelData& record) {
        ASSERT_TRUE(nrbf::writeMyLevelDataFile(stateFile(), record).ok());
    }
    // Reads the file raw, in binary mode, so two saves can be compared byte for byte without going
    // through the record reader.
    static std::vector<char> bytesOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SaveAndRestore, TheFirstVisitSortsByHeightAndSettlesTheAreas) {
    visit();
    EXPECT_TRUE(logContains("Saving Path Name = " + stateFile().string())) << logText();
    // Visiting alone writes nothing; the file appears only once SaveTheState runs.
    EXPECT_FALSE(std::filesystem::exists(stateFile()));
    // |trunc(5.12 × 100) - trunc(2 × 100)| = 312 on "Default".
    EXPECT_EQ(MainScript::maxHeightFromCenter, 5.12f);
    // The ball was designed with order 7, but it is listed in
    // arrayOfInteractableForInitStoringOrder, so the first visit replaces that by an order taken
    // from its height. It sits at local 0 under a holder at y 2, hence the 2 in the sum above.
    EXPECT_EQ(item("Ball").GetLowesetSortingOrder(), 312);
    // The cup ran its drop on the table: the table gives its order.
    EXPECT_EQ(item("Cup").GetLowesetSortingOrder(), 40);
    // With no stored file there is nothing to wait for, so the restore already counts as done.
    // This is what lets the tests below save on a first visit without stepping through the opening
    // second.
    EXPECT_TRUE(saver().restoreDone());
}

TEST_F(SaveAndRestore, ThingsComeBackWhereTheyWereLeftAfterOneSecond) {
    visit();
    carryCupToShelf();
    // The ball: taken out of its holder (not listed), scaled, reordered, put away and hidden.
    engine::SceneObject& ball = thing("Ball");
    ball.setParent(engine().find("Table/Point 2"), true);
    // The values differ from the designed ones on purpose, so a field that was not restored shows
    // up. The z of 3 and the z scale of 0.75 are there to be lost: they come back as 0 and 1.
    ball.setLocalPosition({0.25f, -0.5f, 3});
    ball.setLocalScale({0.75f, 0.75f, 0.75f});
    item("Ball").ChangeMySortingOrderAccordingToPlace(120, "Drag");
    item("Ball").isAllowToDrag = false;
    // Has to come before the save: the sorting layer is taken from an active picture, so hiding
    // the ball first is what makes its "Drag" layer come back as "Default" below.
    ball.setActive(false);
    object("Main Camera").setWorldPosition({2.5f, 0, -10});
    saver().SaveTheState();
    ASSERT_TRUE(std::filesystem::exists(stateFile())) << logText();
    EXPECT_TRUE(logContains("State is Saving,..."));

    // The checks right after this visit run before the second is over and must still see the
    // designed room, with the cup on the table and the camera at 0. The same things are looked at
    // again once the restore has run.
    visit();
    EXPECT_TRUE(logContains("State is Loading,..."));
    EXPECT_EQ(thing("Cup").parent(), engine().find("Table/Point 1")) << "the designed scene during the first second";
    EXPECT_EQ(object("Main Camera").worldPosition().x, 0);
    stepSeconds(1.0f);
    step();
    engine::SceneObject& cup = thing("Cup");
    EXPECT_EQ(cup.parent(), engine().find("Shelf/Point 2"));
    EXPECT_NEAR(cup.localPosition().x, 0, 1e-4);
    EXPECT_EQ(item("Cup").GetLowesetSortingOrder(), 60) << "the shelf's refresh sorts it again";

    engine::SceneObject& back = thing("Ball");
    EXPECT_EQ(back.parent(), engine().find("Table/Point 2"));
    EXPECT_EQ(back.localPosition(), (Vec3{0.25f, -0.5f, 0})) << "local z is not restored";
    EXPECT_EQ(back.localScale(), (Vec3{0.75f, 0.75f, 1}));
    EXPECT_FALSE(back.activeSelf());
    EXPECT_FALSE(item("Ball").isAllowToDrag);
    EXPECT_EQ(item("Ball").GetLowesetSortingOrder(), 121) << "one above the saved lowest order";
    EXPECT_EQ(back.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default")
        << "an inactive thing has no active picture: saved without a layer, restored on Default";
    EXPECT_EQ(object("Main Camera").worldPosition().x, 2.5f);
}

TEST_F(SaveAndRestore, AThingUnderAParentThatIsNotListedComesBackAtTheRoot) {
    visit();
    saver().SaveTheState();
    auto record = nrbf::readMyLevelDataFile(stateFile());
    ASSERT_TRUE(record.ok());
    // Entries of arrayOfStructure follow the order of arrayOfAllObjects, and parentIndex points
    // into that same list. A thing at the root and a thing whose parent is not listed both get -1,
    // so the record cannot tell them apart.
    EXPECT_EQ(record->arrayOfStructure[1].parentIndex, -1) << "the ball's holder is not listed";
    EXPECT_EQ(record->arrayOfStructure[0].parentIndex, 2) << "the cup hangs under Table/Point 1";
    EXPECT_EQ(record->arrayOfStructure[2].parentIndex, 6) << "the point under its table";
    EXPECT_EQ(record->arrayOfStructure[6].parentIndex, -1) << "the table at the root";

    visit();
    stepSeconds(1.1f);
    // The ball was designed at local (0, 0) under a holder at y 2, so it stood at world height 2.
    // The holder's share is not in the record, and the saved local 0 now puts the ball at world
    // height 0.
    EXPECT_EQ(thing("Ball").parent(), nullptr);
    EXPECT_EQ(thing("Ball").worldPosition().y, 0.0f) << "its saved local position, now taken in the world";
}

TEST_F(SaveAndRestore, LeavingWithinTheFirstSecondKeepsTheStoredState) {
    visit();
    carryCupToShelf();
    saver().SaveTheState();
    const auto stored = bytesOf(stateFile());

    visit();
    // Half a second is short of the restore, so the room still shows the cup on the table. Saving
    // now would overwrite the stored shelf position with the designed one, so SaveTheState has to
    // refuse and leave every byte as it was.
    stepSeconds(0.5f);
    saver().SaveTheState();
    EXPECT_TRUE(logContains("not saved: the stored state is not back yet")) << logText();
    EXPECT_EQ(bytesOf(stateFile()), stored);

    visit();
    stepSeconds(1.1f);
    EXPECT_EQ(thing("Cup").parent(), engine().find("Shelf/Point 2"));
}

TEST_F(SaveAndRestore, SavingAgainReplacesTheFileWhole) {
    visit();
    saver().SaveTheState();
    // The first save holds the cup on the table and the second holds it on the shelf. If the
    // second did not replace the first, the next visit would put the cup back on the table.
    carryCupToShelf();
    saver().SaveTheState();
    visit();
    stepSeconds(1.1f);
    EXPECT_EQ(thing("Cup").parent(), engine().find("Shelf/Point 2"));
    std::vector<std::string> files;
    // Looks through the whole data directory: exactly one state file may be there, and no file
    // with ".tmp-" in its name may remain from either save.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Platform::dataDirectory()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(std::count(files.begin(), files.end(), "Play.dat"), 1);
    EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& f) { return f.find(".tmp-") != f.npos; }),
              0);
}

// A damaged file, one of another program, or an empty one: the designed scene and one log line.
TEST_F(SaveAndRestore, AnUnreadableFileLeavesTheDesignedScene) {
    visit();
    carryCupToShelf();
    saver().SaveTheState();
    auto good = bytesOf(stateFile());
    // Three ways for a file to be unreadable: cut off at half its length, filled with bytes that
    // are no state record, and without any bytes. The first is made from a real save, so its
    // beginning is valid and the reader only fails further in.
    const std::vector<std::pair<std::string, std::vector<char>>> files = {
        {"truncated", std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"foreign", std::vector<char>{'P', 'K', 3, 4, 0, 0, 0, 0}},
        {"empty", {}},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        std::ofstream(stateFile(), std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<long>(bytes.size()));
        // Each round must produce its own log line; without clearing, the line from the round
        // before would satisfy the check.
        engine::Log::clearCaptured();
        visit();
        stepSeconds(1.1f);
        EXPECT_EQ(thing("Cup").parent(), engine().find("Table/Point 1"));
        EXPECT_TRUE(logContains("State of \"Play\" not restored, the scene starts as designed")) << logText();
        // Playing on and leaving writes a good file again.
        saver().SaveTheState();
        EXPECT_TRUE(nrbf::readMyLevelDataFile(stateFile()).ok());
    }
}

// A file written for other lists: what both have comes back, the rest stays, one log line.
TEST_F(SaveAndRestore, AFileForOtherListsRestoresWhatBothHave) {
    visit();
    // One structure entry and one saved object, against eight and two in the scene. Only the cup
    // is covered, so the ball has to stay active under its holder just as it was designed.
    nrbf::MyLevelData shorter(1, 1, 0, 0, 0);
    shorter.arrayOfPositionsX[0] = 0.1f;  // the cup, nudged on its point
    shorter.arrayOfLocalScaleX[0] = 1;
    shorter.arrayOfBaseSortingOrder[0] = 5;
    shorter.arrayOfSortingLayerName[0] = "Default";
    shorter.arrayOfIsAllowToDrag[0] = true;
    shorter.arrayOfActiveStatus[0] = true;
    shorter.arrayOfStructure[0] = {0, 4};          // the cup under Shelf/Point 1
    shorter.arrayOfActiveStatus.push_back(false);  // longer than its neighbours: not read
    storeRecord(shorter);
    visit();
    stepSeconds(1.1f);
    EXPECT_EQ(thing("Cup").parent(), engine().find("Shelf/Point 1"));
    EXPECT_TRUE(thing("Ball").activeSelf());
    EXPECT_EQ(thing("Ball").parent(), engine().find("Holder"));
    EXPECT_TRUE(
        logContains("State of \"Play\" restored in part: 1 structure entries in the file, 8 in the scene; "
                    "1 saved objects in the file, 2 in the scene"))
        << logText();

    // Taken from the scene as it stands now, with the cup under Shelf/Point 1, and then spoiled.
    // Cup 0 hangs under point 4 and point 4 under shelf 7, so giving 7 the parent 0 closes a
    // circle. Parent 9 lies past the last index, 7, and -2 is no index at all.
    nrbf::MyLevelData longer = saver().recordScene();
    longer.arrayOfStructure.push_back({7, 0});  // the shelf under the cup that sits on it
    longer.arrayOfStructure.push_back({0, 9});
    longer.arrayOfStructure.push_back({-2, -1});
    longer.arrayOfPositionsX.push_back(1);
    // Index 1 is the ball. A valid saved height of 0 would put it at world height 0, as in the
    // test with the unlisted holder, so finding it at 2 below shows that the bad value was not
    // used.
    longer.arrayOfPositionsY[1] = std::numeric_limits<float>::quiet_NaN();
    storeRecord(longer);
    engine::Log::clearCaptured();
    visit();
    stepSeconds(1.1f);
    EXPECT_EQ(thing("Ball").worldPosition().y, 2.0f) << "a position that is not a number is left as designed";
    EXPECT_TRUE(logContains("2 parent links outside the scene's list or in a circle")) << logText();
    EXPECT_FALSE(logContains("descendant")) << "the table under its own cup is not even tried";
    EXPECT_TRUE(
        logContains("holds values the place cannot show, replaced by the designed ones: arrayOfPositionsY 1, "
                    "arrayOfStructure 1"))
        << "the shelf stays where it stands, the ball where it is designed: " << logText();
}

// The lists name objects without the component they should carry (a scene built before the
// switchers exist, or a wrong path): the rest is saved and restored, each gap logged.
TEST_F(SaveAndRestore, MissingFurnitureIsSkipped) {
    visit(R"(, "arrayOfSwitcherObjects": ["Shelf"], "arrayOfGeneratorsObjects": ["Table"],
             "arrayOfStateChangerObjects": ["Holder"])");
    saver().SaveTheState();
    EXPECT_TRUE(logContains("No SwitcherObject to save on \"Shelf\"")) << logText();
    auto record = nrbf::readMyLevelDataFile(stateFile());
    ASSERT_TRUE(record.ok());
    // A gap still takes its place in the record, so later entries keep matching their position in
    // the list. The missing switcher is written as true, the same value as one that is switched
    // off, and the missing generator as 0, nothing taken out.
    EXPECT_EQ(record->arrayOfSwitcherObjectsUsed, std::vector<bool>{true});
    EXPECT_EQ(record->arrayOfGeneratorObjectUsed, std::vector<std::int32_t>{0});
    visit(R"(, "arrayOfSwitcherObjects": ["Shelf"], "arrayOfGeneratorsObjects": ["Table"],
             "arrayOfStateChangerObjects": ["Holder"])");
    stepSeconds(1.1f);
    EXPECT_TRUE(logContains("No StateChangerObject to restore on \"Holder\"")) << logText();
    EXPECT_EQ(thing("Cup").parent(), engine().find("Table/Point 1"));
}

// A lamp, a picture that changes with each tap, a crate of three apples and a switcher that
// starts on (a radio), all listed for saving.
const char* kFurnitureLists = R"(,
  "arrayOfSwitcherObjects": ["Lamp", "Radio"], "arrayOfStateChangerObjects": ["Picture"],
  "arrayOfGeneratorsObjects": ["Crate"])";
// Begins with a comma because it follows the save service in the object list. The test taps the
// pieces at these positions, so moving one means changing the matching tapAt call.
const char* kFurniture = R"(,
  {"name": "Lamp", "position": [-5, 3], "components": [{"class": "BoxCollider2D", "size": [1, 1]},
      {"class": "SwitcherObject", "arrayOfToTurnOn": ["Lamp/Light"], "tappingSound": "audio/tap.wav"}],
   "children": [{"name": "Light", "active": false}]},
  {"name": "Radio", "position": [-2, 3], "components": [{"class": "BoxCollider2D", "size": [1, 1]},
      {"class": "SwitcherObject", "arrayOfToTurnOn": ["Radio/Sound"], "isAlreadyOn": true}],
   "children": [{"name": "Sound", "active": true}]},
  {"name": "Picture", "position": [1, 3.5], "components": [
      {"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"}, {"class": "BoxCollider2D", "size": [1, 1]},
      {"class": "StateChangerObject", "isSpriteBased": true, "arrayOfSpritesToChangeWith":
          ["art/kitchen/pear.svg", "art/kitchen/orange.svg", "art/kitchen/banana.svg"]}]},
  {"name": "Crate", "position": [5, -2], "components": [{"class": "BoxCollider2D", "size": [1.2, 1.2]},
      {"class": "ObjectGenerator", "arrayOfObjectsHolding": ["Crate/A1", "Crate/A2", "Crate/A3"],
       "instantiationPoint": "Crate/Out", "isObjectToHideAutoAtStart": true}],
   "children": [{"name": "Out", "position": [0, 1.5]},
      {"name": "A1", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"},
          {"class": "BoxCollider2D", "size": [0.9, 0.9]}, {"class": "Interactable"}]},
      {"name": "A2", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"},
          {"class": "BoxCollider2D", "size": [0.9, 0.9]}, {"class": "Interactable"}]},
      {"name": "A3", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg"},
          {"class": "BoxCollider2D", "size": [0.9, 0.9]}, {"class": "Interactable"}]}]})";

TEST_F(SaveAndRestore, SwitchersStateChangersAndGeneratorsComeBackQuietlyWithThePanFree) {
    const std::string room = roomJson(kFurnitureLists, kFurniture);
    auto tapAt = [&](Vec2 where) {
        tap(at(where.x, where.y));
        step(2);
    };
    struct Case {
        const char* what;
        bool tapLamp, tapRadio;  // the lamp starts off, the radio on
        bool lampOn, radioOn;
    };
    // Between them the two cases tap each switcher once and leave it alone once, so both a changed
    // and an untouched state are saved and brought back for the lamp that starts off and the radio
    // that starts on.
    const Case cases[] = {{"the lamp switched on, the radio left on", true, false, true, true},
                          {"the lamp left off, the radio switched off", false, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case would begin from the state saved by the first: its restore
        // would bring back the switched lamp, the changed picture and the emptied place in the
        // crate, and the counts below would be wrong.
        std::filesystem::remove(stateFile());
        loadPlayScene(room);
        step(20);
        if (c.tapLamp) tapAt({-5, 3});
        if (c.tapRadio) tapAt({-2, 3});
        tapAt({1, 3.5f});  // the picture: pear,
        tapAt({1, 3.5f});  // then orange
        tapAt({5, -2});    // one apple out of the crate
        saver().SaveTheState();
        auto record = nrbf::readMyLevelDataFile(stateFile());
        ASSERT_TRUE(record.ok());
        // The saved flag is the reverse of being on. With lamp and radio both on the record holds
        // {false, false}; with both off it holds {true, true}.
        EXPECT_EQ(record->arrayOfSwitcherObjectsUsed, (std::vector<bool>{!c.lampOn, !c.radioOn}));
        EXPECT_EQ(record->arrayOfStateChangerObjectsUsed, std::vector<std::int32_t>{2});
        EXPECT_EQ(record->arrayOfGeneratorObjectUsed, std::vector<std::int32_t>{1});

        loadPlayScene(room);
        EXPECT_FALSE(engine().find("Lamp/Light"));
        // Forgets the sounds of the taps made before leaving, so the count below covers only what
        // the restore itself plays.
        engine::AudioLog::clear();
        stepSeconds(1.1f);
        EXPECT_EQ(engine().find("Lamp/Light") != nullptr, c.lampOn);
        EXPECT_EQ(engine().find("Radio/Sound") != nullptr, c.radioOn);
        EXPECT_EQ(plays("audio/tap.wav"), 0) << "a restore is no tap";
        engine::SpriteRenderer* picture = object("Picture").getComponent<engine::SpriteRenderer>();
        EXPECT_NE(picture->sprite->path.find("orange"), std::string::npos) << "saved at 2: the second look";
        EXPECT_EQ(object("Crate").getComponent<ObjectGenerator>()->currentIndexToActive, 1);
        // The first swipe after coming back pans: the restore holds no press.
        const float cameraX = object("Main Camera").worldPosition().x;
        // Dragging 3 units to the left has to move the camera to the right by more than 1. A press
        // still held by the restore would swallow this first swipe and leave the camera where it
        // was.
        dragWorld({0, -2}, {-3, -2});
        step(2);
        EXPECT_GT(object("Main Camera").worldPosition().x, cameraX + 1) << "the first swipe is not lost";
        tapAt({1, 3.5f});
        EXPECT_NE(picture->sprite->path.find("banana"), std::string::npos) << "and the next tap goes on from there";
    }
}

TEST_F(SaveAndRestore, ASceneWhoseNameCannotNameAFileIsNotSaved) {
    // The name would lead one directory up from the data directory. The refusal is logged, the
    // service still exists, and calling SaveTheState on it must write nothing, neither in the data
    // directory nor at the place in its parent where the name points.
    ASSERT_TRUE(loadSceneText(R"({"scene": "../Play", "objects": [{"name": "Save", "components": [
        {"class": "StateSaverAndLoader", "arrayOfObjectStateToSave": []}]}]})"));
    step();
    EXPECT_TRUE(logContains("This scene's state is not kept: refusing the scene name \"../Play\"")) << logText();
    StateSaverAndLoader::instance->SaveTheState();
    EXPECT_TRUE(std::filesystem::is_empty(engine::Platform::dataDirectory()));
    EXPECT_FALSE(std::filesystem::exists(engine::Platform::dataDirectory().parent_path() / "Play.dat"));
}

}  // namespace
}  // namespace playhouse::testing
