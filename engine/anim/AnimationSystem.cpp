/*
 * Holds references to the registered controllers and advances the active ones once per step.
 * Entries of destroyed controllers read as null, so the loop skips them and they are erased after
 * it.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"

namespace engine {

void AnimationSystem::add(AnimationController& controller) {
    // A second entry would make the controller advance twice per frame.
    for (const auto& r : controllers_)
        if (r.get() == &controller) return;
    controllers_.emplace_back(&controller);
}

void AnimationSystem::remove(AnimationController& controller) {
    std::erase_if(controllers_, [&](const Ref<AnimationController>& r) { return !r || r.get() == &controller; });
}

void AnimationSystem::step(Engine& engine) {
    // A snapshot: events may enable, disable and destroy controllers while we go.
    std::vector<Ref<AnimationController>> now = controllers_;
    const Time& time = engine.time();
    // A controller added during this loop first advances in the next step.
    for (auto& ref : now) {
        AnimationController* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        c->advance(c->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(controllers_, [](const Ref<AnimationController>& r) { return !r; });
}

}  // namespace engine
