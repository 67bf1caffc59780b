// Playing in the real bedroom, the way a child would: characters on the sofa, in the bed and on the
// floor, toys in their hands, hats on their heads and clothes from the wardrobe.

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioLog.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/core/ItemMover.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class Bedroom : public RealSceneFixture {
protected:
    void SetUp() override {
        RealSceneFixture::SetUp();
        enter("Bedroom Interior");
    }
    CharacterManager& character(const std::string& name) {
        return *engine().find(name)->getComponent<CharacterManager>();
    }
    std::string state(const std::string& name) {
        return engine().find(name)->getComponent<engine::AnimationController>()->currentState();
    }
    // Drags a thing by its middle (a point `grab` above its position) to a world point.
    void bring(const std::string& name, Vec2 to, Vec2 grab = {0, 0}) {
        Vec3 from = engine().find(name)->worldPosition();
        dragWorld(from.xy() + grab, to + grab, 8);
    }
    engine::SceneObject& part(const std::string& name, const std::string& inside) {
        return *engine().find(name)->find(inside);
    }
    int worldOrder(float y) { return std::abs(512 - static_cast<int>(std::trunc(y * 100))); }
    // The middle of a mesh sprite as it is drawn now.
    Vec3 drawnAt(const std::string& name, const std::string& inside) {
        auto points = part(name, inside).getComponent<engine::MeshSprite>()->worldVertices();
        Vec3 sum;
        for (const Vec3& p : points) sum = sum + p;
        return sum * (1.0f / static_cast<float>(points.size()));
    }
};

TEST_F(Bedroom, HasFiveDressedCharactersAndEverythingTheyUse) {
    auto characters = engine().findComponents<CharacterManager>();
    ASSERT_EQ(characters.size(), 5u);
    for (CharacterManager* c : characters) {
        SCOPED_TRACE(c->sceneObject().name());
        EXPECT_TRUE(c->sceneObject().compareTag("Character"));
        EXPECT_FALSE(c->isInCharacterBar) << "until the bar exists they stand in the room";
        ASSERT_EQ(c->arrayOfHands.size(), 2u);
        EXPECT_NE(c->arrayOfHands[0].get(), nullptr);
        EXPECT_NE(c->arrayOfHands[1].get(), nullptr);
        struct Garments {
            const std::vector<engine::Ref<engine::SceneObject>>& all;
            int worn;
        };
        for (const Garments& g :
             {Garments{c->arrayOfShirts, c->currentShirtNumber}, Garments{c->arrayOfPents, c->currentPentNumber},
              Garments{c->arrayOfShoes, c->currentShoesNumber}}) {
            ASSERT_EQ(g.all.size(), 3u);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(g.all[static_cast<size_t>(i)]->activeSelf(), i == g.worn);
        }
        EXPECT_EQ(state(c->sceneObject().name()), "Idle") << "the first clip: breathing";
    }
    EXPECT_EQ(engine().findComponents<ClothAttacherObjects>().size(), 9u);
    for (const char* hat : {"Sun Hat", "Party Hat", "Woolly Hat"}) EXPECT_NE(engine().find(hat), nullptr) << hat;
    EXPECT_TRUE(object("BGSound").getComponent<engine::AudioSource>()->isPlaying()) << "the music plays";
}

