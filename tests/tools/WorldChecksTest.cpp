// The content checker on the ways between places: save lists that would move things when they are
// restored or that leave out something a child can change, doors and map screens that lack what they need, and targets not built yet.

#include <gtest/gtest.h>

#include <string>

#include "tests/tools/CheckerProgram.h"

namespace playhouse::testing {
namespace {

// Combines save list, door and map mistakes in one scene, and checks that two correct entries draw
// no complaint.
TEST(WorldChecks, NameSaveListsThatWouldMoveThingsAndDoorsAndMapsThatLackTheirParts) {
    // The save lists are wrong in different ways. Ball is in arrayOfObjectStateToSave only, Kite
    // is in neither list, and Point 1 is in arrayOfAllObjects without its parent Shelf. Lamp,
    // Radio and Crate each miss the list for their own kind, since Save gives none of those three.
    // Door's openDoor is Shelf, which has no sprite renderer.
    CheckerRun run = runCheckerOnRoom("playhouse-world-check", R"({"scene": "Room", "objects": [
      {"name": "Shelf", "children": [{"name": "Point 1", "children": [{"name": "Cup", "components": [
          {"class": "BoxCollider2D"}, {"class": "Interactable"}]}]}]},
      {"name": "Ball", "components": [{"class": "BoxCollider2D"}, {"class": "Interactable"}]},
      {"name": "Kite", "components": [{"class": "BoxCollider2D"}, {"class": "Interactable"}]},
      {"name": "Lamp", "components": [{"class": "BoxCollider2D"}, {"class": "SwitcherObject"}]},
      {"name": "Radio", "components": [{"class": "BoxCollider2D"}, {"class": "StateChangerObject"}]},
      {"name": "Crate", "components": [{"class": "BoxCollider2D"}, {"class": "ObjectGenerator"}]},
      {"name": "Save", "components": [{"class": "StateSaverAndLoader", "arrayOfObjectStateToSave": ["Shelf/Point 1/Cup", "Ball"],
          "arrayOfAllObjects": ["Shelf/Point 1/Cup", "Shelf/Point 1"]}]},
      {"name": "Door", "components": [{"class": "DoorScripts", "openDoor": "Shelf", "nextSceneName": "Castle"}]},
      {"name": "Map", "components": [{"class": "JungleP2"}]}]})");
    const std::string& out = run.output;

    // The scene yields both faults and warnings, so this code alone does not tell which of them
    // set it.
    EXPECT_EQ(run.exitCode, 1);
    // The last two entries are warnings, which begin with the scene's name, Room, where the first
    // entry has the file's path.
    const char* expected[] = {
        "scenes/Room.json: Save: \"Ball\" is saved but not in arrayOfAllObjects",
        "Save: the parent of \"Shelf/Point 1\" is not in arrayOfAllObjects",
        "Save: \"Kite\" is not in arrayOfObjectStateToSave: it would not come back as left",
        "Save: \"Lamp\" is not in arrayOfSwitcherObjects",
        "Save: \"Radio\" is not in arrayOfStateChangerObjects",
        "Save: \"Crate\" is not in arrayOfGeneratorsObjects",
        "Door: the door needs an open and a closed picture with a sprite renderer",
        "Door: the door has no button to go through",
        "Map: the map screen has no \"Kitchen exterior\" to tap",
        "Map: the map screen has no \"Button Click\" with an audio source",
        "warning: Room: Door: the door leads to \"Castle\", which is not a scene yet",
        "warning: Room: the place saves its state but has no back key",
    };
    for (const char* line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // Cup's parent, Point 1, is in arrayOfAllObjects, so only Point 1 itself may be reported for a
    // missing parent.
    EXPECT_EQ(out.find("the parent of \"Shelf/Point 1/Cup\""), std::string::npos) << "its point is listed\n" << out;
    // Kite draws this same message, so the search includes Ball's name to tell them apart.
    EXPECT_EQ(out.find("\"Ball\" is not in arrayOfObjectStateToSave"), std::string::npos) << "it is saved\n" << out;
}

}  // namespace
}  // namespace playhouse::testing
