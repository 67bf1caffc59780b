/*
 * Turns taps or outside calls into an opening or a closing, and lets that transition decide when
 * the contents become usable. Closing locks at once; opening unlocks only at the end of a swing or
 * from a delayed call. The touch handler and the CurrentState setter write the state first and
 * then run the transition, and this order matters, because frameStep locks again whatever it finds
 * closed. Both directions end in setLocked, which goes through the guarded areas and the things on
 * them.
 */
#include "game/furniture/LockerObject.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CameraController.h"
#include "game/core/MainScript.h"
#include "game/core/SoundManager.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

namespace {
constexpr float kSwingSeconds = 1.0f;
constexpr float kUnlockDelay = 0.1f;
// One spelling for the registration, the delayed call and its cancelling; if they differed, the
// unlock would not be found or not be called off.
constexpr const char* kUnlock = "UnlockObjects";
}  // namespace

void LockerObject::reflect(engine::ClassBuilder<LockerObject>& c) {
    c.field("arrayOfAreaUnderConsidration", &LockerObject::arrayOfAreaUnderConsidration)
        .field("isToHideAlsoWhenClosed", &LockerObject::isToHideAlsoWhenClosed)
        .field("isWorkingIndependently", &LockerObject::isWorkingIndependently)
        .field("isAngleBased", &LockerObject::isAngleBased)
        .field("rotationAngleY", &LockerObject::rotationAngleY)
        .field("OpenStateImage", &LockerObject::OpenStateImage)
        .field("CloseStateImage", &LockerObject::CloseStateImage)
        .field("isColliderBased", &LockerObject::isColliderBased)
        .field("openingSound", &LockerObject::openingSound)
        .field("closingSound", &LockerObject::closingSound)
        .method("OpenTheLocker", &LockerObject::OpenTheLocker)
        .method("CloseTheLocker", &LockerObject::CloseTheLocker)
        .method("LockObjects", &LockerObject::LockObjects)
        .method(kUnlock, &LockerObject::UnlockObjects);
}

// The flag is read again in onDisabled, so it must not change while the component is enabled:
// cleared in between, the handlers would stay subscribed.
void LockerObject::onEnabled() {
    if (!isWorkingIndependently) return;
    MainScript::TouchBegin.add(this, &LockerObject::OnTouchBegin);
    MainScript::TouchEnded.add(this, &LockerObject::OnTouchEnded);
}

void LockerObject::onDisabled() {
    if (!isWorkingIndependently) return;
    MainScript::TouchBegin.remove(this, &LockerObject::OnTouchBegin);
    MainScript::TouchEnded.remove(this, &LockerObject::OnTouchEnded);
}

void LockerObject::onStart() {
    defaultRotationY = sceneObject().worldEulerAngles().y;
    LockObjects();
    if (!isAngleBased) {
        // Measured before CloseTheLocker below switches the open picture off, since a collider
        // outside the world gives no region. The regions are taken only here, so a picture moved
        // later does not take its touch region along.
        openStateBound = regionOf(OpenStateImage.get());
        closeStateBound = regionOf(CloseStateImage.get());
        if (!OpenStateImage || !CloseStateImage)
            engine::Log::warning(sceneObject().path() + ": LockerObject in image mode needs both OpenStateImage and CloseStateImage");
    } else if (!sceneObject().getComponent<engine::BoxCollider2D>()) {
        engine::Log::warning(sceneObject().path() + ": LockerObject in angle mode needs a BoxCollider2D to be tapped");
    }
    currentState = lockerState::close;
    CloseTheLocker();
}

void LockerObject::frameStep() {
    if (currentState == lockerState::close) LockObjects();
}

engine::Bounds LockerObject::regionOf(engine::SceneObject* picture) const {
    if (!picture) return {};
    // In collider mode a sprite is no substitute: a picture without a collider falls through to
    // the warning and a default region.
    if (isColliderBased) {
        if (auto* collider = picture->getComponent<engine::Collider2D>()) {
            if (!collider->isInWorld())
                engine::Log::warning(picture->path() + ": the picture of a LockerObject is inactive at start; its collider gives no touch region");
            return collider->bounds();
        }
    } else if (auto* sprite = picture->getComponent<engine::SpriteRenderer>()) {
        return sprite->worldBounds();
    }
    engine::Log::warning(picture->path() + ": the picture of a LockerObject has no " +
                         (isColliderBased ? "2D collider" : "SpriteRenderer") + " to give its touch region");
    return {};
}

void LockerObject::CurrentState(lockerState value) {
    currentState = value;
    if (value == lockerState::close) CloseTheLocker();
    else OpenTheLocker();
}