TEST_F(Bedroom, ACharacterCarriedOntoASeatSitsOrLiesThere) {
    struct Case {
        const char* who;
        const char* area;
        const char* state;
        const char* sound;
    };
    const Case cases[] = {
        {"Mia", "Sofa", "Sit", "audio/sit.wav"},
        {"Grandma", "Armchair", "Sit", "audio/sit.wav"},
        {"Papa", "Bed", "Lie", "audio/bed.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        engine::SceneObject& area = object(c.area);
        lookAt(area.worldPosition().x);
        engine::SceneObject* seat = area.child(0);
        engine::AudioLog::clear();
        carryCharacter(c.who, seat->worldPosition().xy() + Vec2{0.2f, 0.3f});
        engine::SceneObject& who = *engine().find(c.who);
        EXPECT_EQ(who.parent(), seat);
        EXPECT_EQ(state(c.who), c.state);
        EXPECT_EQ(plays(c.sound), 1);
        int areaOrder = area.getComponent<engine::SpriteRenderer>()->sortingOrder;
        EXPECT_EQ(character(c.who).GetLowesetSortingOrder(), areaOrder + 1) << "drawn just above the seat";
        step(30);
        EXPECT_NEAR(who.worldPosition().x, seat->worldPosition().x, 1e-3);
        EXPECT_NEAR(who.worldPosition().y, seat->worldPosition().y, 1e-3);
    }
    // Lying in bed: eyes shut (over his eyes, wherever the head is now), body across the bed,
    // under the blanket.
    EXPECT_TRUE(part("Papa", "SpriteMeshes/Eyelids").activeSelf());
    EXPECT_LT(Vec3::distance(drawnAt("Papa", "SpriteMeshes/Eyelids"), drawnAt("Papa", "SpriteMeshes/Head")), 0.05f);
    EXPECT_NEAR(part("Papa", "Bones/Hips").localEulerAngles().z, 90, 0.5f);
    EXPECT_GT(object("Blanket").getComponent<engine::SpriteRenderer>()->sortingOrder,
              character("Papa").GetHighestSortingOrder());
    // Sitting: the hips come down onto the seat, and a shirt put on now sits where the old one was.
    EXPECT_NEAR(part("Mia", "Bones/Hips").localPosition().y, 0.12f, 1e-3);
    Vec3 worn = drawnAt("Mia", "Shirts/Shirt 0/Body");
    character("Mia").ChangeMyShirtTo(2);
    EXPECT_LT(Vec3::distance(drawnAt("Mia", "Shirts/Shirt 2/Body"), worn), 0.01f);

    // Taken from the bed again, Papa stands up (the first clip) and the bed is free.
    lookAt(9);
    Vec3 papa = object("Papa").worldPosition();
    dragWorld(papa.xy() + Vec2{0, 0.45f}, {6.5f, -3.4f}, 8);
    EXPECT_EQ(state("Papa"), "Idle");
    EXPECT_EQ(object("Bed").child(0)->childCount(), 0u);
    step(2);
    EXPECT_FALSE(part("Papa", "SpriteMeshes/Eyelids").activeSelf());
}

TEST_F(Bedroom, InBedTheBlanketCoversBodyAndArmsAndTheHeadLiesOnThePillow) {
    lookAt(9);
    const engine::Bounds blanket = object("Blanket").getComponent<engine::SpriteRenderer>()->worldBounds();
    const engine::Bounds bed = object("Bed").getComponent<engine::SpriteRenderer>()->worldBounds();
    // The pillow is drawn into the bed's picture: 160 by 160 pixels from its top left corner.
    const Vec3 pillow{bed.min().x + 1.6f, bed.max().y - 1.6f, 0};
    // The blanket's corners are rounded and its top curves: a part counts as covered well inside
    // its rectangle (the left edge, at the sleeper's chin, is straight).
    constexpr float kInside = 0.1f;
    constexpr float kInsideLeft = 0.06f;
    const int blanketOrder = object("Blanket").getComponent<engine::SpriteRenderer>()->sortingOrder;
    for (const char* who : {"Mia", "Leo", "Mama", "Papa", "Grandma"}) {
        SCOPED_TRACE(who);
        Vec3 from = object(who).worldPosition();
        const Vec2 bedSpot = object("Bed/Point 1").worldPosition().xy() + Vec2{0.2f, 0.3f};
        if (bedSpot.x - from.x > 10) {  // too far for one view: halfway first
            lookAt(from.x + 3);
            carryCharacter(who, {from.x + 7, -4.4f});  // beside the blocks on the rug, not on them
            from = object(who).worldPosition();
        }
        lookAt(from.x);
        carryCharacter(who, bedSpot);
        lookAt(9);
        step(40);
        ASSERT_EQ(object(who).parent(), engine().find("Bed/Point 1"));
        for (engine::MeshSprite* mesh : object(who).getComponentsInChildren<engine::MeshSprite>()) {
            const std::string name = mesh->sceneObject().name();
            if (name == "Head" || name == "Eyelids" || name == "Mouth") continue;
            EXPECT_LT(mesh->sortingOrder, blanketOrder) << name;
            float top = -100, left = 100, right = -100, bottom = 100;
            for (const Vec3& p : mesh->worldVertices()) {
                top = std::max(top, p.y), bottom = std::min(bottom, p.y);
                left = std::min(left, p.x), right = std::max(right, p.x);
            }
            EXPECT_LE(top, blanket.max().y - kInside) << mesh->sceneObject().path() << " peeks out at the top";
            EXPECT_GE(bottom, blanket.min().y + kInside) << mesh->sceneObject().path();
            // The top of the body, at the neck, lies under the head (drawn over it).
            if (name != "Body") {
                EXPECT_GE(left, blanket.min().x + kInsideLeft) << mesh->sceneObject().path();
            }
            EXPECT_LE(right, blanket.max().x - kInside) << mesh->sceneObject().path();
        }
        const Vec3 head = drawnAt(who, "SpriteMeshes/Head");
        EXPECT_LT(head.x, blanket.min().x) << "the head is out of the blanket";
        EXPECT_LT(std::abs(head.x - pillow.x), 0.9f) << "on the pillow";
        EXPECT_LT(std::abs(head.y - pillow.y), 0.5f) << "on the pillow";
        // Out of bed again, for the next one.
        Vec3 lying = object(who).worldPosition();
        dragWorld(lying.xy() + Vec2{0, 0.45f}, {12.3f, -3.6f}, 8);
        step(40);
        EXPECT_NEAR(part(who, "Bones/Hips").localScale().x, 1, 1e-3f) << "up again, as deep as ever";
        EXPECT_NEAR(part(who, "Bones/Hips/Spine/Neck").localScale().x, 1, 1e-3f);
    }
}

TEST_F(Bedroom, OnTheFloorACharacterStandsWhereItIsLetGoAndTheLowerOneIsInFront) {
    lookAt(0);
    carryCharacter("Mia", {-2, -3.0f});
    carryCharacter("Mama", {0.5f, -4.3f});
    EXPECT_EQ(object("Mia").parent(), nullptr);
    EXPECT_NEAR(object("Mia").worldPosition().y, -3.0f, 1e-3);
    EXPECT_EQ(character("Mia").GetLowesetSortingOrder(), worldOrder(-3.0f));
    EXPECT_EQ(character("Mama").GetLowesetSortingOrder(), worldOrder(-4.3f));
    EXPECT_GT(character("Mama").GetLowesetSortingOrder(), character("Mia").GetHighestSortingOrder())
        << "nearer, so in front";

    // Let go in the air, a character falls onto the floor's line.
    carryCharacter("Leo", {5.5f, 2});  // between the sofa and the bed
    step(29);
    EXPECT_GT(object("Leo").worldPosition().y, object("Floor").worldPosition().y + 1e-3) << "still falling at frame 29";
    step();
    EXPECT_NEAR(object("Leo").worldPosition().y, object("Floor").worldPosition().y, 1e-3) << "on the floor at 0.5 s";
    EXPECT_EQ(state("Leo"), "Idle");

    // Two characters on one spot: the later one draws in front of the first.
    carryCharacter("Leo", {-2.05f, -3.0f});
    EXPECT_EQ(character("Leo").GetLowesetSortingOrder(), character("Mia").GetHighestSortingOrder() + worldOrder(-3.0f));
}

TEST_F(Bedroom, AToyPutInAHandIsHeldAndMovesWithTheArm) {
    lookAt(-2);
    engine::SceneObject& hand = *character("Mia").arrayOfHands[1];
    bring("Teddy", hand.worldPosition().xy(), {0, 0.6f});
    engine::SceneObject& teddy = object("Teddy");
    EXPECT_EQ(teddy.parent(), hand.child(0));
    step(20);
    EXPECT_GT(teddy.getComponent<engine::SpriteRenderer>()->sortingOrder, character("Mia").GetLowesetSortingOrder());

    // The arm reaches up (its hand's goal moves; the bones follow): the teddy goes with it.
    Vec3 held = teddy.worldPosition();
    engine::SceneObject& goal = part("Mia", "Bones/Hips/Spine/Right Hand Goal");
    goal.setLocalPosition(goal.localPosition() + Vec3{0.2f, 0.4f, 0});
    step();
    EXPECT_GT(teddy.worldPosition().y - held.y, 0.3f);

    // And a finger on Mia's hand takes the teddy, not Mia.
    Vec3 at_ = teddy.worldPosition() + Vec3{0, 0.3f, 0};
    press(at(at_.x, at_.y));
    step();
    ASSERT_TRUE(ItemMover::selectedItem);
    EXPECT_EQ(ItemMover::selectedItem->name(), "Teddy");
    release(at(-4, 3));
    step(40);
}

TEST_F(Bedroom, AShirtFromTheWardrobeDressesACharacterAndTheOldOneLiesFoldedOnTheFloor) {
    lookAt(-6);
    carryCharacter("Leo", {-4.6f, -4.3f});  // Leo wears shirt 1; the wardrobe's first shirt is shirt 0
    ASSERT_EQ(character("Leo").currentShirtNumber, 1);
    engine::SceneObject& item = object("Red Shirt");
    tap(at(-8.95f, 1.5f));  // the wardrobe's doors open in a second
    tap(at(-6.95f, 1.5f));
    step(60);
    Vec3 leo = object("Leo").worldPosition();
    engine::Log::clearCaptured();
    bring("Red Shirt", leo.xy() + Vec2{0, 1.0f});
    EXPECT_TRUE(logHasRun({"Leo", "Index:1"})) << "the character dressed, then the shirt taken off: " << logText();
    EXPECT_TRUE(part("Leo", "Shirts/Shirt 0").activeSelf());
    EXPECT_FALSE(part("Leo", "Shirts/Shirt 1").activeSelf());
    EXPECT_EQ(character("Leo").currentShirtNumber, 0);
    auto& cloth = *item.getComponent<ClothAttacherObjects>();
    EXPECT_EQ(cloth.currentIndexHolding, 1);
    EXPECT_EQ(item.getComponent<engine::SpriteRenderer>()->sprite, cloth.arrayOfFoldedTextures[1])
        << "Leo's old shirt, folded";
    step(30);
    EXPECT_NEAR(item.worldPosition().y, object("Floor").worldPosition().y, 1e-3) << "on the floor";
    EXPECT_EQ(item.parent(), nullptr);

    // Into the laundry basket it vanishes and comes back folded on its wardrobe shelf.
    carryCharacter("Leo", {-2, -3.3f});  // out of the way of the finger
    engine::Log::clearCaptured();
    bring("Red Shirt", object("Laundry Basket").worldPosition().xy() + Vec2{0, 0.3f});
    EXPECT_EQ(logLinesEqualTo("Object is dragged inside an area"), 1) << logText();
    EXPECT_EQ(item.parent(), engine().find("Laundry Basket/Point 1"));
    step(17);
    EXPECT_EQ(item.parent(), engine().find("Wardrobe/Top Shelf/Point 1"));
    step(60);
    EXPECT_NEAR(item.localScale().x, 1, 1e-3);

    // Let go in the air above its shelf, it finds the shelf looking down and names it.
    engine::Log::clearCaptured();
    bring("Red Shirt", item.worldPosition().xy() + Vec2{0, 1.2f});
    EXPECT_EQ(item.parent(), engine().find("Wardrobe/Top Shelf/Point 1"));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"We raycasted and get an area with points or nor..", "Top Shelf"}));
}

