// Characters dropped on chairs, beds, the floor and nothing; their arms, garments and what they
// hold, in small fixture scenes.

#include "engine/anim/AnimationController.h"
#include "engine/render/MeshSprite.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/core/ItemMover.h"
#include "tests/game/CharacterFixture.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// A fall ends on this line, the middle of the floor's box, and not on the box's upper edge at -3.
constexpr float kFloorY = -3.5f;
// Where a finger takes a character: on its body, above its feet.
constexpr Vec2 kGrab{0, 1};

// Loads a scene, moves characters by their bodies and reads back their clip, parts and sorting.
// Parts are looked up from the character's name, because a seated character hangs under its seat
// and its path from the scene's root changes with that.
class Characters : public PlaySceneFixture {
protected:
    // The scaling effect is off unless a test passes other mover fields, so it does not disturb
    // the exact comparison of scales in the bar test.
    void load(const std::string& extra, const std::string& moverFields = R"(, "isScalingEffectUse": false)") {
        loadPlayScene(extra, moverFields);
    }
    CharacterManager& character(const std::string& name = "Mia") {
        return *object(name).getComponent<CharacterManager>();
    }
    // Drags a character by its body so that its feet end at `feet`.
    void carry(const std::string& name, Vec2 feet) {
        // Grab and drop share the same offset, so it cancels out: feet going from (-3, -3.5) to
        // (3.6, -1.2) mean a finger going from (-3, -2.5) to (3.6, -0.2).
        Vec3 from = position(name);
        dragWorld(from.xy() + kGrab, feet + kGrab, 8);
    }
    std::string state(const std::string& name = "Mia") {
        return object(name).getComponent<engine::AnimationController>()->currentState();
    }
    // A part of a character, by the character's name and the path inside it, wherever it sits.
    engine::SceneObject& part(const std::string& path) {
        // Splits at the first slash only: Mia/Bones/Hips gives the object Mia and the inner path
        // Bones/Hips. The path must therefore contain a slash.
        size_t slash = path.find('/');
        engine::SceneObject* found = object(path.substr(0, slash)).find(path.substr(slash + 1));
        if (!found) ADD_FAILURE() << "no part " << path;
        return *found;
    }
    int order(const std::string& path) { return part(path).getComponent<engine::MeshSprite>()->sortingOrder; }
    const std::string& layer(const std::string& path) {
        return part(path).getComponent<engine::MeshSprite>()->sortingLayerName;
    }
};

// A chair whose clip sits the character down, with two seats and a placed sound.
std::string chairJson(Vec2 at, int order = 240) {
    // The seats lie 0.5 to either side of the middle: a chair at (3, -1) has Point 1 at (2.5, -1)
    // and Point 2 at (3.5, -1).
    return areaJson(
        "Chair", at, {2, 1.5f}, {{-0.5f, 0}, {0.5f, 0}},
        R"(, "isManualMode": true, "sortingOrderOfPlacingObject": )" + std::to_string(order) +
            R"(, "clipToPlay": "anim/characters/child_sit.json", "arrayOfObjectPlacedSounds": ["audio/place.wav"])");
}

