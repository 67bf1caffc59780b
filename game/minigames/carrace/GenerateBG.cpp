#include "game/minigames/carrace/GenerateBG.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/carrace/CarGame.h"

namespace playhouse {

void GenerateBG::reflect(engine::ClassBuilder<GenerateBG>& c) { c.field("bg", &GenerateBG::bg); }

void GenerateBG::onTriggerEnter(engine::Collider2D& other) {
    if (other.sceneObject().name() != "car") return;
    const std::string& own = sceneObject().name();
    if (own == "Back Collider")
        removeOldestTile();
    else if (own == "Front Collider")
        layNextTile();
}

void GenerateBG::removeOldestTile() {
    CarGame* game = CarGame::instance;
    if (!game) return;
    auto& tiles = game->generatedBgs;
    std::erase_if(tiles, [](const engine::Ref<engine::SceneObject>& t) { return !t; });
    // No laid tile left (the road is only the scene's own tiles): nothing to remove.
    if (tiles.empty()) return;
    engine().destroy(*tiles.front(), kRemoveDelay);
    tiles.erase(tiles.begin());
}

void GenerateBG::layNextTile() {
    CarGame* game = CarGame::instance;
    if (!game || !bg) {
        engine::Log::warning(sceneObject().path() + ": GenerateBG needs its road tile and the race");
        return;
    }
    engine::Vec3 at = sceneObject().worldPosition();
    engine::SceneObject* tile = engine().instantiate(*bg, at, engine::Quat{});
    if (!tile) return;
    // A copy of a template refers to itself where the template did: point its triggers back
    // at the template, so that every tile is laid from the same one.
    for (GenerateBG* trigger : tile->getComponentsInChildren<GenerateBG>(true)) trigger->bg = bg;
    game->generatedBgs.emplace_back(tile);
    tile->setWorldPosition({at.x, game->generateBGValue, at.z});
    tile->setActive(true);
    game->generateBGValue += game->addingBGValue;
}

PLAYHOUSE_REGISTER_COMPONENT(GenerateBG)

}  // namespace playhouse
