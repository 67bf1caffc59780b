// Clothing items: held unfolded, dressing a character by exchanging garments, folded on the
// floor, on shelves and swallowed by an area that gives them back.

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/core/ItemMover.h"
#include "tests/game/CharacterFixture.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Height of the floor's line, shared by the floor, the characters' feet and the expected landings.
// Items start at y -3.3, slightly above it, which still counts as lying on the floor.
constexpr float kFloorY = -3.5f;

// Each helper looks its object up by name when called, so it reads the scene loaded last; the
// tests that load a new scene for every case rely on that. The component pointers are used
// unchecked, so a name must belong to an object that has the component.
class Clothes : public PlaySceneFixture {
protected:
    // The extra settings start with a comma because they are spliced in after other JSON members.
    void load(const std::string& extra) { loadPlayScene(extra, R"(, "isScalingEffectUse": false)"); }
    ClothAttacherObjects& item(const std::string& name) { return *object(name).getComponent<ClothAttacherObjects>(); }
    std::string picture(const std::string& name) {
        return object(name).getComponent<engine::SpriteRenderer>()->sprite->path;
    }
    Vec2 colliderSize(const std::string& name) { return object(name).getComponent<engine::BoxCollider2D>()->size(); }
    CharacterManager& mia() { return *object("Mia").getComponent<CharacterManager>(); }
    // Lists the numbers of the garments switched on in one group: "2" means garment 2 alone, "02"
    // two at once, and an empty string none. Comparing with a single digit therefore also proves
    // that the old garment was switched off.
    std::string worn(const std::string& group, const std::string& one) {
        std::string on;
        for (int i = 0; i < 3; ++i)
            if (object("Mia").find(group + "/" + one + " " + std::to_string(i))->activeSelf()) on += std::to_string(i);
        return on;
    }
};

TEST_F(Clothes, AHeldItemShowsTheGarmentUnfoldedWithAFittingCollider) {
    load(floorJson(kFloorY) + "," + clothJson("Shirt Item", "Shirt", {-2, -3.3f}, 1));
    EXPECT_EQ(picture("Shirt Item"), "art/kitchen/loaf.svg");
    // Read before the press, because picking the item up changes the collider; the last check
    // needs the folded size to compare with.
    Vec2 folded = colliderSize("Shirt Item");
    press(at(-2, -3.3f));
    step();
    ASSERT_EQ(ItemMover::selectedItem.get(), &object("Shirt Item"));
    EXPECT_EQ(picture("Shirt Item"), "art/kitchen/pot.svg");
    EXPECT_NEAR(colliderSize("Shirt Item").x, 2.2f, 0.01f) << "fitted to the pot picture, not the loaf " << folded.x;
    // Let go where it was pressed, so only the holding, not a move, can account for the changes.
    release(at(-2, -3.3f));
    step(4);
    EXPECT_EQ(picture("Shirt Item"), "art/kitchen/loaf.svg") << "let go on the floor it lies folded";
    EXPECT_NEAR(colliderSize("Shirt Item").x, folded.x, 0.01f);
}

