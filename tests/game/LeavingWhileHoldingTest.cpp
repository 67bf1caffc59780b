// Leaving a place while the finger still holds something (the back key, or a door tapped with a
// second finger, in the middle of a drag): the thing is let go where it is before the place is
// saved, so the next visit finds it resting on a place or on the floor at its own size, never
// at the size or on the drag layer of a held thing, and never smaller visit after visit. A
// character left on the archery spot, in the middle of a shot (hidden while the archer figure
// shoots) or let go there as the place is left, is back home and shown.

#include "engine/physics/Physics2D.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemMover.h"
#include "game/furniture/ItemsDrag.h"
#include "game/interaction/Ground.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "nrbf/SceneStateFile.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class LeavingWhileHolding : public ShellFixture {
protected:
    // Every picture of the object's hierarchy and its layer, as "path: layer".
    std::vector<std::string> heldLayers(engine::SceneObject& thing) {
        std::vector<std::string> found;
        for (auto* s : thing.getComponentsInChildren<engine::SpriteRenderer>(true))
            if (s->sortingLayerName == "Drag" || s->sortingLayerName == "Drag_Layer")
                found.push_back(s->sceneObject().path() + ": " + s->sortingLayerName);
        for (auto* m : thing.getComponentsInChildren<engine::MeshSprite>(true))
            if (m->sortingLayerName == "Drag" || m->sortingLayerName == "Drag_Layer")
                found.push_back(m->sceneObject().path() + ": " + m->sortingLayerName);
        return found;
    }
    // On a place (a point of an area, or an area itself), standing on the ground, or where the
    // scene stood it (a character may stand in front of the floor's line).
    bool restsOnAnAreaOrTheGround(engine::SceneObject& thing, Vec3 designed) {
        if (Vec3::distance(thing.worldPosition(), designed) < 1e-3f) return true;
        for (engine::SceneObject* p = thing.parent(); p; p = p->parent())
            if (p->getComponent<PlacingObjectData>()) return true;
        for (engine::Collider2D* c : engine::Physics2D::current().overlapCircleAll(thing.worldPosition().xy(), 0.1f))
            if (isGround(*c)) return true;
        return false;
    }
    // Presses on the thing `grab` above its position, carries it by `by` and keeps holding it.
    void pressAndCarry(engine::SceneObject& thing, Vec2 grab, Vec2 by) {
        const Vec3 from = thing.worldPosition() + Vec3{grab.x, grab.y, 0};
        press(screenOf(from));
        step();
        for (int i = 1; i <= 6; ++i) {
            move(screenOf(from + Vec3{by.x, by.y, 0} * (static_cast<float>(i) / 6)));
            step();
        }
    }
    void openTheWardrobe() {
        tap(screenOf({-8.95f, 1.5f, 0}));  // its doors
        tap(screenOf({-6.95f, 1.5f, 0}));
        step(60);
    }
    // Steps until the place is left, then lifts the finger there.
    void leaveWithTheBackKeyWhileHolding(const std::string& scene) {
        backKey();
        step(30);
        ASSERT_NE(engine().activeSceneName(), scene) << "the back key left the place";
        release({10, 10});
        step(2);
    }
};

struct HeldCase {
    const char* scene;
    const char* name;
    Vec2 grab;  // where the finger takes it, from its position
    Vec2 by;    // how far the finger carries it before the back key
    bool onAPoint;  // it goes back onto a point (at its own scale); else it stands on the ground
    float cameraX;
    bool inTheWardrobe;  // the child opens the wardrobe first in each visit
};

