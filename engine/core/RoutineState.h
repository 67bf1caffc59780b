#pragma once
// Bookkeeping of running routines and pending invokes; private to the engine.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {

struct RoutineState {
    Routine::Handle handle = nullptr;
    Ref<SceneObject> ownerObject;
    Ref<Component> owner;
    double resumeAt = 0;
    long resumeFrame = 0;
    bool finished = false;
    bool running = false;  // inside resume(): the routine's frame must outlive that call

    ~RoutineState() {
        if (handle) handle.destroy();
    }
    void finish() {
        finished = true;
        if (handle && !running) {
            handle.destroy();
            handle = nullptr;
        }
    }
    // Runs the routine up to its next wait. A routine may stop itself on the way (it deactivates or
    // destroys its own object, or stops its routines): its frame is freed only once it has suspended.
    void resume() {
        running = true;
        handle.resume();
        running = false;
        if (finished) finish();
    }
};

struct InvokeEntry {
    Ref<Component> target;
    std::string method;
    double at = 0;
    float repeat = 0;
    bool cancelled = false;
};

}  // namespace engine