// Mia starts in garment 0 of each group and the item holds garment 2. After an exchange the
// numbers are swapped: she wears 2 and the item holds 0. Where nothing is exchanged, both keep
// what they had.
TEST_F(Clothes, DroppedOnACharacterTheItemAndTheCharacterExchangeGarments) {
    struct Case {
        const char* what;
        const char* tag;
        bool inBar;
        const char* shirts;  // worn afterwards
        const char* pents;
        const char* shoes;
        int holds;  // the item's garment afterwards
    };
    const Case cases[] = {
        {"a shirt", "Shirt", false, "2", "0", "0", 0},
        {"trousers", "Pent", false, "0", "2", "0", 0},
        {"shoes", "Shoes", false, "0", "0", "2", 0},
        {"something of no category dresses nothing", "Hat", false, "0", "0", "0", 2},
        {"a character in the bar is not dressed", "Shirt", true, "0", "0", "0", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(floorJson(kFloorY) + "," +
             characterJson("Mia", {2, kFloorY}, "[]", c.inBar ? R"(, "isInCharacterBar": true)" : "") + "," +
             clothJson("Item", c.tag, {-3, -3.3f}, 2));
        // The drop point is one unit above Mia's feet, on her body rather than on the floor.
        dragWorld({-3, -3.3f}, {2, -2.5f});
        // All three groups are checked in every case, so a garment that also changed another group
        // would be caught.
        EXPECT_EQ(worn("Shirts", "Shirt"), c.shirts);
        EXPECT_EQ(worn("Pents", "Pent"), c.pents);
        EXPECT_EQ(worn("Shoes", "Shoe"), c.shoes);
        EXPECT_EQ(item("Item").currentIndexHolding, c.holds);
        if (c.inBar) {
            // Passed over; nothing else below but the floor: it falls there, folded.
            EXPECT_EQ(mia().currentShirtNumber, 0);
        } else if (std::string(c.tag) == "Shirt") {
            EXPECT_EQ(mia().currentShirtNumber, 2);
            EXPECT_TRUE(logHasRun({"Mia", "Index:0"})) << "the character dressed, then the garment taken off";
        }
        // The folded picture follows the garment now held: apple for garment 0, pear for garment
        // 2.
        EXPECT_EQ(picture("Item"), c.holds == 0 ? "art/kitchen/apple.svg" : "art/kitchen/pear.svg") << "folded";
        // Thirty steps are half a second, enough for the fall to end before the resting place is
        // read.
        step(30);
        EXPECT_NEAR(position("Item").y, kFloorY, 1e-3) << "the old garment lies on the floor";
        if (c.inBar) {
            EXPECT_NEAR(position("Item").x, 2, 1e-3) << "where it was let go";
        } else {
            // Beside Mia's feet, towards the middle of the view (x 0): not behind her legs.
            EXPECT_GT(position("Item").x, 0.0f);
            EXPECT_LT(position("Item").x, 1.5f);
        }
        // Without a parent the item lies loose in the scene and is not carried along as a part of
        // Mia.
        EXPECT_EQ(object("Item").parent(), nullptr);
    }
}

// Switching off the first hand alone is enough to change where the item goes; the exchange itself
// does not depend on it.
TEST_F(Clothes, ACharacterWithItsHandsOffSendsTheItemBack) {
    load(floorJson(kFloorY) + "," + characterJson("Mia", {2, kFloorY}) + "," +
         clothJson("Item", "Shirt", {-3, -3.3f}, 2));
    mia().arrayOfHands[0]->setActive(false);
    dragWorld({-3, -3.3f}, {2, -2.5f});
    EXPECT_EQ(worn("Shirts", "Shirt"), "2") << "it is dressed all the same";
    EXPECT_EQ(item("Item").currentIndexHolding, 0);
    // No step comes between the drop and this exact comparison, so the return has to be a jump,
    // not a movement over time.
    EXPECT_EQ(position("Item"), (Vec3{-3, -3.3f, 0})) << "and the item is back at once";
}

TEST_F(Clothes, OnAShelfTheItemSitsUnfoldedAtAPoint) {
    load(
        floorJson(kFloorY) + "," +
        areaJson(
            "Shelf", {3, 1}, {3, 0.6f}, {{-1, 0.3f}, {1, 0.3f}},
            R"(, "isManualMode": true, "sortingOrderOfPlacingObject": 120, "arrayOfObjectPlacedSounds": ["audio/place.wav"])") +
        "," + clothJson("Item", "Shirt", {-3, -3.3f}, 0, R"(["Shelf"])"));
    // The points' offsets are relative to the shelf at (3, 1), so they lie at (2, 1.3) and (4,
    // 1.3). Letting go at x 3.6 is 0.4 from the second across and 1.6 from the first, so the
    // second takes the item.
    dragWorld({-3, -3.3f}, {3.6f, 1});
    // The item becomes the point's child at once, while its position gets there only after the
    // steps below.
    EXPECT_EQ(object("Item").parent(), engine().find("Shelf/Point 2"));
    EXPECT_EQ(picture("Item"), "art/kitchen/kettle.svg") << "unfolded";
    EXPECT_EQ(object("Item").getComponent<engine::SpriteRenderer>()->sortingOrder, 120);
    EXPECT_EQ(object("Item").getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_EQ(plays("audio/place.wav"), 1);
    step(15);
    EXPECT_NEAR(position("Item").x, 4, 1e-3);
    EXPECT_NEAR(position("Item").y, 1.3f, 1e-3);
}

// With no points to go to, the item becomes a child of the basket itself and keeps the x where it
// was let go. The basket spans y -2.3 to -1.7, so -2.1 is on it and stays, while a drop from y 1
// ends at the basket's own height, -2, and not on the floor at -3.5.
TEST_F(Clothes, InABasketWithoutPointsTheItemLiesWhereItWasLetGoOrFallsToIt) {
    struct Case {
        const char* what;
        engine::Vec2 letGo;
        float landsAtY;
    };
    const Case cases[] = {
        {"let go on the basket", {3.4f, -2.1f}, -2.1f},
        {"let go above it: it falls to the basket's height", {3.4f, 1}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(floorJson(kFloorY) + "," +
             areaJson("Basket", {3, -2}, {3, 0.6f}, {},
                      R"(, "isAutoGet": false, "isManualMode": true, "sortingOrderOfPlacingObject": 140)") +
             "," + clothJson("Item", "Shirt", {-3, -3.3f}, 0, R"(["Basket"])"));
        dragWorld({-3, -3.3f}, c.letGo);
        step(31);
        EXPECT_EQ(object("Item").parent(), engine().find("Basket"));
        EXPECT_NEAR(position("Item").x, c.letGo.x, 1e-3);
        EXPECT_NEAR(position("Item").y, c.landsAtY, 1e-3);
        auto* picture = object("Item").getComponent<engine::SpriteRenderer>();
        EXPECT_EQ(picture->sortingLayerName, "Default");
        EXPECT_EQ(picture->sortingOrder, 140);
    }
}

TEST_F(Clothes, LetGoJustBesideAShelfTheItemStillGoesOnIt) {
    struct Case {
        float x;  // the shelf's right edge is at 4.5
        bool onShelf;
    };
    for (Case c : {Case{4.57f, true}, Case{4.64f, false}}) {
        SCOPED_TRACE(c.x);
        load(floorJson(kFloorY) + "," + areaJson("Shelf", {3, 1}, {3, 0.6f}, {{-1, 0.3f}, {1, 0.3f}}) + "," +
             clothJson("Item", "Shirt", {-3, -3.3f}, 0, R"(["Shelf"])"));
        dragWorld({-3, -3.3f}, {c.x, 1});
        step(20);
        const engine::SceneObject* parent = object("Item").parent();
        // A missed item may have no parent, so that is tested first. On the shelf the direct
        // parent is a point, hence the step up to the grandparent.
        EXPECT_EQ(parent && parent->parent() == engine().find("Shelf"), c.onShelf);
    }
}

TEST_F(Clothes, AnAreaThatSwallowsTheItemGivesItBackAtItsFirstPlace) {
    // The item starts on a shelf point; the basket takes it away.
    load(floorJson(kFloorY) + "," + areaJson("Basket", {3, -2}, {2, 1}, {{0, 0}}, R"(, "isTouchedObjectReset": true)") +
         "," +
         R"({"name": "Shelf", "position": [-4, 1], "components": [{"class": "BoxCollider2D", "size": [3, 0.6]},
             {"class": "PlacingObjectData", "isAutoGet": true}], "children": [{"name": "Point 1", "position": [0, 0.3], "children": [)" +
         clothJson("Item", "Shirt", {0, 0}, 1, R"(["Basket"])") + "]}]}");
    // The item is nested under the shelf's point, so its world position, about (-4, 1.3), is taken
    // before the drag as the place to come back to.
    Vec3 first = position("Item");
    dragWorld(first.xy(), {3.2f, -2});
    EXPECT_EQ(object("Item").parent(), engine().find("Basket/Point 1"));
    step(15);
    EXPECT_NEAR(object("Item").localScale().x, 0, 1e-3) << "swallowed in 0.25 s";
    // The item shrinks to nothing while still in the basket; the step after that moves it to its
    // old parent.
    step(1);
    EXPECT_EQ(object("Item").parent(), engine().find("Shelf/Point 1")) << "back on its shelf";
    EXPECT_NEAR(position("Item").x, first.x, 1e-4);
    EXPECT_NEAR(position("Item").y, first.y, 1e-4);
    EXPECT_EQ(picture("Item"), "art/kitchen/loaf.svg") << "folded as it lay there";
    step(30);
    // Halfway through the growth only a wide range is checked, which leaves the shape of the curve
    // open.
    EXPECT_GT(object("Item").localScale().x, 0.3f);
    EXPECT_LT(object("Item").localScale().x, 1);
    step(31);
    EXPECT_NEAR(object("Item").localScale().x, 1, 1e-4) << "grown back in 1 s";
}

TEST_F(Clothes, OnTheFloorOrAboveItTheItemLiesFolded) {
    struct Case {
        const char* what;
        Vec2 dropAt;
        float landsAtY;
    };
    const Case cases[] = {
        {"let go on the floor it stays there", {1, -3.3f}, -3.3f},
        {"let go in the air it drops to the floor's line", {1, 2}, kFloorY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(floorJson(kFloorY) + "," + clothJson("Item", "Pent", {-3, -3.3f}, 1));
        dragWorld({-3, -3.3f}, c.dropAt);
        // Checked before any further step, so the item is already folded when let go, even while
        // still in the air.
        EXPECT_EQ(picture("Item"), "art/kitchen/loaf.svg");
        step(30);
        EXPECT_NEAR(position("Item").y, c.landsAtY, 1e-3);
        // The drawing order comes from the landing height: y -3.3 gives 512 + 330 = 842 and y -3.5
        // gives 862, so what lies lower on the floor is drawn in front. The cast to a whole number
        // comes before the subtraction, as the fraction is dropped towards zero.
        int expected = std::abs(512 - static_cast<int>(std::trunc(c.landsAtY * 100)));
        EXPECT_EQ(object("Item").getComponent<engine::SpriteRenderer>()->sortingOrder, expected);
    }
}

}  // namespace
}  // namespace playhouse::testing
