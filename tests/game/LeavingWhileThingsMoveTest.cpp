// Leaving a place while a thing is still on its way (the back key a moment after a drop) saves
// the thing where its move ends, so the next visit never finds it stuck halfway: food fed to
// the bear shrinks away on the plate and goes home, and is home, whole, in the next visit.

#include "engine/platform/Platform.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

class LeavingWhileThingsMove : public ShellFixture {};

TEST_F(LeavingWhileThingsMove, FoodFedJustBeforeTheBackKeyIsHomeAndWholeInTheNextVisit) {
    const std::string home = "Table Top/Point 1/Carrot";
    for (int framesAfterDrop : {4, 8, 13}) {  // while it shrinks away on the plate
        SCOPED_TRACE(framesAfterDrop);
        startAt("Kitchen Interior");
        stepSeconds(1.2f);
        engine::SceneObject* carrot = engine().find(home);
        ASSERT_NE(carrot, nullptr);
        const float scale = carrot->localScale().x;
        const engine::Vec3 plate = engine().find("Feeding Plate")->worldPosition();
        drag(screenOf(carrot->worldPosition()), screenOf(plate + engine::Vec3{0, 0.4f, 0}), 8);
        step(framesAfterDrop);
        ASSERT_EQ(carrot->parent()->path(), "Feeding Plate/Point 1");
        ASSERT_LT(carrot->localScale().x, scale * 0.9f) << "shrinking away";
        backKey();
        step(30);
        ASSERT_EQ(engine().activeSceneName(), "Jungle Map 2");

        startAt("Kitchen Interior");
        stepSeconds(1.5f);  // the stored state is back
        carrot = engine().find(home);
        EXPECT_NE(carrot, nullptr) << "the carrot stayed on the plate";
        if (carrot) {
            EXPECT_FLOAT_EQ(carrot->localScale().x, scale);
        }
        EXPECT_EQ(loggedProblems(), std::vector<std::string>{});
        std::filesystem::remove(StateSaverAndLoader::instance->statePath());
    }
}

// A tap makes a thing or a person bounce (a squash and stretch of its own scale): the back key
// in the middle of the bounce saves them at their rest, so nothing grows or shrinks visit by visit.
TEST_F(LeavingWhileThingsMove, ThingsAndPeopleBouncingFromATapAreSavedAtTheirRest) {
    for (const char* path : {"Table Top/Point 1/Carrot", "Papa"}) {
        SCOPED_TRACE(path);
        startAt("Kitchen Interior");
        stepSeconds(1.2f);
        engine::SceneObject* tapped = engine().find(path);
        ASSERT_NE(tapped, nullptr);
        const engine::Vec3 scale = tapped->localScale();
        engine::Vec3 at = tapped->worldPosition() + engine::Vec3{0, std::string(path) == "Papa" ? 1.2f : 0.2f, 0};
        tap(screenOf(at));
        step(15);  // the drop is over and the bounce under way
        ASSERT_GT(std::abs(tapped->localScale().y - scale.y), 0.005f) << "bouncing";
        backKey();
        step(30);
        ASSERT_EQ(engine().activeSceneName(), "Jungle Map 2");

        startAt("Kitchen Interior");
        stepSeconds(1.5f);
        tapped = engine().find(path);
        ASSERT_NE(tapped, nullptr);
        EXPECT_FLOAT_EQ(tapped->localScale().x, scale.x);
        EXPECT_FLOAT_EQ(tapped->localScale().y, scale.y);
        std::filesystem::remove(StateSaverAndLoader::instance->statePath());
    }
}

}  // namespace
}  // namespace playhouse::testing
