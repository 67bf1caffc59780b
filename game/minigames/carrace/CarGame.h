#pragma once
// The car race, on the main camera's object of the scene "Car Game".
//
// The camera climbs the road at `carSpeed` with the car riding along as its child; the road
// tiles lay themselves ahead and remove themselves behind (GenerateBG). Every 2 to 2.5 seconds
// an obstacle or a star from `objects` is placed in a random lane, 25 units after the last one.
// The lane buttons call ControlButtons("left" / "right"). A star sparkles and plays applause; an
// obstacle (HandleHurdle) flashes the car grey, vibrates and costs a life here. The last life
// blows the car up, and the retry popup follows 1.5 seconds later.

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace playhouse {

class CarGame : public engine::Component {
public:
    // The game of the scene that is playing (set at start; cleared when it goes).
    static CarGame* instance;

    float addingBGValue = 45.9f;    // length of one road tile
    float hurdleYPosition = 50;     // where the next obstacle or star goes
    float generateBGValue = 45.9f;  // where the next road tile goes
    std::vector<engine::Ref<engine::SceneObject>> lifes;
    std::vector<engine::Ref<engine::SceneObject>> hurdlePositions;  // lane markers (their x)
    std::vector<engine::Ref<engine::SceneObject>> objects;          // inactive templates
    float carSpeed = 8;
    engine::Ref<engine::SceneObject> car;  // named "car", a child of this object
    engine::Ref<engine::SceneObject> healthBar;
    engine::Ref<engine::SceneObject> retryPopup;
    engine::Ref<engine::ParticleSystem> particle;           // the star's sparkle
    engine::Ref<engine::ParticleSystem> explosionParticle;  // the car's explosion
    std::vector<engine::Ref<engine::Button>> buttons;       // the lane buttons
    // The road tiles laid by the game, oldest first.
    std::vector<engine::Ref<engine::SceneObject>> generatedBgs;

    static constexpr float kLaneStep = 3.5f;
    static constexpr float kHurdleGap = 25;
    // The timer places objects a little faster than the car reaches them; once the next place
    // is this far ahead of the camera, a turn is skipped, so that a long drive does not pile
    // up objects ahead without end. The road still has one every 25 units.
    static constexpr float kMostAhead = 150;
    static constexpr float kRetryDelay = 1.5f;
    // The music of this game among the settings panel's music sources.
    static constexpr int kMusicIndex = 2;

    static void reflect(engine::ClassBuilder<CarGame>& c);

    void onStart() override;
    void frameStep() override;
    void onDestroyed() override;

    void ControlButtons(std::string carController);
    engine::Routine GenerateObject();
    void CheckHealth();
    void AfterCarDeath();

    // The grey flash of a car that hit an obstacle (restarts a flash already running).
    void FlashCar();
    bool playing() const { return gamePlay; }

private:
    void placeObject();
    static void playSound(const std::string& objectName);

    bool gamePlay = true;
};

}  // namespace playhouse
