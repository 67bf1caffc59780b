// Generators in small play scenes: a crate that drops fruit onto a table, one that runs out and
// hands out its reserve, and a toy box that puts each toy straight into the finger.

#include "game/characters/CameraController.h"
#include "game/core/ItemMover.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/interaction/Interactable.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// A crate at (-3, -1) holding `children` (JSON), handing out `stock` (paths), dropping at a
// point above a table with three points at (3, 0).
std::string crate(const std::string& children, const std::string& stock, const std::string& generatorExtras = "") {
    return R"({"name": "Crate", "position": [-3, -1],
      "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/fruit_basket.svg", "sortingOrder": 50},
                     {"class": "BoxCollider2D", "size": [2, 1.4]},
                     {"class": "ObjectGenerator", "arrayOfObjectsHolding": )" +
           stock + R"(, "instantiationPoint": "Drop Point", "tappingSound": "audio/button.wav")" + generatorExtras + R"(}],
      "children": [)" +
           children + R"(]},
    {"name": "Drop Point", "position": [3, 0.2]},
    )" + areaJson("Table", {3, 0}, {3, 1}, {{-1, 0}, {0, 0}, {1, 0}});
}

std::string fruit(const std::string& name, float x) {
    return draggableJson(name, {x, 0}, R"(["Table"])", 60, "", "art/kitchen/apple.svg");
}

class Generator : public PlaySceneFixture {
protected:
    ObjectGenerator& generator(const std::string& path = "Crate") { return *object(path).getComponent<ObjectGenerator>(); }
    Interactable& item(const std::string& name) { return *engine().find(name)->getComponent<Interactable>(); }
    engine::SceneObject* on(const std::string& name) { return engine().find(name)->parent(); }
    engine::SceneObject* point(int i) { return engine().find("Table/Point " + std::to_string(i)); }
    // On the crate below the things it holds: a press on a thing drawn over the crate is that
    // thing's, not the crate's.
    void tapCrate() { tap(at(-3, -1.6f)); }
};

TEST_F(Generator, HandsOutItsStockInOrderAndStartsAgainFromTheFirst) {
    loadPlayScene(crate(fruit("A", -0.5f) + ", " + fruit("B", 0) + ", " + fruit("C", 0.5f), R"(["Crate/A", "Crate/B", "Crate/C"])"));
    EXPECT_FALSE(item("Crate/A").isAllowToDrag) << "the stock waits in the crate";
    tapCrate();
    EXPECT_EQ(on("A"), point(2)) << "dropped at the point above the table: the nearest free point";
    EXPECT_TRUE(item("A").isAllowToDrag);
    tapCrate();
    tapCrate();
    EXPECT_NE(on("B"), nullptr);
    EXPECT_NE(on("C"), nullptr);
    EXPECT_EQ(generator().currentIndexToActive, 3);
    EXPECT_EQ(plays("audio/button.wav"), 3);

    // A is carried off the table; the fourth tap takes it back from there.
    engine().find("A")->detachToRoot();
    engine().find("A")->setWorldPosition({-6, 3, 0});
    tapCrate();
    EXPECT_EQ(on("A"), point(2));
    EXPECT_EQ(generator().currentIndexToActive, 1);
}

TEST_F(Generator, HidesItsStockAtStartAndShowsWhatItHandsOut) {
    loadPlayScene(crate(fruit("A", 0), R"(["Crate/A"])", R"(, "isObjectToHideAutoAtStart": true)"));
    EXPECT_FALSE(object("Crate").find("A")->activeSelf());
    tapCrate();
    EXPECT_TRUE(engine().find("A")->activeInHierarchy());
}

TEST_F(Generator, RefusesWhileSomethingIsDragged) {
    loadPlayScene(crate(fruit("A", 0), R"(["Crate/A"])") + ",\n" + draggableJson("Cup", {0, 3}));
    press(at(0, 3));  // the cup is picked up and held
    step();
    ASSERT_EQ(ItemMover::selectedItem.get(), &object("Cup"));
    engine::AudioLog::clear();
    generator().OnPressed();  // a second finger's press on the crate, as the engine would report it
    EXPECT_EQ(plays("audio/button.wav"), 0);
    EXPECT_EQ(on("A"), &object("Crate")) << "still in the crate";
    EXPECT_EQ(generator().currentIndexToActive, 0);
    release(at(0, 3));
    step(4);
}

TEST_F(Generator, AFiniteStockEndsWithItsReserveAndThenOnlySounds) {
    // Child 0 stays; A and B are the stock; R, child 1 once the stock is gone, is the reserve.
    loadPlayScene(crate(fruit("Keep", -0.5f) + ", " + fruit("A", 0) + ", " + fruit("B", 0.3f) + ", " + fruit("R", 0.6f),
                        R"(["Crate/A", "Crate/B"])", R"(, "isGenerateInfinite": false)"));
    tapCrate();
    tapCrate();
    ASSERT_EQ(object("Crate").childCount(), 2u);
    tapCrate();
    EXPECT_NE(on("R"), nullptr);
    EXPECT_NE(on("R"), &object("Crate")) << "the reserve is handed out onto the table";
    EXPECT_EQ(on("R")->parent(), &object("Table"));
    EXPECT_TRUE(item("R").isAllowToDrag);
    EXPECT_EQ(generator().currentIndexToActive, 2);
    tapCrate();
    EXPECT_EQ(object("Crate").childCount(), 1u) << "child 0 is never handed out";
    EXPECT_EQ(plays("audio/button.wav"), 4) << "the last tap only sounds";
}

TEST_F(Generator, AToyBoxPutsTheToyUnderTheFingerAndTheSamePressDragsIt) {
    loadPlayScene(crate(fruit("Toy", 0), R"(["Crate/Toy"])", R"(, "isObjectPickWhenClick": true)"));
    press(at(-2.6f, -1.6f));
    step();
    engine::SceneObject* toy = engine().find("Toy");
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(ItemMover::selectedItem.get(), toy);
    EXPECT_NEAR(toy->worldPosition().x, -2.6f, 0.01);
    EXPECT_NEAR(toy->worldPosition().y, -1.6f, 0.01);
    EXPECT_TRUE(CameraController::stop);
    for (int i = 1; i <= 8; ++i) {
        move(at(-2.6f + i * 0.7f, -1.6f + i * 0.2f));
        step();
        EXPECT_NEAR(toy->worldPosition().x, -2.6f + i * 0.7f, 0.01) << "follows the finger";
    }
    release(at(3.0f, 0.0f));
    step(4);
    EXPECT_EQ(toy->parent(), point(2)) << "dropped onto the table";
    EXPECT_FALSE(CameraController::stop);
}

}  // namespace
}  // namespace playhouse::testing