TEST_F(LeavingWhileHolding, AThingHeldWhenTheBackKeyComesRestsWholeInTheNextVisitsAndNeverShrinks) {
    const std::vector<HeldCase> cases = {
        {"Kitchen Interior", "Red Cup", {0, 0.3f}, {0.35f, 0.1f}, true, -6, false},
        {"Kitchen Interior", "Papa", {0, 1.2f}, {0.8f, 0}, false, 1.08f, false},
        {"Bedroom Interior", "Red Shirt", {0, 0.1f}, {0.3f, 0.1f}, true, -6, true},
        {"Playground", "Paper Plane", {0, 0.2f}, {0.6f, 0}, false, 4, false},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.name);
        float restingScale = 0;
        Vec3 designed;
        for (int visit = 0; visit <= 3; ++visit) {
            SCOPED_TRACE("visit " + std::to_string(visit));
            startAt(c.scene);
            stepSeconds(1.5f);  // the stored state is back
            engine::SceneObject* thing = engine().find(c.name);
            ASSERT_NE(thing, nullptr);
            Interactable& item = *thing->getComponent<Interactable>();
            if (visit == 0) {
                restingScale = thing->localScale().x;
                designed = thing->worldPosition();
            } else {
                EXPECT_TRUE(heldLayers(*thing).empty()) << ::testing::PrintToString(heldLayers(*thing));
                EXPECT_GT(item.GetLowesetSortingOrder(), 0);
                EXPECT_TRUE(restsOnAnAreaOrTheGround(*thing, designed)) << "at " << thing->worldPosition().x << ", "
                                                              << thing->worldPosition().y;
                EXPECT_GE(thing->localScale().x, restingScale - 1e-3f) << "smaller than it was";
                if (c.onAPoint) {
                    EXPECT_NEAR(thing->localScale().x, item.originalScale.x, 1e-3f);
                }
                if (visit > 1) {
                    EXPECT_NEAR(thing->localScale().x, restingScale, 1e-3f) << "changed size again";
                }
                restingScale = thing->localScale().x;
                EXPECT_EQ(loggedProblems(), std::vector<std::string>{});
            }
            if (visit == 3) break;

            object("Main Camera").setWorldPosition({c.cameraX, 0, -10});
            step();
            if (c.inTheWardrobe) openTheWardrobe();
            pressAndCarry(*thing, c.grab, c.by);
            ASSERT_EQ(ItemMover::selectedItem.get(), thing) << "held";
            ASSERT_FALSE(heldLayers(*thing).empty()) << "on the drag layer while held";
            leaveWithTheBackKeyWhileHolding(c.scene);
        }
        std::filesystem::remove(StateSaverAndLoader::instance->statePath());
    }
}

TEST_F(LeavingWhileHolding, ADoorTappedWithASecondFingerLetsGoOfWhatTheFirstHolds) {
    startAt("Kitchen Interior");
    stepSeconds(1.5f);
    object("Main Camera").setWorldPosition({-6, 0, -10});
    step();
    engine::SceneObject& cup = object("Upper Shelf/Point 1/Red Cup");
    pressAndCarry(cup, {0, 0.3f}, {0.35f, 0.1f});
    ASSERT_EQ(ItemMover::selectedItem.get(), &cup);
    // The door's leaving, as its button runs it: the state is saved at once.
    StateSaverAndLoader::instance->SaveTheState();
    EXPECT_FALSE(ItemMover::selectedItem) << "no longer held";
    EXPECT_EQ(cup.parent(), engine().find("Upper Shelf/Point 1")) << "back on its point";
    EXPECT_TRUE(heldLayers(cup).empty());
    EXPECT_NEAR(cup.localScale().x, cup.getComponent<Interactable>()->originalScale.x, 1e-3f);
    // The first finger goes on moving and lifts: nothing follows it, nothing is dropped twice.
    move(screenOf({-3, 2, 0}));
    step();
    release(screenOf({-3, 2, 0}));
    step(10);
    EXPECT_EQ(cup.parent(), engine().find("Upper Shelf/Point 1"));
    EXPECT_FALSE(ItemMover::stop);
    std::filesystem::remove(StateSaverAndLoader::instance->statePath());
}

