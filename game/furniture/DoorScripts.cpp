#include "game/furniture/DoorScripts.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/MainScript.h"
#include "game/core/SoundManager.h"
#include "game/interaction/Interactable.h"
#include "game/persistence/ComponentByName.h"
#include "game/persistence/StateSaverAndLoader.h"

namespace playhouse {

namespace {

constexpr float kCurtainSeconds = 2.0f;

// Whether the drawn picture of `door` covers the world point.
bool drawnAt(const engine::Ref<engine::SceneObject>& door, engine::Vec2 point) {
    // The test uses the renderer's bounding box, so transparent corners of the picture count as
    // door too.
    engine::SpriteRenderer* picture = door ? door->getComponent<engine::SpriteRenderer>() : nullptr;
    return picture && picture->worldBounds().contains2D(point);
}

// Whether something a child plays with (a thing, a crate, a switch) lies under the point: a tap
// on it is for that, even where it stands in front of the door.
bool somethingToPlayWithAt(engine::Vec2 point) {
    // Every collider under the point is checked, not just the topmost, so a thing hidden behind
    // another still claims the tap. Only the collider's own object is examined, not its parents.
    for (engine::Collider2D* collider : engine::Physics2D::current().overlapPointAll(point)) {
        const engine::SceneObject& object = collider->sceneObject();
        if (object.getComponent<Interactable>()) return true;
        for (const char* cls : {"ObjectGenerator", "SwitcherObject", "StateChangerObject"})
            if (componentNamed(object, cls)) return true;
    }
    return false;
}

}  // namespace

void DoorScripts::reflect(engine::ClassBuilder<DoorScripts>& c) {
    c.field("openDoor", &DoorScripts::openDoor)
        .field("closeDoor", &DoorScripts::closeDoor)
        .field("nextButton", &DoorScripts::nextButton)
        .field("nextSceneName", &DoorScripts::nextSceneName)
        .field("openingSound", &DoorScripts::openingSound)
        .field("closingSound", &DoorScripts::closingSound);
    // These names make the methods callable by name, so renaming one breaks whatever refers to it
    // that way.
    c.method("openTheDoor", &DoorScripts::openTheDoor)
        .method("lockTheDoor", &DoorScripts::lockTheDoor)
        .method("GoToNextScene", &DoorScripts::GoToNextScene)
        .method("ShowAds", &DoorScripts::ShowAds);
}

// Paired with the removal in onDisabled: the event is static, and a disabled door must not react
// to taps.
void DoorScripts::onEnabled() { MainScript::TouchBegin.add(this, &DoorScripts::OnTouchBegin); }

void DoorScripts::onDisabled() { MainScript::TouchBegin.remove(this, &DoorScripts::OnTouchBegin); }

void DoorScripts::onStart() {
    if (nextButton) nextButton->onClick.add(this, &DoorScripts::GoToNextScene);
    // Brings pictures and button into the closed state whatever the scene had active, so that
    // OnTouchBegin starts from a consistent door.
    lockTheDoor();
}

void DoorScripts::lockTheDoor() {
    SoundManager::playEffect(closingSound);
    if (closeDoor) closeDoor->setActive(true);
    if (openDoor) openDoor->setActive(false);
    if (nextButton) nextButton->sceneObject().setActive(false);
}

void DoorScripts::openTheDoor() {
    SoundManager::playEffect(openingSound);
    if (closeDoor) closeDoor->setActive(false);
    if (openDoor) openDoor->setActive(true);
    if (nextButton) nextButton->sceneObject().setActive(true);
}

void DoorScripts::OnTouchBegin(engine::Vec3 screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec2 point = camera->screenToWorldPoint(screenPosition).xy();
    if (somethingToPlayWithAt(point)) return;
    // Only the picture now showing is tested, since both may cover the same spot. The else branch
    // keeps one tap from opening the door and closing it again.
    if (closeDoor && closeDoor->activeSelf()) {
        if (drawnAt(closeDoor, point)) openTheDoor();
    } else if (drawnAt(openDoor, point)) {
        lockTheDoor();
    }
}

void DoorScripts::GoToNextScene() {
    // One way out at a time: the back key may have been pressed first.
    if (stop || engine().sceneLoadUnderWay()) return;
    if (engine().sceneFilePath(nextSceneName).empty()) {
        engine::Log::warning("The door \"" + sceneObject().path() + "\" leads to \"" + nextSceneName +
                             "\", which is not a scene yet");
        return;
    }
    stop = true;
    if (SoundManager::instance) SoundManager::playEffect(SoundManager::instance->buttonClick);
    if (StateSaverAndLoader::instance) StateSaverAndLoader::instance->SaveTheState();
    // The curtain belongs to the app shell; a scene without one simply waits.
    for (engine::Component* splash : sceneComponentsNamed(engine(), "SplashController", true)) {
        callIfPresent(*splash, "CloseSplash");
        break;
    }
    startRoutine(goToNext());
}

engine::Routine DoorScripts::goToNext() {
    co_await engine::wait(kCurtainSeconds);
    // The back key, pressed behind the curtain, has already taken the child out.
    if (!engine().sceneLoadUnderWay()) engine().loadSceneAsync(nextSceneName);
}

PLAYHOUSE_REGISTER_COMPONENT(DoorScripts)

}  // namespace playhouse
