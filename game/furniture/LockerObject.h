#pragma once
// A cupboard, wardrobe, drawer or box that the child opens and closes with a tap. It guards the
// placement areas inside it: while it is closed the things standing on them cannot be dragged,
// the areas' colliders are off (nothing can be dropped in) and, with isToHideAlsoWhenClosed,
// the areas are hidden with all they hold. Every locker starts closed, with its closing sound.
//
// Angle mode (the default) swings the locker about its vertical axis in 1 second: the locker's
// object is the door, its origin the hinge; taps during a swing are swallowed. Image mode swaps
// a picture of the closed locker for one of the open locker and unlocks 0.1 s later.
//
// Which things count as inside, per guarded area: with points, the first child of each of the
// area's first (number of points) children, when it carries an Interactable; without points,
// every direct child of the area that carries one.

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Assets.h"

namespace playhouse {

class Interactable;

enum class lockerState { open = 0, close = 1 };

class LockerObject : public engine::Component {
public:
    // ---- scene values, in declaration order ----
    std::vector<engine::Ref<engine::Collider2D>> arrayOfAreaUnderConsidration;
    bool isToHideAlsoWhenClosed = false;
    bool isWorkingIndependently = true;
    bool isAngleBased = true;
    float rotationAngleY = 0;  // degrees: the door's y angle when open
    engine::Ref<engine::SceneObject> OpenStateImage;
    engine::Ref<engine::SceneObject> CloseStateImage;
    bool isColliderBased = false;
    AudioClipRef openingSound;
    AudioClipRef closingSound;

    static void reflect(engine::ClassBuilder<LockerObject>& c);

    void onEnabled() override;
    void onDisabled() override;
    void onStart() override;
    // While closed, keeps its areas locked: a thing can come back onto a guarded area without
    // being dropped there (a thing swallowed elsewhere reappears at its place), and a second
    // locker guarding the same areas (the other door of a wardrobe) may unlock them. So what two
    // doors guard is free only while both are open.
    void frameStep() override;

    // Reading gives the state; writing runs the opening or the closing for the written value
    // (also when it does not change). The way to drive a locker that does not work independently.
    lockerState CurrentState() const { return currentState; }
    void CurrentState(lockerState value);

    // Plays the opening and unlocks (at the end of the swing, or 0.1 s after the picture swap).
    // Does not change the state by itself.
    void OpenTheLocker();
    // Plays the closing and locks at once. Does not change the state by itself. A pending
    // unlock of an earlier opening is called off: a closed locker never ends up unlocked.
    void CloseTheLocker();
    // The things inside become undraggable, the guarded colliders go off (and the areas hide
    // with isToHideAlsoWhenClosed). The save service calls it on every locker before it records.
    void LockObjects();
    // The exact reverse of LockObjects.
    void UnlockObjects();

    // Handlers of the touch dispatcher's events.
    void OnTouchBegin(engine::Vec3 screenPosition);
    void OnTouchEnded();

    // The things that count as inside the guarded areas now, area by area.
    std::vector<Interactable*> objectsInside() const;
    // True while a swing runs (angle mode); taps are swallowed then.
    bool isSwinging() const { return stop; }

private:
    void setLocked(bool locked);
    void swingTo(float y, bool unlockWhenDone);
    engine::Bounds regionOf(engine::SceneObject* picture) const;

    lockerState currentState = lockerState::open;
    float defaultRotationY = 0;
    bool stop = false;
    engine::Bounds openStateBound;
    engine::Bounds closeStateBound;
};

}  // namespace playhouse
