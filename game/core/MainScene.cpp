/*
 * Swaps the music object kept across scene loads: creation destroys the one recorded in the static
 * reference, then start records this scene's own and marks it to survive the next load.
 */
#include "game/core/MainScene.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"

namespace playhouse {

engine::Ref<engine::SceneObject> MainScene::BgMusic;
namespace {
const bool resetRegistered = engine::StaticReset::add([] { MainScene::BgMusic.reset(); });
}

void MainScene::reflect(engine::ClassBuilder<MainScene>& c) { c.field("bgMusicInstance", &MainScene::bgMusicInstance); }

void MainScene::onCreated() {
    if (engine::SceneObject* old = BgMusic.get()) engine().destroyNow(*old);
}

void MainScene::onStart() {
    BgMusic = bgMusicInstance;
    if (engine::SceneObject* music = bgMusicInstance.get()) engine().markSurvivesSceneLoad(*music);
}

PLAYHOUSE_REGISTER_COMPONENT(MainScene)

}  // namespace playhouse
