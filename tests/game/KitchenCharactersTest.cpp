// The characters of the real kitchen: Leo eats at the little table, the others sit on its chairs,
// hold cups and go back when dropped where nothing takes them.

#include "engine/anim/AnimationController.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CharacterManager.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class KitchenCharacters : public RealSceneFixture {
protected:
    void SetUp() override {
        RealSceneFixture::SetUp();
        enter("Kitchen Interior");
    }
    engine::SceneObject& who(const std::string& name) { return *engine().find(name); }
    CharacterManager& character(const std::string& name) { return *who(name).getComponent<CharacterManager>(); }
    std::string state(const std::string& name) { return who(name).getComponent<engine::AnimationController>()->currentState(); }
    int armOrder(const std::string& name, const std::string& arm) {
        return who(name).find("SpriteMeshes/" + arm)->getComponent<engine::MeshSprite>()->sortingOrder;
    }
};

TEST_F(KitchenCharacters, FoodInTheBowlIsEatenByLeoAtTheLittleTable) {
    lookAt(6.16f);
    EXPECT_EQ(who("Leo").parent(), engine().find("Left Chair/Point 1"));
    EXPECT_EQ(state("Leo"), "Sit") << "he starts at the table";
    int tableOrder = object("Little Table").getComponent<engine::SpriteRenderer>()->sortingOrder;
    // Comparing his highest order with the table's covers his whole body: if that part is behind
    // the table, so are the others.
    EXPECT_LT(character("Leo").GetHighestSortingOrder(), tableOrder) << "sitting behind the table";

    Vec3 carrot = object("Carrot").worldPosition();
    dragWorld(carrot.xy(), object("Soup Bowl").child(0)->worldPosition().xy(), 8);
    EXPECT_EQ(object("Carrot").parent(), object("Soup Bowl").child(0));
    // The carrot is already a child of the bowl's point, but eating is only checked after these
    // steps, which leave time for its move to end.
    step(15);
    EXPECT_EQ(state("Leo"), "EatNow");
    step(6);
    // His spoon hand comes in front of him while he eats, and goes back behind at the end.
    EXPECT_EQ(armOrder("Leo", "RightArm_2"), character("Leo").GetHighestSortingOrder());
    EXPECT_GT(armOrder("Leo", "RightArm_2"), armOrder("Leo", "LeftArm_2"));
    // Together with the 6 steps above this makes 30, half a second at 60 steps a second.
    step(24);  // half a second into the clip: at his mouth
    Vec3 hand = character("Leo").arrayOfHands[1]->worldPosition();
    Vec3 shoulder = who("Leo").find("Bones/Hips/Spine/RightArm_1")->worldPosition();
    EXPECT_GT(hand.y, shoulder.y) << "the hand goes up to his mouth";
    // Height alone would also fit an arm stretched out to the side, so the hand must be close to
    // his middle as well.
    EXPECT_LT(std::abs(hand.x - who("Leo").worldPosition().x), 0.4f);
    stepSeconds(2);
    EXPECT_EQ(armOrder("Leo", "RightArm_2"), character("Leo").GetLowesetSortingOrder());
    EXPECT_EQ(object("Carrot").parent(), engine().find("Table Top/Point 1")) << "the food comes back";
    EXPECT_NEAR(who("Leo").find("Bones/Hips")->localPosition().y, 0.12f, 1e-3) << "still sitting";
}

TEST_F(KitchenCharacters, ACharacterOnTheOtherChairSitsBehindTheTable) {
    lookAt(6.16f);
    engine::SceneObject& seat = *object("Right Chair").child(0);
    carryCharacter("Mia", seat.worldPosition().xy() + Vec2{0.1f, 0.5f});
    EXPECT_EQ(who("Mia").parent(), &seat);
    EXPECT_EQ(state("Mia"), "Sit");
    EXPECT_LT(character("Mia").GetHighestSortingOrder(), object("Little Table").getComponent<engine::SpriteRenderer>()->sortingOrder);
}

TEST_F(KitchenCharacters, ACupInPapasHandIsHeld) {
    lookAt(6.16f);
    carryCharacter("Papa", {7.5f, -3.4f});  // nearer to the shelves
    step(2);
    engine::SceneObject& hand = *character("Papa").arrayOfHands[0];
    Vec3 cup = object("Blue Cup").worldPosition();
    dragWorld(cup.xy(), hand.worldPosition().xy(), 8);
    EXPECT_EQ(object("Blue Cup").parent(), hand.child(0));
}

TEST_F(KitchenCharacters, LetGoOverTheCounterACharacterStandsOnItsWorktop) {
    lookAt(-4);
    // Papa starts by the table; over the counter there is no seat, only its worktop.
    engine::Log::clearCaptured();
    carryCharacter("Papa", {-6, 0.3f});
    EXPECT_EQ(logLinesEqualTo("Resetting the Character Position."), 0) << "he does not fly back";
    step(30);
    EXPECT_EQ(who("Papa").parent(), nullptr);
    EXPECT_NEAR(who("Papa").worldPosition().x, -6, 1e-3);
    EXPECT_NEAR(who("Papa").worldPosition().y, object("Worktop").worldPosition().y, 1e-3) << "on the worktop's line";
}

TEST_F(KitchenCharacters, LetGoOverTheFruitCrateACharacterStandsInFrontOfItNotInsideIt) {
    engine::SceneObject& crate = object("Fruit Crate");
    lookAt(crate.worldPosition().x);
    int crateOrder = crate.getComponent<engine::SpriteRenderer>()->sortingOrder;
    // Feet over the crate's front, over its middle and over its top edge.
    for (float dy : {-0.5f, 0.0f, 0.5f}) {
        SCOPED_TRACE(dy);
        carryCharacter("Papa", crate.worldPosition().xy() + engine::Vec2{0.2f, dy});
        step(40);
        EXPECT_EQ(who("Papa").parent(), nullptr) << "he stands on the floor";
        EXPECT_GT(character("Papa").GetLowesetSortingOrder(), crateOrder) << "drawn in front of the crate";
    }
}

}  // namespace
}  // namespace playhouse::testing