// The drop at x = 3.6 is 0.1 from Point 2 and 1.1 from Point 1 across, which decides the seat.
// Parent, clip, sound and orders are checked right after the drop; the final position and the
// placed event need the frames of the move.
TEST_F(Characters, DroppedOnAChairSitsAtTheNearestSeat) {
    load(floorJson(kFloorY) + "," + chairJson({3, -1}) + "," + characterJson("Mia", {-3, kFloorY}, R"(["Chair"])"));
    int placed = 0;
    // Counting the calls tells an event fired on the drop itself, which would be too early, from
    // the single one expected when the move ends.
    object("Chair").getComponent<PlacingObjectData>()->OnObjectPlaced.add([&](engine::SceneObject*) { ++placed; });

    carry("Mia", {3.6f, -1.2f});
    engine::SceneObject* seat = engine().find("Chair/Point 2");
    EXPECT_EQ(object("Mia").parent(), seat);
    EXPECT_EQ(state(), "Sit");
    EXPECT_EQ(plays("audio/place.wav"), 1);
    // The whole rig is shifted by one amount, so its parts keep their order among themselves: the
    // left arm's 0 becomes 240 and the shoes' 5 becomes 245.
    EXPECT_EQ(order("Mia/SpriteMeshes/LeftArm_2"), 240) << "the lowest part takes the chair's order";
    EXPECT_EQ(order("Mia/Shoes/Shoe 0"), 245);
    EXPECT_EQ(layer("Mia/SpriteMeshes/Body"), "Default");
    EXPECT_FALSE(character().isInCharacterBar);
    EXPECT_EQ(character().lastInteractedWithObject.get(), &object("Chair"));
    EXPECT_EQ(placed, 0);
    step(15);
    EXPECT_EQ(placed, 1) << "the chair's placed event when the move ends";
    EXPECT_NEAR(position("Mia").x, seat->worldPosition().x, 1e-4);
    EXPECT_NEAR(position("Mia").y, seat->worldPosition().y, 1e-4);
    EXPECT_NEAR(part("Mia/Bones/Hips").localPosition().y, 0.12f, 1e-4) << "the sit clip moves the bones";

    // Taken up again it stands: the first clip plays.
    press(at(seat->worldPosition().x, seat->worldPosition().y + 1));
    // One frame lets the press take hold before the state is read.
    step();
    EXPECT_EQ(state(), "Idle");
    release(at(0, 0));
    step(4);
}

// The x of a drop picks what lies below it: the floor spans -8 to 8, the rug -7 to -5 and the
// chair 2 to 4, while x = 10 is beyond them all. Over the rug and the chair the floor lies below
// as well, so these cases also show that the area met first wins.
TEST_F(Characters, WhereACharacterLandsDependsOnWhatIsUnderIt) {
    struct Case {
        const char* what;
        Vec2 dropAt;
        Vec3 landsAt;  // after every move has ended
        const char* parent;
        bool falls = false;  // a fall of 0.5 s: still on its way at frame 29, there at frame 30
    };
    const Case cases[] = {
        {"on the floor it stays where it was let go", {1, -3.3f}, {1, -3.3f, 0}, ""},
        {"in the air above the floor it falls onto the floor's line", {1, 2}, {1, kFloorY, 0}, "", true},
        {"on an area without points it stays there, inside it", {-6, 0.1f}, {-6, 0.1f, 0}, "Rug"},
        {"above an area without points it falls to the area's height", {-6.2f, 3}, {-6.2f, 0, 0}, "Rug", true},
        {"above a chair it sits there", {3.4f, 4}, {3.5f, -1, 0}, "Chair/Point 2"},
        {"with nothing below it goes back and lands where it began", {10, 2}, {-3, kFloorY, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(
            R"({"name": "Floor", "tag": "Ground", "position": [0, -3.5], "components": [{"class": "BoxCollider2D", "size": [16, 1]}]},)" +
            areaJson("Rug", {-6, 0}, {2, 0.6f}, {}) + "," + chairJson({3, -1}) + "," +
            characterJson("Mia", {-3, kFloorY}, R"(["Chair", "Rug"])"));
        carry("Mia", c.dropAt);
        // Half a second is 30 frames at 60 a second. Looking one frame early and again on time
        // pins the length of the fall: a shorter one fails the first check, a longer one the
        // second.
        step(29);
        if (c.falls) {
            EXPECT_GT(position("Mia").y, c.landsAt.y + 1e-3) << "still falling at frame 29";
        }
        step();
        EXPECT_NEAR(position("Mia").y, c.landsAt.y, 1e-3) << "there at frame 30";
        step(10);
        Vec3 p = position("Mia");
        EXPECT_NEAR(p.x, c.landsAt.x, 1e-3);
        EXPECT_NEAR(p.y, c.landsAt.y, 1e-3);
        engine::SceneObject* parent = object("Mia").parent();
        // The empty string stands for a character that has no parent and stands free in the scene.
        EXPECT_EQ(parent ? parent->path() : "", c.parent);
        EXPECT_EQ(layer("Mia/SpriteMeshes/LeftArm_2"), "Default");
        // A free character is sorted by its height, while one on the chair takes the chair's
        // order. At y = -3.5 the value is |512 + 350| = 862; at y = -3.3 it is about 842, so the
        // lower character is drawn in front.
        if (!parent) {
            int expected = std::abs(512 - static_cast<int>(std::trunc(p.y * 100)));
            EXPECT_EQ(order("Mia/SpriteMeshes/LeftArm_2"), expected) << "sorted by its height";
        }
    }
}

TEST_F(Characters, AnAreaWhoseComponentIsOffStillSeatsACharacterButTakesNoPlainThing) {
    // The component is disabled from the start, and the only seat is named outright in its list of
    // points.
    const std::string bench = R"({"name": "Bench", "position": [3, -1],
      "components": [{"class": "BoxCollider2D", "size": [2, 1.5]},
                     {"class": "PlacingObjectData", "enabled": false, "isManualMode": true,
                      "sortingOrderOfPlacingObject": 240, "arrayOfPoints": ["Bench/Point 1"]}],
      "children": [{"name": "Point 1", "position": [0, 0]}]})";
    load(floorJson(kFloorY) + "," + bench + "," + characterJson("Mia", {-3, kFloorY}, R"(["Bench"])") + "," +
         draggableJson("Cup", {-6, -2}, R"(["Bench"])"));
    engine::SceneObject* seat = engine().find("Bench/Point 1");
    ASSERT_FALSE(object("Bench").getComponent<PlacingObjectData>()->enabled());

    carry("Mia", {3.2f, -1.2f});
    step(20);
    EXPECT_EQ(object("Mia").parent(), seat) << "a character counts any area";

    // Mia has to leave first. With her still on the only seat, the cup could be refused because
    // the seat is taken, and the test would say nothing about the disabled area.
    carry("Mia", {-1, kFloorY});
    step(20);
    dragWorld({-6, -2}, {3, -0.8f});
    step(40);
    EXPECT_NE(object("Cup").parent(), seat) << "a plain thing counts only an enabled area";
}

