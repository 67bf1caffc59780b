/*
 * Finds each kind of toy component in the scene, hidden ones included, and logs an error for every
 * object, animation state or collider it lacks. The animation tests share one helper, which copes
 * with a null object, so callers can hand over references unchecked. A toy whose basic parts are
 * missing is reported once and its remaining tests are skipped, as they would read those parts.
 */
#include "tools/content-check/ToyChecks.h"

#include <initializer_list>

#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/IkCCD2D.h"
#include "game/furniture/ArcherController.h"
#include "game/furniture/HingeMachinesObjects.h"
#include "game/furniture/SandCastleController.h"
#include "game/furniture/SpringBackDrag.h"
#include "game/furniture/TrampolineController.h"
#include "game/interaction/CupController.h"
#include "game/interaction/Kattle.h"

namespace playhouse::contentcheck {

namespace {

void problem(const std::string& file, const engine::Component& c, const std::string& field, const std::string& message) {
    engine::Log::error(file + ": " + c.sceneObject().path() + ": " + c.className() + "." + field + ": " + message);
}

// `o` has an animation controller with every state of `states`; otherwise says what is missing.
void needsStates(const std::string& file, const engine::Component& c, const std::string& field, const engine::SceneObject* o,
                 std::initializer_list<const char*> states) {
    // A null object and an object without a controller get the same message, and the states are
    // then not looked up.
    auto* anim = o ? o->getComponent<engine::AnimationController>() : nullptr;
    if (!anim) {
        problem(file, c, field, "needs an object with an AnimationController");
        return;
    }
    for (const char* s : states)
        if (!anim->hasState(s)) problem(file, c, field, std::string("has no state \"") + s + "\"");
}

}  // namespace

void checkToys(engine::Engine& engine, const std::string& file) {
    // The empty list asks for the controller alone, with no particular state.
    for (auto* t : engine.findComponents<TrampolineController>(true)) needsStates(file, *t, "trampoline", t->trampoline.get(), {});
    for (auto* a : engine.findComponents<ArcherController>(true)) {
        if (!a->archer) problem(file, *a, "archer", "missing");
        needsStates(file, *a, "bow", a->bow.get(), {"Archer 1"});
    }
    for (auto* s : engine.findComponents<SandCastleController>(true)) {
        // Both entries are indexed below, so a shorter list must stop here. The order matters: the
        // first entry needs the castle's states, the second the heap's.
        if (s->objects.size() < 2) {
            problem(file, *s, "objects", "needs the castle and the sand heap");
            continue;
        }
        needsStates(file, *s, "objects", s->objects[0].get(), {"Castle Destroy", "Castle Build"});
        needsStates(file, *s, "objects", s->objects[1].get(), {"Build", "Mud Destroy"});
        // Null entries are skipped here; in the first two places they were already reported above.
        for (auto& o : s->objects)
            if (o && !o->getComponent<engine::Collider2D>()) problem(file, *s, "objects", o->path() + " has no collider to be tapped");
    }
    for (auto* h : engine.findComponents<HingeMachinesObjects>(true)) {
        engine::SceneObject* target = h->IK_CCD.get();
        if (!target || !target->getComponent<engine::IkCCD2D>()) problem(file, *h, "IK_CCD", "needs an object with an IkCCD2D");
        if (!h->sceneObject().getComponent<engine::Collider2D>()) problem(file, *h, "collider", "needs a 2D collider to be held");
    }
    for (auto* d : engine.findComponents<SpringBackDrag>(true))
        if (!d->sceneObject().getComponent<engine::Collider2D>()) problem(file, *d, "collider", "needs a 2D collider to be held");
    for (auto* c : engine.findComponents<CupController>(true)) {
        engine::SceneObject* jug = c->Jug.get();
        // Without a jug carrying a Kattle the loop moves on, because the last test reads the
        // Kattle's placingAreas directly.
        if (!jug || !jug->getComponent<Kattle>()) {
            problem(file, *c, "Jug", "needs the kettle (an object with a Kattle)");
            continue;
        }
        needsStates(file, *c, "Jug", jug, {"Put Tea"});
        if (jug->getComponent<Kattle>()->placingAreas.empty()) problem(file, *c, "Jug", "the kettle has no place to go back to");
    }
}

}  // namespace playhouse::contentcheck
