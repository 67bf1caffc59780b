// The log lines that a reader of the log relies on, each played where the game writes it: in the
// real kitchen, the menu, the games corner and the football game. A line is part
// of the game's contract, so each is compared whole, not as a fragment.

#include <algorithm>

#include "engine/core/Log.h"
#include "tests/game/RealSceneFixture.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class LogLinesOfPlay : public RealSceneFixture {};

TEST_F(LogLinesOfPlay, EachWayOfFindingAnAreaWritesItsLine) {
    struct Case {
        const char* what;
        const char* point;  // a free shelf point
        Vec2 overThePoint;  // where the cup is let go, from that point
        const char* line;
    };
    const Case cases[] = {
        {"a cup let go over a free shelf point", "Lower Shelf/Point 3", {0.1f, 0.4f}, "Object is dragged inside an area"},
        {"a cup let go in the air above the shelf", "Upper Shelf/Point 3", {0, 1.6f},
         "We raycasted and get an area with points or nor.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter("Kitchen Interior");
        stepSeconds(1.1f);  // the restore of the place is done
        engine::Log::clearCaptured();
        lookAt(6.16f);
        Vec3 cup = position("Red Cup");
        Vec3 point = position(c.point);
        dragWorld(cup.xy() + Vec2{0, 0.2f}, point.xy() + c.overThePoint, 8);
        EXPECT_GE(logLinesEqualTo(c.line), 1) << logText();
    }
}

TEST_F(LogLinesOfPlay, ACharacterWritesTheLineOfTheWayItFoundItsSeat) {
    struct Case {
        const char* what;
        engine::Vec2 overTheSeat;  // where Mia's feet are let go, from the chair's seat
        const char* line;
    };
    const Case cases[] = {
        {"let go on the seat", {0.1f, 0.5f}, "Object is dragged inside an area"},
        {"let go in the air above the seat", {0, 2.2f}, "We raycasted and get an area with points or nor.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter("Kitchen Interior");
        stepSeconds(1.1f);
        lookAt(6.16f);
        engine::SceneObject& seat = *object("Right Chair").child(0);
        engine::Log::clearCaptured();
        carryCharacter("Mia", seat.worldPosition().xy() + c.overTheSeat);
        EXPECT_EQ(object("Mia").parent(), &seat);
        EXPECT_EQ(logLinesEqualTo(c.line), 1) << logText();
    }
}

TEST_F(LogLinesOfPlay, FoodOnTheBearsPlateNamesTheBearWhoEatsIt) {
    enter("Kitchen Interior");
    stepSeconds(1.1f);
    engine::SceneObject& carrot = object("Table Top/Point 1/Carrot");
    const Vec3 plate = object("Feeding Plate").worldPosition() + Vec3{0, 0.4f, 0};
    engine::Log::clearCaptured();
    dragWorld(carrot.worldPosition().xy(), plate.xy(), 8);
    step(20);  // on the plate in a quarter of a second
    EXPECT_EQ(logLinesEqualTo("Bear"), 1) << logText();
}

class LogLinesOfTheShell : public ShellFixture {};

TEST_F(LogLinesOfTheShell, TheQuitPopupSaysItSlidInOnceItStands) {
    notTheFirstRun();
    startAt("MainMenu");
    stepSeconds(3.7f);  // the back key is armed after the intro
    backKey();
    step();
    stepSeconds(0.9f);
    EXPECT_EQ(logLinesEqualTo("Slides"), 0) << "the slide takes a second";
    stepSeconds(0.2f);
    EXPECT_EQ(logLinesEqualTo("Slides"), 1);
}

TEST_F(LogLinesOfTheShell, AGameCardNamesItsGameAtOnceAndTheLoaderWhenTheWipeIsFull) {
    startAt("Arcade");
    step(150);  // the opening wipe
    engine::Log::clearCaptured();
    tapUi("Canvas/FootBall");
    EXPECT_EQ(logLinesEqualTo("This: FootBall"), 1);
    stepSeconds(1.9f);
    EXPECT_EQ(logLinesEqualTo("Game Loader"), 0) << "the wipe fills in 2 s";
    stepSeconds(0.2f);
    EXPECT_EQ(logLinesEqualTo("Game Loader"), 1);
}

TEST_F(LogLinesOfTheShell, AGoalIsApplaudedAndAMissChecksTheLives) {
    engine().screen().setOrientation(engine::ScreenOrientation::Portrait);
    startAt("FootBall");
    stepSeconds(4.5f);  // the keeper stands in the middle of the goal
    struct Case {
        const char* what;
        Vec2 kick;
        const char* line;
    };
    const Case cases[] = {{"into the empty right corner", {1.8f, 4.8f}, "Played"},
                          {"wide of the right post", {4.3f, 4.5f}, "Check Health"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log::clearCaptured();
        tap(screenOf({c.kick.x, c.kick.y, 0}));
        stepSeconds(5);
        EXPECT_EQ(logLinesEqualTo(c.line), 1) << logText();
    }
}

}  // namespace
}  // namespace playhouse::testing
