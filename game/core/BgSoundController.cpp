/*
 * Hands each new instance to the engine together with one shared handle, so that the first stays
 * and is reachable through Instance().
 */
#include "game/core/BgSoundController.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"

namespace playhouse {

engine::Ref<BgSoundController> BgSoundController::instance;

struct BgSoundControllerReset {
    static void run() { BgSoundController::instance.reset(); }
};
namespace {
// Registered during static initialisation; the reset empties the handle, which would otherwise
// outlive its scene objects.
const bool resetRegistered = engine::StaticReset::add(&BgSoundControllerReset::run);
}

void BgSoundController::onCreated() { engine().keepFirstInstance(*this, instance); }

PLAYHOUSE_REGISTER_COMPONENT(BgSoundController)

}  // namespace playhouse
