/*
 * Loads a scene, then steps frames, places the camera and drags characters in it, so enter comes
 * first.
 */
#include "tests/game/RealSceneFixture.h"

#include "game/interaction/Interactable.h"

namespace playhouse::testing {

// A failed assertion ends only this method; the calling test runs on unless it checks
// HasFatalFailure.
void RealSceneFixture::enter(const std::string& scene) {
    engine::Log::clearCaptured();
    ASSERT_TRUE(loadScene(scene));
    step();
    ASSERT_TRUE(loggedProblems().empty()) << logText();
}

bool RealSceneFixture::stepUntilScene(const std::string& scene, float seconds) {
    // 4 seconds allow at most 240 frames, and none are stepped when the scene is already active.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && engine().activeSceneName() != scene; ++frame) step();
    return engine().activeSceneName() == scene;
}

void RealSceneFixture::lookAt(float x) {
    object("Main Camera").setWorldPosition({x, 0, -10});
    step();
}

bool RealSceneFixture::draggable(const std::string& path) { return object(path).getComponent<Interactable>()->isAllowToDrag; }

void RealSceneFixture::carryCharacter(const std::string& name, engine::Vec2 feet) {
    engine::Vec3 from = object(name).worldPosition();
    // The same offset at both ends cancels out: for feet at y -4 the finger lets go at -2.8.
    dragWorld(from.xy() + kCharacterGrab, feet + kCharacterGrab, 8);
}

}  // namespace playhouse::testing
