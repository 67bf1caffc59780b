// The games corner and the way through "Loading" into the games and back, played headless with
// taps on the real scenes' buttons.

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/basketball/BasketBallMain.h"
#include "game/shell/NextButtonEventClick.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

// Drives the way from scene to scene: a test starts a scene, waits out the opening wipe, taps a
// button and steps until the expected scene is active. The ways into a game, back from one and
// through a restart are expected to pass "Loading" first, while the way to the map is only checked
// for its end. Screen orientation is shared state that outlives a scene change, so tests that
// begin in the upright basketball game set it before startAt. The helper that loses a game needs
// "Basket Ball" running with its ball ready.
class Arcade : public ShellFixture {
protected:
    // Strictly taller than wide, so a square screen would count as landscape.
    bool portrait() { return engine().screen().height > engine().screen().width; }
    // Three throws far beside the hoop.
    void loseBasketBall() {
        // A throw's arc lasts 120 frames, so 125 leaves a few for the miss to be booked and the
        // ball put back before the next drag.
        for (int miss = 0; miss < 3; ++miss) {
            drag(screenOf({0, -4.6f, 0}), screenOf({3.6f, 1.2f, 0}), 6);
            step(125);
        }
    }
};

TEST_F(Arcade, EachCardLeadsThroughLoadingToItsGameInItsOwnOrientation) {
    struct Case {
        const char* game;
        bool portrait;
    };
    for (const Case& c : {Case{"Basket Ball", true}, Case{"Wack A Mole", true}, Case{"Fishing", false},
                          Case{"Car Game", true}, Case{"FootBall", true}}) {
        SCOPED_TRACE(c.game);
        startAt("Arcade");
        step(150);  // the opening wipe
        tapUi(std::string("Canvas/") + c.game);
        ASSERT_TRUE(stepUntilScene("Loading", 5));
        ASSERT_TRUE(stepUntilScene(c.game, 6));
        // Checked only once the game is active, because the turn happens somewhere on the way. The
        // width then tells the two shapes apart by size: 1024 upright, 1368 across.
        EXPECT_EQ(portrait(), c.portrait);
        EXPECT_EQ(engine().screen().width, c.portrait ? 1024 : 1368);
    }
}

TEST_F(Arcade, TwoCardsTappedAThirdOfASecondApartLeadToTheFirst) {
    for (const auto& [first, second] : {std::pair{"Fishing", "Basket Ball"}, std::pair{"Basket Ball", "Fishing"}}) {
        SCOPED_TRACE(std::string(first) + " then " + second);
        startAt("Arcade");
        step(150);  // the opening wipe
        tapUi(std::string("Canvas/") + first);
        step(18);  // with the tap's own two frames, a third of a second
        tapUi(std::string("Canvas/") + second);
        ASSERT_TRUE(stepUntilScene("Loading", 5));
        // Read while "Loading" is active, when this shared value still decides where the way goes
        // on.
        EXPECT_EQ(NextButtonEventClick::nextScene, first);
        ASSERT_TRUE(stepUntilScene(first, 6));
        // Half a second more in the first game, so that a late change to the second one would
        // show.
        step(30);
        EXPECT_EQ(engine().activeSceneName(), first) << "the second wipe does not replace the first one's way";
    }
}

