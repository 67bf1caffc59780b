/*
 * Passes each new NAScript to the engine's keepFirstInstance together with the shared instance
 * reference, which a registered static reset clears.
 */
#include "game/ads/NAScript.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"

namespace playhouse {

engine::Ref<NAScript> NAScript::instance;
namespace {
const bool resetRegistered = engine::StaticReset::add([] { NAScript::instance.reset(); });
}

void NAScript::onCreated() { engine().keepFirstInstance(*this, instance); }

PLAYHOUSE_REGISTER_COMPONENT(NAScript)

}  // namespace playhouse
