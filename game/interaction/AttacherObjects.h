#pragma once
// A tethered object: a thing that hangs on a drawn thread (a balloon on its string, a kite on its
// line). One end of the thread is fixed in the scene, the other follows a point on the object
// wherever it is dragged. Its drop resolution is simpler than a thing's: it lands on an allowed
// area (at its nearest free point, or inside an area without points) or glides back to where it
// started.
//
// The thread is a copy of the template `ThreadPrefab` (a ThreadRenderer with a LineRenderer),
// made each time the object is enabled and destroyed each time it is disabled or destroyed, so a
// hidden object never leaves its thread behind and an object enabled again never draws two.
//
// Given to a person (placed on a point of an area inside a character: a hand), the toy floats
// above the hand with the thread's fixed end in that hand, as a child holds a balloon; taken
// away, the fixed end goes back to `startingStaticPoint`.

#include "engine/core/Reflection.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/ThreadRenderer.h"

namespace playhouse {

class AttacherObjects : public Interactable {
public:
    // ---- scene values, in declaration order ----
    // Where the thread's fixed end is placed.
    engine::Ref<engine::SceneObject> startingStaticPoint;
    // The point (normally on the object) that the thread's moving end follows.
    engine::Ref<engine::SceneObject> endingMovingPoint;
    // The thread template (a ThreadRenderer and a LineRenderer).
    engine::TemplateRef ThreadPrefab;
    // Optional picture stretched along the line.
    SpriteRef threadMaterial;
    engine::Color threadColor{0, 0, 0, 0};
    float threadWidth = 0;

    static void reflect(engine::ClassBuilder<AttacherObjects>& c);

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;
    void onStart() override;
    void frameStep() override;

    // Lands on an allowed area under the object, or glides back.
    void InteractedWith() override;
    // Glides back to the start place in 0.25 s; its sorting is restored at once.
    void ResetAttacherObject();

    // The thread drawn for this object now, or nullptr while it is disabled.
    ThreadRenderer* thread() const { return threadUsing.get(); }

private:
    // The hand's point that holds this toy (a point of an area inside a character), or nullptr.
    engine::SceneObject* holdingHand() const;
    // How high above a hand the toy's position floats.
    float floatAboveHand() const;
    void makeThread();
    void removeThread();
    void followObject();

    engine::Ref<ThreadRenderer> threadUsing;
    engine::Ref<engine::SceneObject> endPoint;
    engine::Vec3 initialPosition;
};

}  // namespace playhouse
