#pragma once
// What the slide and the trampoline share: the rider is the toy's first child (a character
// dropped on the toy is parented under it), a ride starts while the toy waits and has a child,
// and a tap on the last rider's own collider lets the toy start again.
//
// A rider that was dragged off the toy is no longer its child: the toy then waits for a new
// rider, so a different character placed on it afterwards rides too.

#include <functional>

#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace playhouse {

// Starts a ride when the toy is `waiting` and has a child: the toy stops waiting, its first child
// becomes `rider`, the rider's collider goes off and it snaps onto the toy (local origin) in
// `snapSeconds`. Then, if the rider is still there, it plays the animation state `state` from the
// start and `seated` runs with it (the toy's own part of the ride). The callbacks belong to `toy`.
void startRideIfWaiting(engine::Component& toy, bool& waiting, engine::Ref<engine::SceneObject>& rider,
                        float snapSeconds, const std::string& state, std::function<void(engine::SceneObject&)> seated);

// The rider's own 2D collider, switched on or off (nothing without one).
void setRiderCollider(engine::SceneObject& rider, bool enabled);

// True when the primary pointer went down in this frame over `rider`'s own collider.
bool riderTappedThisFrame(engine::Engine& engine, const engine::SceneObject& rider);

// True when `rider` is set but has left the toy `toy` (dragged off, destroyed).
bool riderLeft(const engine::Ref<engine::SceneObject>& rider, const engine::SceneObject& toy);

}  // namespace playhouse
