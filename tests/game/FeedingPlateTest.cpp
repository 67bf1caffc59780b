// Food on the bear's plate shrinks away and goes home; a finger that grabs it while it shrinks
// gets nothing (no speck of a carrot to carry about), and the carrot is home, whole.

#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

class FeedingPlate : public ShellFixture {};

TEST_F(FeedingPlate, FoodShrinkingAwayCannotBeGrabbedAndComesHomeWhole) {
    for (int framesAfterDrop : {4, 8, 12}) {
        SCOPED_TRACE(framesAfterDrop);
        startAt("Kitchen Interior");
        stepSeconds(1.2f);
        engine::SceneObject* carrot = engine().find("Table Top/Point 1/Carrot");
        ASSERT_NE(carrot, nullptr);
        const float scale = carrot->localScale().x;
        const engine::Vec3 plate = engine().find("Feeding Plate")->worldPosition() + engine::Vec3{0, 0.4f, 0};
        drag(screenOf(carrot->worldPosition()), screenOf(plate), 8);
        step(framesAfterDrop);
        ASSERT_EQ(carrot->parent()->path(), "Feeding Plate/Point 1");

        // Grabbed while it shrinks, and held a while.
        const engine::Vec2 from = screenOf(carrot->worldPosition());
        press(from);
        step();
        for (int i = 1; i <= 20; ++i) {
            move(from + engine::Vec2{-10.0f * static_cast<float>(i), 0});
            step();
        }
        EXPECT_FLOAT_EQ(carrot->localScale().x, scale) << "home and whole while the finger is still down";
        EXPECT_EQ(carrot->parent()->path(), "Table Top/Point 1");
        release(from + engine::Vec2{-200, 0});
        step(30);
        EXPECT_EQ(carrot->parent()->path(), "Table Top/Point 1");
        EXPECT_FLOAT_EQ(carrot->localScale().x, scale);
        EXPECT_EQ(loggedProblems(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace playhouse::testing
