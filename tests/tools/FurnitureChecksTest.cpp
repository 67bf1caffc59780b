// The content checker on furniture that would not work or not be heard: each fault is one line
// naming the scene file, the object and the field.

#include <gtest/gtest.h>

#include <string>

#include "tests/tools/CheckerProgram.h"

namespace playhouse::testing {
namespace {

// Puts all the broken furniture into one scene, so a single checker run has to name every fault
// and cannot stop at the first.
TEST(FurnitureChecks, NameEveryFaultOfLockersSwitchersChangersAndGenerators) {
    // Door's area, Shelf, has a collider but no PlacingObjectData, and Door itself has no
    // BoxCollider2D to swing. Drawer turns isAngleBased off, so its faults concern the two state
    // images instead: one is absent, and the other names Shelf, which has no SpriteRenderer. Good
    // Lamp has a collider and something to turn on, so its null tappingSound is its one expected
    // fault.
    CheckerRun run = runCheckerOnRoom("playhouse-furniture-check", R"({"scene": "Room", "objects": [
      {"name": "Shelf", "components": [{"class": "BoxCollider2D", "size": [1, 1]}]},
      {"name": "Door", "components": [{"class": "LockerObject", "arrayOfAreaUnderConsidration": ["Shelf"]}]},
      {"name": "Drawer", "components": [{"class": "LockerObject", "isAngleBased": false, "CloseStateImage": "Shelf"}]},
      {"name": "Flame", "components": [{"class": "BoxCollider2D"},
                                       {"class": "SwitcherObject", "isParticleSystemBased": true, "isParticleLoopBased": false}]},
      {"name": "Curtains", "components": [{"class": "BoxCollider2D"}, {"class": "StateChangerObject", "isSpriteBased": true}]},
      {"name": "Crate", "components": [{"class": "ObjectGenerator", "arrayOfObjectsHolding": ["Shelf"]}]},
      {"name": "Good Lamp", "components": [{"class": "BoxCollider2D"},
                                           {"class": "SwitcherObject", "arrayOfToTurnOn": ["Shelf"], "tappingSound": null}]}]})");
    const std::string& out = run.output;

    EXPECT_EQ(run.exitCode, 1);
    // Each entry is a fragment searched for anywhere in the output, so neither the order of the
    // lines nor extra lines matter. The first also pins the scene file's path in front of the
    // object's name.
    const char* expected[] = {
        "scenes/Room.json: Door: LockerObject.arrayOfAreaUnderConsidration: Shelf is not a placement area",
        "Door: LockerObject.openingSound: missing",
        "Door: LockerObject.isAngleBased: a swinging locker needs a BoxCollider2D",
        "Door: LockerObject.rotationAngleY: equals the closed angle",
        "Drawer: LockerObject.arrayOfAreaUnderConsidration: guards no area",
        "Drawer: LockerObject.OpenStateImage: missing",
        "Drawer: LockerObject.CloseStateImage: has no SpriteRenderer",
        "Flame: SwitcherObject.arrayOfParticleSystems: switches no particle system",
        "Flame: SwitcherObject.tappingSound: missing",
        "Curtains: StateChangerObject.arrayOfSpritesToChangeWith: is empty",
        "Curtains: StateChangerObject.isSpriteBased: no SpriteRenderer",
        "Crate: ObjectGenerator.collider: needs a 2D collider",
        "Crate: ObjectGenerator.arrayOfObjectsHolding: Shelf has no Interactable",
        "Crate: ObjectGenerator.instantiationPoint: missing",
        "Good Lamp: SwitcherObject.tappingSound: missing",
    };
    // EXPECT lets the loop go on after a miss, so one run shows every absent line.
    for (const char* line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // Good Lamp's list is filled, so the checker must not complain about it.
    EXPECT_EQ(out.find("Good Lamp: SwitcherObject.arrayOfToTurnOn"), std::string::npos) << out;
}

}  // namespace
}  // namespace playhouse::testing
