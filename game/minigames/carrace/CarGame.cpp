/*
 * Drives an endless road: frameStep moves this object forward, ControlButtons shifts the car
 * between lanes, and a self-restarting routine places copies of road objects ahead. gamePlay is
 * the shared switch; once CheckHealth clears it, movement, steering and placing all stop. The end
 * then runs in two stages, the explosion at once and the retry popup after a delay.
 */
#include "game/minigames/carrace/CarGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/common/MiniGameLives.h"
#include "game/minigames/common/MiniGameSounds.h"
#include "game/minigames/common/MusicSources.h"

namespace playhouse {

CarGame* CarGame::instance = nullptr;

void CarGame::reflect(engine::ClassBuilder<CarGame>& c) {
    c.field("addingBGValue", &CarGame::addingBGValue)
        .field("hurdleYPosition", &CarGame::hurdleYPosition)
        .field("lifes", &CarGame::lifes)
        .field("hurdlePositions", &CarGame::hurdlePositions)
        .field("objects", &CarGame::objects)
        .field("carSpeed", &CarGame::carSpeed)
        .field("car", &CarGame::car)
        .field("healthBar", &CarGame::healthBar)
        .field("retryPopup", &CarGame::retryPopup)
        .field("particle", &CarGame::particle)
        .field("explosionParticle", &CarGame::explosionParticle)
        .field("buttons", &CarGame::buttons);
    c.method("ControlButtons", &CarGame::ControlButtons)
        .methodDiscardingResult("GenerateObject", &CarGame::GenerateObject)
        .method("CheckHealth", &CarGame::CheckHealth)
        .method("AfterCarDeath", &CarGame::AfterCarDeath);
}

void CarGame::onStart() {
    instance = this;
    generateBGValue = addingBGValue;
    gamePlay = true;
    if (!car || hurdlePositions.empty() || objects.empty())
        engine::Log::warning(sceneObject().path() + ": CarGame needs its car, lane markers and road objects");
    // gamePlay must already be true here, since the routine ends at once without it.
    startRoutine(GenerateObject());
    MusicSources::playOnly(kMusicIndex);
}

void CarGame::onDestroyed() {
    // Compared first, so destroying an old game does not clear the pointer of one that started
    // after it.
    if (instance == this) instance = nullptr;
}

void CarGame::frameStep() {
    if (!gamePlay) return;
    engine::SceneObject& self = sceneObject();
    engine::Vec3 up = self.worldRotation().rotate({0, 1, 0});
    // Moves along the object's own up axis, so its rotation sets the direction; deltaTime keeps
    // the speed independent of the frame rate.
    self.setWorldPosition(self.worldPosition() + up * (carSpeed * engine().time().deltaTime));
}

void CarGame::ControlButtons(std::string carController) {
    if (!gamePlay || !car) return;
    float step = 0;
    if (carController == "left")
        step = -kLaneStep;
    else if (carController == "right")
        step = kLaneStep;
    else
        return;
    engine::Vec3 p = car->worldPosition();
    // Already in the outer lane on that side.
    if (p.x == step) return;
    playSound("Spring");
    car->setWorldPosition({p.x + step, p.y, p.z});
}

engine::Routine CarGame::GenerateObject() {
    if (!gamePlay) co_return;
    co_await engine::wait(engine::Platform::random().range(2.0f, 2.5f));
    // The race may have ended while waiting: nothing more goes on the road.
    if (!gamePlay) co_return;
    placeObject();
    // Starts the next round even when placeObject placed nothing, so a skipped turn is simply
    // tried again after another wait of 2 to 2.5 s.
    startRoutine(GenerateObject());
}

void CarGame::placeObject() {
    if (objects.empty() || hurdlePositions.empty()) return;
    // Limits how far the row of obstacles runs ahead. The next position stays unchanged until this
    // object has come close enough.
    if (hurdleYPosition > sceneObject().worldPosition().y + kMostAhead) return;
    engine::Random& random = engine::Platform::random();
    engine::SceneObject* original = objects[static_cast<size_t>(random.range(0, static_cast<int>(objects.size())))].get();
    engine::SceneObject* lane =
        hurdlePositions[static_cast<size_t>(random.range(0, static_cast<int>(hurdlePositions.size())))].get();
    // An empty entry in either list costs this turn only; hurdleYPosition is not advanced, so no
    // gap appears in the row.
    if (!original || !lane) return;
    engine::SceneObject* copy = engine().instantiate(*original, sceneObject().worldPosition(), engine::Quat{});
    if (!copy) return;
    // Only x comes from the lane marker; y comes from the running row position.
    copy->setWorldPosition({lane->worldPosition().x, hurdleYPosition, 0});
    copy->setActive(true);
    hurdleYPosition += kHurdleGap;
}

void CarGame::FlashCar() {
    if (!car) return;
    auto* sprite = car->getComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    // A hit during an earlier flash starts afresh from white, with no second tween working on the
    // same colour.
    engine::killTweens(*sprite);
    sprite->color = engine::Color::white();
    // Three passes of 0.5 s fade from white to grey, 1.5 s in all. Each pass ends on grey, so the
    // callback has to restore white.
    engine::tweenColor(*sprite, {0.5f, 0.5f, 0.5f, 1}, 0.5f)
        .setLoops(3, engine::LoopType::Restart)
        .onComplete(*sprite, [sprite] { sprite->color = engine::Color::white(); });
}

void CarGame::CheckHealth() {
    if (MiniGameSounds* sounds = MiniGameSounds::onMainCamera()) sounds->Missed();
    // The obstacle has vibrated already.
    if (!MiniGameLives::TakeLife(lifes, false)) return;
    gamePlay = false;
    for (const auto& button : buttons)
        if (button) button->sceneObject().setActive(false);
    // The fallback place for the explosion when there is no car. The car's position is read before
    // the car is destroyed.
    engine::Vec3 where = sceneObject().worldPosition();
    if (car) {
        where = car->worldPosition();
        // The flash callback holds a plain pointer to this sprite, so its tween must end before
        // the car goes.
        if (auto* sprite = car->getComponent<engine::SpriteRenderer>()) engine::killTweens(*sprite);
        engine().destroy(*car);
    }
    if (explosionParticle) {
        explosionParticle->sceneObject().setWorldPosition(where);
        explosionParticle->sceneObject().setActive(true);
        explosionParticle->play();
    }
    if (healthBar) healthBar->setActive(false);
    playSound("explosionSound");
    // Called by name, so AfterCarDeath has to stay registered in reflect under the same spelling.
    invoke("AfterCarDeath", kRetryDelay);
    engine::Log::info("You Lost");
}

void CarGame::AfterCarDeath() {
    if (retryPopup) retryPopup->setActive(true);
}

void CarGame::playSound(const std::string& objectName) {
    // A missing object or audio source just means silence.
    if (engine::SceneObject* o = engine::Engine::current().find(objectName))
        if (auto* source = o->getComponent<engine::AudioSource>()) source->play();
}

PLAYHOUSE_REGISTER_COMPONENT(CarGame)

}  // namespace playhouse