TEST_F(Arcade, TheScreenTurnsOnceOnTheWayToAGameAndNotAtAllOnARetry) {
    struct Case {
        const char* from;
        const char* button;
        const char* to;
        // Changes of orientation between the tap and the arrival. A turn and a turn back would
        // count as 2, which comparing only the first and last shape would miss.
        int turns;
    };
    const Case cases[] = {
        {"Arcade", "Canvas/Basket Ball", "Basket Ball", 1},
        {"Arcade", "Canvas/Fishing", "Fishing", 0},
        {"Basket Ball", "Canvas/Lost Game/Restart", "Basket Ball", 0},
        {"Basket Ball", "Canvas/Lost Game/Home", "Arcade", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // Set before the scene starts, so the screen already has the shape that scene is played in
        // and only turns made on the way are counted.
        engine().screen().setOrientation(std::string(c.from) == "Arcade" ? engine::ScreenOrientation::Landscape
                                                                        : engine::ScreenOrientation::Portrait);
        startAt(c.from);
        step(150);
        if (std::string(c.from) == "Basket Ball") loseBasketBall();
        tapUi(c.button);
        bool was = portrait();
        int turns = 0;
        bool inLoading = false;
        // On a restart the start and the target have the same name, so the name alone would end
        // the loop at frame 0. Having seen "Loading" is part of the condition, and 720 frames
        // bound the wait.
        for (int frame = 0; frame < 60 * 12 && !(engine().activeSceneName() == c.to && inLoading); ++frame) {
            step();
            // Latched with |= so it stays true after "Loading" has given way to the target.
            inLoading |= engine().activeSceneName() == "Loading";
            if (portrait() != was) ++turns;
            was = portrait();
        }
        ASSERT_EQ(engine().activeSceneName(), c.to);
        EXPECT_EQ(turns, c.turns);
    }
}

TEST_F(Arcade, UprightTheLoadingScreensBarIsWholeOnATallPhone) {
    engine().screen().setOrientation(engine::ScreenOrientation::Portrait);
    startAt("Basket Ball");
    step(150);
    loseBasketBall();
    tapUi("Canvas/Lost Game/Restart");
    ASSERT_TRUE(stepUntilScene("Loading", 5));
    // Resized only once "Loading" is active; the step after it lets the layout follow before the
    // rectangles are read.
    engine().screen().width = 1080;
    engine().screen().height = 2340;
    step();
    for (const char* part : {"Loading Canvas/Bar Frame", "Loading Canvas/Label"}) {
        engine::Rect r = object(part).getComponent<engine::RectTransform>()->screenRect();
        // Only the left and right edges are checked, since a narrow screen cuts off the sides
        // first.
        EXPECT_GE(r.x, 0) << part;
        EXPECT_LE(r.right(), 1080) << part;
    }
}

TEST_F(Arcade, TheMapButtonLeadsBackToTheMap) {
    startAt("Arcade");
    step(150);
    tapUi("Canvas/Map Button");
    EXPECT_TRUE(stepUntilScene("Jungle Map 1", 2));
}

TEST_F(Arcade, EveryCardLeadsToASceneThatExists) {
    startAt("Arcade");
    int cards = 0;
    for (engine::Button* b : engine().findComponents<engine::Button>()) {
        // Only buttons directly under the canvas count. The null test comes first because a button
        // at the root has no parent to ask for a name.
        if (b->sceneObject().parent() == nullptr || b->sceneObject().parent()->name() != "Canvas") continue;
        if (b->sceneObject().name() == "Map Button") continue;  // the way back, not a card
        ++cards;
        // Must hold before element 0 is read, and it also means a tap triggers one call and no
        // more.
        ASSERT_EQ(b->onClickCalls.size(), 1u);
        std::string target = b->onClickCalls[0].argument.get<std::string>();
        // Card name and scene name are the same text, which is why the tests above can use one
        // string for both the tap and the expected scene.
        EXPECT_EQ(target, b->sceneObject().name());
        EXPECT_FALSE(engine().sceneFilePath(target).empty()) << target << " is a scene";
    }
    // Without this a scene in which no card was found would pass, as the loop would have checked
    // nothing.
    EXPECT_GE(cards, 3);
}

TEST_F(Arcade, ALostGameRestartsWithAllItsLivesAndHomeLeadsBackToTheArcade) {
    engine().screen().setOrientation(engine::ScreenOrientation::Portrait);
    startAt("Basket Ball");
    step(150);
    loseBasketBall();
    ASSERT_TRUE(activeInHierarchy("Canvas/Lost Game"));

    tapUi("Canvas/Lost Game/Restart");
    ASSERT_TRUE(stepUntilScene("Loading", 5));
    ASSERT_TRUE(stepUntilScene("Basket Ball", 6));
    step(150);
    // Looked up after the restart, because the reloaded scene has its own game object.
    BasketBallMain* game = BasketBallMain::onMainCamera();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->lifes.size(), 3u) << "three lives again";
    EXPECT_TRUE(game->throwAllowed());
    EXPECT_TRUE(portrait());

    // Losing again shows that the restarted round really plays, and brings up the popup that holds
    // Home.
    loseBasketBall();
    tapUi("Canvas/Lost Game/Home");
    ASSERT_TRUE(stepUntilScene("Loading", 5));
    ASSERT_TRUE(stepUntilScene("Arcade", 6));
    EXPECT_FALSE(portrait());
}

TEST_F(Arcade, TheBackKeyLeadsToTheMapWhoseSignLeadsBackHere) {
    startAt("Arcade");
    step(150);
    backKey();
    ASSERT_TRUE(stepUntilScene("Jungle Map 1", 2));
    // The map needs its opening wait too before its sign is tapped.
    step(150);
    tapUi("Canvas/Arcade Sign");
    ASSERT_TRUE(stepUntilScene("Loading", 5));
    EXPECT_TRUE(stepUntilScene("Arcade", 6));
}

TEST_F(Arcade, TheFishingCornerButtonLeadsBackToTheArcade) {
    startAt("Fishing");
    step(150);
    tapUi("Canvas/Arcade Button");
    ASSERT_TRUE(stepUntilScene("Loading", 5));
    EXPECT_TRUE(stepUntilScene("Arcade", 6));
}

}  // namespace
}  // namespace playhouse::testing