TEST_F(Characters, AChairWithBothSeatsTakenLeavesTheCharacterStandingOnTheFloorBelow) {
    load(floorJson(kFloorY) + "," + chairJson({3, -1}) + "," + characterJson("Mia", {-3, kFloorY}, R"(["Chair"])") +
         "," + characterJson("Leo", {-6, kFloorY}, R"(["Chair"])") + "," +
         characterJson("Ava", {-8, kFloorY}, R"(["Chair"])"));
    // Leo takes the seat at 2.5 and Ava the one at 3.5. Mia must come last, since it is the last
    // arrival who finds no free seat; the 40 frames then leave time for a fall of 30.
    carry("Leo", {2.5f, -1});
    carry("Ava", {3.5f, -1});
    carry("Mia", {3, -1});
    step(40);
    EXPECT_EQ(object("Mia").parent(), nullptr);
    EXPECT_NEAR(position("Mia").y, kFloorY, 1e-3) << "falls to the floor under the chair";
    EXPECT_EQ(state("Mia"), "Idle");
}

TEST_F(Characters, TwoCharactersOnOneSpotStackTheLaterOneInFront) {
    load(floorJson(kFloorY) + "," + characterJson("Mia", {-3, kFloorY}) + "," + characterJson("Leo", {3, kFloorY}));
    carry("Mia", {0, -3.2f});
    carry("Leo", {0.07f, -3.2f});  // the same spot is 0.1 at most
    // Alone at y = -3.2, Mia has the lowest order 512 + 320 = 832, and with the rig's six orders
    // in a row her highest is 837. Leo, at the same height, is then expected to start at 837 + 832
    // = 1669.
    int below = character("Mia").GetHighestSortingOrder();
    EXPECT_EQ(character("Leo").GetLowesetSortingOrder(), below + 512 + 320);

    carry("Leo", {2, -3.2f});  // a step aside: no longer on the same spot
    // The order is worked out anew on each drop, so nothing of the earlier stacking remains.
    EXPECT_EQ(character("Leo").GetLowesetSortingOrder(), 512 + 320);
    carry("Leo", {0.14f, -3.2f});  // just beside it
    // Together with the drop at 0.07, this one at 0.14 brackets the limit of 0.1 from both sides.
    EXPECT_EQ(character("Leo").GetLowesetSortingOrder(), 512 + 320);
}

