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

    ~RoutineState() {
        if (handle) handle.destroy();
    }
    void finish() {
        finished = true;
        if (handle) {
            handle.destroy();
            handle = nullptr;
        }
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
