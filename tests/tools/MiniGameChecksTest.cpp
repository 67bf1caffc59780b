// The content checker on the mini-games: pieces misnamed or lacking their trigger, body or
// clip event are named; the real games pass.

#include "tools/content-check/MiniGameChecks.h"

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using MiniGameChecks = EngineFixture;

TEST_F(MiniGameChecks, NameMisnamedPiecesAndTriggersThatCannotNoticeAnything) {
    // Names are compared exactly, case included: "Hook" is refused where "hook" is wanted. Both
    // basket colliders are triggers but have no RigidBody2D, while Hook has its trigger and a
    // kinematic body, so only its name is wrong.
    ASSERT_TRUE(loadSceneText(R"({"scene": "Court", "objects": [
      {"name": "Game", "components": [{"class": "BasketBallMain", "basketBall": "Ball", "endCollider": "End Collider"}]},
      {"name": "Ball", "components": [{"class": "SpriteRenderer"}, {"class": "CircleCollider2D"}]},
      {"name": "End Collider", "components": [{"class": "BoxCollider2D", "isTrigger": true}, {"class": "BasketCollider"}]},
      {"name": "Collider", "components": [{"class": "BoxCollider2D", "isTrigger": true}, {"class": "BasketCollider"}]},
      {"name": "Lake", "components": [{"class": "Boat", "hook": "Hook"}]},
      {"name": "Hook", "components": [{"class": "CircleCollider2D", "isTrigger": true}, {"class": "CollectFish"},
                                      {"class": "RigidBody2D", "bodyType": "Kinematic"}]}]})"));
    // Drops what loading logged. No frame is stepped, so the checker sees the scene just as it was
    // loaded.
    engine::Log::clearCaptured();
    contentcheck::checkMiniGames(engine(), "scenes/Court.json");
    std::string log = logText();
    for (const char* expected : {"scenes/Court.json: Game: basketBall must be named \"basketball\"",
                                 "Game: endPosition is not set", "Game: the game has no life icons",
                                 "Collider: the rim needs a kinematic RigidBody2D", "Lake: the boat must be named \"boat\"",
                                 "Lake: hook must be named \"hook\"", "Lake: fishingRod is not set"})
        EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
    // These two guard against false alarms: a piece with one fault must not be blamed for the
    // parts it does have.
    EXPECT_EQ(log.find("the rim needs a trigger collider"), std::string::npos) << "it has one";
    EXPECT_EQ(log.find("the hook needs"), std::string::npos) << "trigger and body are there";
}

TEST_F(MiniGameChecks, TheRealGamesAreWhole) {
    for (const char* scene : {"Basket Ball", "Wack A Mole", "Fishing", "Arcade"}) {
        SCOPED_TRACE(scene);
        // A scene that fails to load ends the whole test, so the scenes after it are not tried;
        // SCOPED_TRACE names the one concerned.
        ASSERT_TRUE(loadScene(scene));
        step();
        // Clearing after the step, in each round, leaves only the checker's lines for the
        // emptiness test below; anything the game logs as it starts would otherwise count as a
        // fault.
        engine::Log::clearCaptured();
        contentcheck::checkMiniGames(engine(), scene);
        EXPECT_TRUE(logLines().empty()) << logText();
    }
}

}  // namespace
}  // namespace playhouse::testing