TEST_F(LeavingWhileHolding, AFileWrittenWhileAThingWasHeldLetsItGoWhenThePlaceComesBack) {
    startAt("Kitchen Interior");
    stepSeconds(1.5f);
    object("Main Camera").setWorldPosition({-6, 0, -10});
    step();
    pressAndCarry(object("Upper Shelf/Point 1/Red Cup"), {0, 0.3f}, {0.35f, 0.1f});
    // What an earlier version wrote when the back key came in the middle of this drag.
    const nrbf::MyLevelData held = StateSaverAndLoader::instance->recordScene();
    const std::filesystem::path file = StateSaverAndLoader::instance->statePath();
    leaveWithTheBackKeyWhileHolding("Kitchen Interior");
    ASSERT_TRUE(nrbf::writeMyLevelDataFile(file, held).ok());

    startAt("Kitchen Interior");
    stepSeconds(1.5f);
    engine::SceneObject* cup = engine().find("Red Cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(heldLayers(*cup).empty()) << ::testing::PrintToString(heldLayers(*cup));
    EXPECT_EQ(cup->parent(), engine().find("Upper Shelf/Point 1")) << "let go over its shelf, it is back on it";
    EXPECT_NEAR(cup->localScale().x, cup->getComponent<Interactable>()->originalScale.x, 1e-3f);
    EXPECT_EQ(loggedProblems(), std::vector<std::string>{});
    std::filesystem::remove(file);
}

TEST_F(LeavingWhileHolding, APlanePieceHeldWhenTheBackKeyComesIsHomeAndWholeInTheNextVisit) {
    // The springy pieces are not among the saved things: each visit starts with them at home.
    startAt("Playground");
    stepSeconds(1.5f);
    object("Main Camera").setWorldPosition({-8, 0, -10});
    step();
    engine::SceneObject& wing = object("Plane Wing");
    const Vec3 home = wing.worldPosition();
    pressAndCarry(wing, {0, 0}, {1.5f, 1});
    ASSERT_TRUE(wing.getComponent<ItemsDrag>()->isColide) << "held";
    leaveWithTheBackKeyWhileHolding("Playground");

    startAt("Playground");
    stepSeconds(1.5f);
    engine::SceneObject& again = object("Plane Wing");
    EXPECT_NEAR(again.worldPosition().x, home.x, 1e-3f);
    EXPECT_NEAR(again.worldPosition().y, home.y, 1e-3f);
    EXPECT_TRUE(heldLayers(again).empty());
    EXPECT_GT(again.localScale().x, 0.9f) << "whole (breathing a little)";
    std::filesystem::remove(StateSaverAndLoader::instance->statePath());
}

TEST_F(LeavingWhileHolding, ACharacterLeftOnTheArcherySpotIsBackHomeAndShownInTheNextVisit) {
    struct Case {
        const char* what;
        bool letGoFirst;  // dropped on the spot and shooting when the back key comes; else still held over it
    } cases[] = {{"in the middle of a shot", true}, {"held over the spot when the back key comes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAt("Playground");
        stepSeconds(1.5f);
        object("Main Camera").setWorldPosition({1, 0, -10});
        step();
        engine::SceneObject& leo = object("Leo");
        const Vec3 home = leo.worldPosition();
        const Vec2 grab{0, 1.2f}, spot{0.6f, -2.5f};
        if (c.letGoFirst) {
            drag(screenOf(home + Vec3{grab.x, grab.y, 0}), screenOf(Vec3{spot.x + grab.x, spot.y + grab.y, 0}), 8);
            step(3);  // the release routine waits 0.05 s
            ASSERT_EQ(leo.parent(), &object("Archery Spot/Point 1"));
            step();  // the spot sees its new archer
            ASSERT_FALSE(leo.activeSelf()) << "hidden while the archer figure shoots";
            backKey();
            step(30);
            ASSERT_NE(engine().activeSceneName(), "Playground") << "the back key left the place";
        } else {
            pressAndCarry(leo, grab, spot - home.xy());
            ASSERT_EQ(ItemMover::selectedItem.get(), &leo) << "held";
            leaveWithTheBackKeyWhileHolding("Playground");
        }

        startAt("Playground");
        stepSeconds(1.5f);
        engine::SceneObject* back = engine().find("Leo");
        ASSERT_NE(back, nullptr) << "shown (a hidden object is not found)";
        EXPECT_EQ(back->parent(), nullptr) << "at home, where the scene put him";
        EXPECT_NEAR(back->worldPosition().x, home.x, 1e-3f);
        EXPECT_NEAR(back->worldPosition().y, home.y, 1e-3f);
        EXPECT_FALSE(object("Archer").activeSelf());
        EXPECT_EQ(loggedProblems(), std::vector<std::string>{});
        std::filesystem::remove(StateSaverAndLoader::instance->statePath());
    }
}

}  // namespace
}  // namespace playhouse::testing