TEST_F(Bedroom, APressOnACharacterWearingAHatTakesTheHat) {
    lookAt(-1);
    engine::SceneObject& head = part("Mama", "Bones/Hips/Spine/Neck/Head Area");
    bring("Sun Hat", head.worldPosition().xy());
    EXPECT_EQ(object("Sun Hat").parent(), head.child(0));
    step(20);
    EXPECT_GT(object("Sun Hat").getComponent<engine::SpriteRenderer>()->sortingOrder,
              part("Mama", "SpriteMeshes/Head").getComponent<engine::MeshSprite>()->sortingOrder)
        << "worn on top of her hair";

    // The finger lands on the brim, over the top of Mama's head: on both of them.
    Vec3 brim = object("Sun Hat").worldPosition() + Vec3{0.4f, -0.05f, 0};
    ASSERT_TRUE(object("Mama").getComponent<engine::Collider2D>()->overlapPoint(brim.xy()));
    press(at(brim.x, brim.y));
    step();
    ASSERT_TRUE(ItemMover::selectedItem);
    EXPECT_EQ(ItemMover::selectedItem->name(), "Sun Hat");
    release(at(brim.x + 3, brim.y));
    step(40);
    EXPECT_EQ(object("Mama").getComponent<CharacterManager>()->arrayOfHands.size(), 2u);
}

}  // namespace
}  // namespace playhouse::testing