TEST_F(Characters, ACharacterThatMayNotSitOnlyStandsOnTheGround) {
    // The chair is among Mia's areas and she is dropped exactly on its free second seat, so the
    // extra field is what keeps her from sitting.
    load(floorJson(kFloorY) + "," + chairJson({3, -1}) + "," +
         characterJson("Mia", {-3, kFloorY}, R"(["Chair"])", R"(, "isAllowToChangeAnimation": false)"));
    carry("Mia", {3.5f, -1});
    step(40);
    EXPECT_EQ(object("Mia").parent(), nullptr);
    EXPECT_NEAR(position("Mia").y, kFloorY, 1e-3);
    EXPECT_EQ(state(), "Idle");
}

// These scenes have no floor, so a drop at (12, 4) finds nothing to land on. The height at which
// the drag began and the presence of a bar decide together where the character goes.
TEST_F(Characters, DroppedOnNothingGoesBackToTheBarOrToWhereItsDragBegan) {
    const std::string bar =
        R"({"name": "Bar", "components": [{"class": "CharacterBarController", "CharacterScalingUpFactor": 0.7,
        "arrayOfStandingPoints": ["Bar/Stand 1", "Bar/Stand 2", "Bar/Stand 3"]}],
        "children": [{"name": "Stand 1", "position": [-4, -7.5]}, {"name": "Stand 2", "position": [-2, -7.5]},
                     {"name": "Stand 3", "position": [0, -7.5]}]})";
    struct Case {
        const char* what;
        bool withBar;
        float startY;
        const char* parent;
    };
    // From Mia's start at x = -0.5, the third point is 0.5 away; the second is 1.5 away and
    // already has Leo on it.
    const Case cases[] = {
        {"begun low with a bar: the nearest free standing point", true, -7.5f, "Bar/Stand 3"},
        {"begun low without a bar: back where it began", false, -7.5f, ""},
        {"begun in the scene: back where it began", true, -3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The camera looks low enough to reach the bar; the other character fills the second point.
        load((c.withBar ? bar + "," : std::string()) + characterJson("Mia", {-0.5f, c.startY}) + "," +
             characterJson("Leo", {-2, -7.5f}));
        // Leo becomes a child of the second point. Without a bar that point does not exist, so the
        // call has to be skipped.
        if (c.withBar) object("Leo").setParent(engine().find("Bar/Stand 2"), true);
        object("Main Camera").setWorldPosition({0, -4, -10});
        step();
        // Clears what loading has logged, so the reset line counted below comes from this drag.
        engine::Log::clearCaptured();
        carry("Mia", {12, 4});
        EXPECT_GE(logLinesEqualTo("Resetting the Character Position."), 1);
        engine::SceneObject* parent = object("Mia").parent();
        EXPECT_EQ(parent ? parent->path() : "", c.parent);
        // A return to the scene is judged by the starting position, a return to the bar by a zero
        // offset from the standing point, the bar's layer and the rig's first orders, where the
        // left arm has 0.
        if (std::string(c.parent).empty()) {
            EXPECT_NEAR(position("Mia").x, -0.5f, 1e-3);
            EXPECT_NEAR(position("Mia").y, c.startY, 1e-3);
            EXPECT_FALSE(character().isInCharacterBar);
        } else {
            EXPECT_EQ(object("Mia").localPosition(), (Vec3{0, 0, 0}));
            EXPECT_TRUE(character().isInCharacterBar);
            EXPECT_EQ(layer("Mia/SpriteMeshes/Body"), "Character_Layer");
            EXPECT_EQ(character().GetLowesetSortingOrder(), 0) << "its order from the start";
        }
        // At the bar's size in the bar; back in the scene at its own size.
        float scale = std::string(c.parent).empty() ? 1.0f : 0.7f;
        // The factor 0.7 is the bar's CharacterScalingUpFactor from the JSON above.
        EXPECT_EQ(object("Mia").localScale(), (Vec3{scale, scale, 1}));
    }
}

