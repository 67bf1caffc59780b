/*
 * Advances the listed particle systems from a copy of the list, so the list can change while a
 * system is being stepped.
 */
#include "engine/particles/ParticleRunner.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"

namespace engine {

void ParticleRunner::add(ParticleSystem& system) {
    // A second entry would advance the system twice a frame.
    for (const auto& r : systems_)
        if (r.get() == &system) return;
    systems_.emplace_back(&system);
}

void ParticleRunner::remove(ParticleSystem& system) {
    std::erase_if(systems_, [&](const Ref<ParticleSystem>& r) { return !r || r.get() == &system; });
}

void ParticleRunner::step(Engine& engine) {
    const Time& time = engine.time();
    std::vector<Ref<ParticleSystem>> now = systems_;
    for (auto& ref : now) {
        ParticleSystem* s = ref.get();
        // The copy can still hold a system that was disabled earlier in this loop.
        if (!s || !s->isActiveAndEnabled()) continue;
        s->advance(s->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
}

}  // namespace engine