void LockerObject::OnTouchBegin(engine::Vec3 screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vec2 p = camera->screenToWorldPoint(screenPosition).xy();

    if (isAngleBased) {
        auto* box = sceneObject().getComponent<engine::BoxCollider2D>();
        if (!box || !box->isInWorld() || !box->bounds().contains2D(p)) return;
        // Set before the swing check, so a tap swallowed during a swing still keeps the camera
        // from panning.
        CameraController::stop = true;
        if (stop) return;  // a swing is running
        stop = true;
        if (currentState == lockerState::close) {
            currentState = lockerState::open;
            OpenTheLocker();
        } else {
            currentState = lockerState::close;
            CloseTheLocker();
        }
        return;
    }

    // The else-if lets a touch make one change only: where the two regions overlap, an open locker
    // closes and is not opened again by the same touch.
    if (currentState == lockerState::open && openStateBound.contains2D(p)) {
        CameraController::stop = true;
        currentState = lockerState::close;
        CloseTheLocker();
    } else if (currentState == lockerState::close && closeStateBound.contains2D(p)) {
        CameraController::stop = true;
        currentState = lockerState::open;
        OpenTheLocker();
    }
}

// Lets the camera go without asking whether this locker took the touch.
void LockerObject::OnTouchEnded() { CameraController::stop = false; }

// The caller writes the state first: if it were left at close, the next frameStep would undo the
// unlock.
void LockerObject::OpenTheLocker() {
    SoundManager::playEffect(openingSound);
    if (!isAngleBased) {
        if (CloseStateImage) CloseStateImage->setActive(false);
        if (OpenStateImage) OpenStateImage->setActive(true);
        invoke(kUnlock, kUnlockDelay);
        return;
    }
    swingTo(rotationAngleY, true);
}

void LockerObject::CloseTheLocker() {
    SoundManager::playEffect(closingSound);
    // An unlock still waiting from an opening just before would leave the closed locker open
    // to the fingers: it is called off.
    cancelInvoke(kUnlock);
    LockObjects();
    if (!isAngleBased) {
        if (OpenStateImage) OpenStateImage->setActive(false);
        if (CloseStateImage) CloseStateImage->setActive(true);
        return;
    }
    swingTo(defaultRotationY, false);
}

void LockerObject::swingTo(float y, bool unlockWhenDone) {
    // A swing the other way that still runs (the state written again during it) stops where it
    // is, so its completion cannot unlock a locker that is closing.
    engine::killTweens(sceneObject());
    engine::Vec3 e = sceneObject().worldEulerAngles();
    // Only an opening passes true. A closing has locked already, and its completion just frees the
    // door for the next tap.
    engine::tweenLocalRotation(sceneObject(), {e.x, y, e.z}, kSwingSeconds).onComplete(*this, [this, unlockWhenDone] {
        if (unlockWhenDone) UnlockObjects();
        stop = false;
    });
}

// With three points, children 0 to 2 are looked at and child 3 is passed over, even if it carries
// an Interactable. A missing child or an empty point is skipped.
std::vector<Interactable*> LockerObject::objectsInside() const {
    std::vector<Interactable*> inside;
    for (const auto& ref : arrayOfAreaUnderConsidration) {
        engine::Collider2D* collider = ref.get();
        if (!collider) continue;
        engine::SceneObject& area = collider->sceneObject();
        auto* pod = area.getComponent<PlacingObjectData>();
        if (!pod) continue;
        if (!pod->arrayOfPoints.empty()) {
            for (size_t i = 0; i < pod->arrayOfPoints.size(); ++i) {
                engine::SceneObject* point = area.child(i);
                if (!point || point->childCount() == 0) continue;
                if (auto* thing = point->child(0)->getComponent<Interactable>()) inside.push_back(thing);
            }
        } else {
            for (size_t i = 0; i < area.childCount(); ++i)
                if (auto* thing = area.child(i)->getComponent<Interactable>()) inside.push_back(thing);
        }
    }
    return inside;
}

// Runs every frame while the locker is closed, so it must stay repeatable: it writes plain values
// and does not toggle. Unlocking makes every thing inside draggable, whatever its flag was before.
void LockerObject::setLocked(bool locked) {
    for (Interactable* thing : objectsInside()) thing->isAllowToDrag = !locked;
    for (const auto& ref : arrayOfAreaUnderConsidration) {
        engine::Collider2D* collider = ref.get();
        if (!collider) continue;
        collider->setEnabled(!locked);
        if (isToHideAlsoWhenClosed) collider->sceneObject().setActive(!locked);
    }
}

void LockerObject::LockObjects() { setLocked(true); }

void LockerObject::UnlockObjects() { setLocked(false); }

PLAYHOUSE_REGISTER_COMPONENT(LockerObject)

}  // namespace playhouse