TEST_F(Characters, ArmCuesSortOneArmUntilTheLatchIsReset) {
    load(floorJson(kFloorY) + "," + characterJson("Mia", {0, kFloorY}));
    CharacterManager& mia = character();
    // Nobody has dropped Mia, so the rig still has its orders 0 to 5, and argument 1 puts the arm
    // at 5 + 1 = 6.
    mia.ChangeLeftHandSorting(1);
    EXPECT_EQ(order("Mia/SpriteMeshes/LeftArm_2"), 6) << "one above the highest garment";
    mia.ChangeRightHandSorting(0);
    EXPECT_EQ(order("Mia/SpriteMeshes/RightArm_2"), 1) << "ignored: the latch is shared";
    mia.ResetMyAnimatorEventValues();
    // With the left arm now at 6, the lowest order is the right arm's own 1, so argument 0 gives 1
    // - 1 = 0.
    mia.ChangeRightHandSorting(0);
    EXPECT_EQ(order("Mia/SpriteMeshes/RightArm_2"), 0) << "one below the lowest (the right arm itself)";
    // Needed before the next cue: with the latch still set, the call by name would be ignored like
    // the one for the right arm above.
    mia.ResetMyAnimatorEventValues();

    // Cues come from the clips' events, by name with their argument.
    engine::Reflection::callOnObject(object("Mia"), "ChangeRightHandSorting", 1);
    // The left arm still has 6 from the first cue and is now the highest part, so the right arm
    // gets 6 + 1 = 7.
    EXPECT_EQ(order("Mia/SpriteMeshes/RightArm_2"), 7);
}

TEST_F(Characters, AGarmentChangeLeavesExactlyThatGarmentOn) {
    load(floorJson(kFloorY) + "," + characterJson("Mia", {0, kFloorY}));
    CharacterManager& mia = character();
    // Joins the numbers of all garments switched on, so one string shows either mistake: 02 would
    // mean two worn at once, an empty string none.
    auto worn = [&](const std::string& group, const std::string& one) {
        std::string on;
        for (int i = 0; i < 3; ++i)
            if (part("Mia/" + group + "/" + one + " " + std::to_string(i)).activeSelf()) on += std::to_string(i);
        return on;
    };
    mia.ChangeMyShirtTo(2);
    EXPECT_EQ(worn("Shirts", "Shirt"), "2");
    mia.ChangeMyPentTo(1);
    EXPECT_EQ(worn("Pents", "Pent"), "1");
    mia.ChangeMyShoesTo(2);
    EXPECT_EQ(worn("Shoes", "Shoe"), "2");
    EXPECT_EQ(mia.currentShirtNumber, 0) << "the clothing item keeps the numbers";

    // Both numbers lie just outside the valid 0 to 2. Shirt 2 is on at this point, not the
    // starting 0, so a silent fall back to garment 0 would show too.
    for (int bad : {-1, 3}) {
        engine::Log::clearCaptured();
        mia.ChangeMyShirtTo(bad);
        EXPECT_EQ(worn("Shirts", "Shirt"), "2") << "a garment that does not exist changes nothing";
        EXPECT_TRUE(logContains("has no garment " + std::to_string(bad) + " in arrayOfShirts")) << logText();
    }
}

TEST_F(Characters, HandsAndHeadAreFoundByBoneNameAndHoldWhatIsPutThere) {
    const std::string hand = "Mia/Bones/Hips/Spine/LeftArm_1/LeftArm_3/Left Hand";
    load(floorJson(kFloorY) + "," + characterJson("Mia", {2, kFloorY}) + "," +
         draggableJson("Cup", {-4, -3.3f}, "[\"" + hand + "\"]") + "," +
         draggableJson("Sun Hat", {-6, -3.3f}, R"(["Mia/Bones/Hips/Spine/Head Area"])"));
    CharacterManager& mia = character();
    // Stops the test on a wrong count, because the next lines index into the list. The left hand
    // is expected first.
    ASSERT_EQ(mia.arrayOfHands.size(), 2u);
    EXPECT_EQ(mia.arrayOfHands[0].get(), &object(hand));
    EXPECT_EQ(mia.arrayOfHands[1].get(), &object("Mia/Bones/Hips/Spine/RightArm_1/RightArm_3/Right Hand"));
    EXPECT_EQ(mia.arrayOfBodyParts.size(), 3u) << "two hands and the head";

    // By the rig's numbers the hand hangs 0.6 left of the feet and 0.8 above them, at about (1.4,
    // -2.7). The position is kept for the finger cases further down.
    Vec3 handAt = object(hand).worldPosition();
    dragWorld({-4, -3.3f}, handAt.xy());
    engine::SceneObject& cup = object("Cup");
    EXPECT_EQ(cup.parent(), &object(hand + "/Point"));
    step(20);
    // Read once the cup has had 20 frames to settle, so the difference measured next comes from
    // the arm alone.
    Vec3 held = cup.worldPosition();
    // At angle 0 the arm's two lengths of 0.5 run level instead of hanging down, so the hand
    // climbs by 0.5 + 0.5 = 1.
    object("Mia/Bones/Hips/Spine/LeftArm_1").setLocalEulerAngles({0, 0, 0});  // the arm swings up and out
    EXPECT_NEAR(cup.worldPosition().y - held.y, 1.0f, 0.05f) << "the cup moves with the arm";
    // Puts the arm back, since handAt was taken while it hung down and is used again below.
    object("Mia/Bones/Hips/Spine/LeftArm_1").setLocalEulerAngles({0, 0, -90});
    step();

    Vec3 headAt = object("Mia/Bones/Hips/Spine/Head Area").worldPosition();
    dragWorld({-6, -3.3f}, headAt.xy());
    EXPECT_EQ(object("Sun Hat").parent(), &object("Mia/Bones/Hips/Spine/Head Area/Point"));
    step(20);

    // A finger on the character and on what it holds takes that, not the character.
    struct Case {
        const char* what;
        Vec3 finger;
        const char* picked;
        std::vector<std::string> named;  // the log of the press
    };
    // The offsets stay inside the small boxes: 0.2 is under half of the hand's 0.5, and 0.1 under
    // half of the head's 0.8. The body point, 0.5 above the feet, is just below the hands' boxes,
    // which begin at 0.8 - 0.25 = 0.55.
    const Case cases[] = {
        {"on the cup in its hand", handAt + Vec3{0.2f, 0, 0}, "Cup", {"Mia", "Cup"}},
        {"on its hat", headAt + Vec3{0.1f, 0, 0}, "Sun Hat", {"Mia", "Sun Hat"}},
        {"on its body", Vec3{2, kFloorY + 0.5f, 0}, "Mia", {"Mia"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole log is compared below, so lines from earlier cases must be gone before the
        // press.
        engine::Log::clearCaptured();
        press(at(c.finger.x, c.finger.y));
        step();
        // Ends the test if nothing was picked, before the next line reads the name of the selected
        // item.
        ASSERT_TRUE(ItemMover::selectedItem) << logText();
        EXPECT_EQ(ItemMover::selectedItem->name(), c.picked);
        // While its head holds the hat, the search of the head names each collider under the finger.
        EXPECT_EQ(logLines(), c.named);
        // Lets go at the point of the press and waits for the move to end, so the next case does
        // not press in the middle of it.
        release(at(c.finger.x, c.finger.y));
        step(40);
    }
}

}  // namespace
}  // namespace playhouse::testing
