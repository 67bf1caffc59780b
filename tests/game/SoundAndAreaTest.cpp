// The sound service, the music keepers, and what placement areas decide.

#include "engine/audio/AudioSystem.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BgSoundController.h"
#include "game/core/MainScene.h"
#include "game/core/SoundManager.h"
#include "game/interaction/PlacingObjectData.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

class Sounds : public PlaySceneFixture {
protected:
    // Loads a clip from the engine's shared content, the one field of the load context that is set
    // here.
    AudioClipRef clip(const std::string& path) {
        engine::LoadContext ctx;
        ctx.content = engine().sharedContent();
        return engine::AudioClip::loadAsset(path, ctx);
    }
};

TEST_F(Sounds, TwoEffectsInOneFrameAreBothHeardAndLoopsReplaceEachOther) {
    loadPlayScene();
    SoundManager& sound = *SoundManager::instance;
    // Counted after the scene has loaded, because the scene may have voices of its own; the check
    // below looks at the difference of two, not at a total.
    const size_t voices = engine().system<engine::AudioSystem>().voiceCount();
    sound.PlayEffect(clip("audio/tap.wav"));
    sound.PlayEffect(clip("audio/place.wav"));
    step();
    EXPECT_EQ(plays("audio/tap.wav"), 1);
    EXPECT_EQ(plays("audio/place.wav"), 1);
    EXPECT_TRUE(sound.effectSource->isPlaying());
    EXPECT_EQ(engine().system<engine::AudioSystem>().voiceCount(), voices + 2) << "the second does not cut the first";

    sound.PlayLoop(clip("audio/clink.wav"));
    // Starts with no StopLoop() in between: the loop source holds one clip, so the second call has
    // to take the place of the first, unlike the effects above, which overlap.
    sound.PlayLoop(clip("audio/eat.wav"));
    EXPECT_EQ(sound.loopSource->clip()->path, "audio/eat.wav");
    EXPECT_TRUE(sound.loopSource->isPlaying());
    sound.StopLoop();
    EXPECT_FALSE(sound.loopSource->isPlaying());
    EXPECT_EQ(sound.loopSource->clip(), nullptr);
    sound.StopLoop();  // nothing plays: nothing happens
    EXPECT_FALSE(sound.loopSource->isPlaying());
}

// MainScene names its music object through bgMusicInstance. The test loads this text twice, so the
// second load brings in a new BGSound while the one from the first load is still alive.
const char* kMusicScene = R"({"scene": "Music", "objects": [
  {"name": "Scene", "components": [{"class": "MainScene", "bgMusicInstance": "BGSound"}]},
  {"name": "BGSound", "components": [{"class": "AudioSource", "clip": "audio/kitchen_music.ogg", "loop": true}]}]})";

// Counts over every object the engine lists, so a survivor from an earlier scene is included; each
// comparison adds 0 or 1.
int objectsNamed(engine::Engine& e, const std::string& name) {
    int n = 0;
    for (engine::SceneObject* o : e.allObjects()) n += o->name() == name;
    return n;
}

TEST_F(Sounds, ASceneWithItsOwnMusicReplacesTheSurvivingMusic) {
    ASSERT_TRUE(loadSceneText(kMusicScene));
    step();
    // Held as a Ref because it is asked about after its object is gone: it then tests false, where
    // a plain pointer would dangle.
    engine::Ref<engine::SceneObject> first = MainScene::BgMusic;
    ASSERT_TRUE(first);
    EXPECT_TRUE(engine().survivesSceneLoad(*first));
    ASSERT_TRUE(loadSceneText(kMusicScene));
    step();
    EXPECT_FALSE(first) << "the old music object is gone";
    // The survivor and the newly loaded object would make 2; a count of 1, with the old reference
    // empty, shows that the new one took over.
    EXPECT_EQ(objectsNamed(engine(), "BGSound"), 1);
    EXPECT_TRUE(MainScene::BgMusic->getComponent<engine::AudioSource>()->isPlaying());
}

// The opposite rule to MainScene's music: here the object from the first load wins and the one
// from the second load goes. The same instance pointer shows who stayed, and the count of 1 shows
// that the copy did not linger beside it.
TEST_F(Sounds, TheFirstMusicKeeperStaysAndLaterCopiesLeave) {
    const char* scene = R"({"scene": "Keep", "objects": [
      {"name": "Keeper", "components": [{"class": "BgSoundController"},
        {"class": "AudioSource", "clip": "audio/kitchen_music.ogg", "loop": true}]}]})";
    ASSERT_TRUE(loadSceneText(scene));
    step();
    BgSoundController* keeper = BgSoundController::Instance();
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(loadSceneText(scene));
    step();
    EXPECT_EQ(BgSoundController::Instance(), keeper);
    EXPECT_EQ(objectsNamed(engine(), "Keeper"), 1);
    EXPECT_TRUE(keeper->sceneObject().getComponent<engine::AudioSource>()->isPlaying());
}

class Areas : public PlaySceneFixture {};

TEST_F(Areas, TheOrderToPlaceFollowsTheReferenceTheMeshOneFirstOrTheManualValue) {
    // Drawer (order 20) and Body (order 7) are the references. The three areas differ in which of
    // them they name, and Manual names Drawer as well, to show that manual mode ignores it.
    loadPlayScene(
        R"({"name": "Drawer", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/shelf.svg", "sortingOrder": 20}]},
      {"name": "Body", "components": [{"class": "MeshSprite", "sprite": "art/kitchen/shelf.svg", "sortingOrder": 7}]},
      {"name": "Both", "components": [{"class": "BoxCollider2D"}, {"class": "PlacingObjectData",
         "objectForReference_SP": "Drawer", "objectForReference_SMI": "Body"}]},
      {"name": "Sprite only", "components": [{"class": "BoxCollider2D"}, {"class": "PlacingObjectData",
         "objectForReference_SP": "Drawer"}]},
      {"name": "Manual", "components": [{"class": "BoxCollider2D"}, {"class": "PlacingObjectData", "isManualMode": true,
         "sortingOrderOfPlacingObject": 50, "sortingLayerNameOfPlacingObject": "Character_Layer", "objectForReference_SP": "Drawer"}]})");
    auto area = [this](const char* n) { return object(n).getComponent<PlacingObjectData>(); };
    // An automatic area places one above its reference. Both gives 7 + 1 = 8 from the mesh sprite
    // rather than 21 from the drawer, Sprite only gives 20 + 1 = 21, and Manual returns its 50
    // with nothing added.
    EXPECT_EQ(area("Both")->getSortingOrderToPlace(), 8);
    EXPECT_EQ(area("Sprite only")->getSortingOrderToPlace(), 21);
    EXPECT_EQ(area("Manual")->getSortingOrderToPlace(), 50);
    EXPECT_EQ(area("Manual")->getSortingLayerNameToPlace(), "Character_Layer");
    // Changes the reference after the areas have started: 30 + 1 = 31 can come out only if the
    // order is not cached.
    object("Drawer").getComponent<engine::SpriteRenderer>()->sortingOrder = 30;  // the drawer opens
    EXPECT_EQ(area("Sprite only")->getSortingOrderToPlace(), 31) << "read at every call";
    EXPECT_TRUE(object("Both").getComponent<engine::Collider2D>()->isTrigger()) << "areas are triggers";
}

TEST_F(Areas, AutoPointsAreTheChildrenRebuiltEachTimeTheAreaIsEnabled) {
    loadPlayScene(areaJson("Tray", {0, 0}, {3, 1}, {{-1, 0}, {0, 0}, {1, 0}}));
    PlacingObjectData& tray = *object("Tray").getComponent<PlacingObjectData>();
    ASSERT_EQ(tray.arrayOfPoints.size(), 3u);
    EXPECT_EQ(tray.arrayOfPoints[0]->name(), "Point 1");
    EXPECT_EQ(tray.arrayOfPoints[2]->name(), "Point 3");
    // A new child alone does not reach arrayOfPoints, which still holds 3 entries; turning the
    // component off and on collects the children again and finds 4. Code that adds points at run
    // time has to do the same.
    engine().createObject("Point 4", &object("Tray"));
    EXPECT_EQ(tray.arrayOfPoints.size(), 3u);
    tray.setEnabled(false);
    tray.setEnabled(true);
    EXPECT_EQ(tray.arrayOfPoints.size(), 4u);
}

TEST_F(Areas, ThePlacedEventReachesItsListenersInOrder) {
    loadPlayScene(areaJson("Tray", {0, 0}, {3, 1}, {{0, 0}}));
    PlacingObjectData& tray = *object("Tray").getComponent<PlacingObjectData>();
    std::vector<std::string> heard;
    // Both listeners append to the same vector, and the letters a and b record who ran first. They
    // capture it by reference, so the event may be raised only while the vector exists.
    tray.OnObjectPlaced.add([&](engine::SceneObject* p) { heard.push_back("a " + p->name()); });
    tray.OnObjectPlaced.add([&](engine::SceneObject* p) { heard.push_back("b " + p->name()); });
    tray.PlayObjectPlacedEvent(&object("Tray/Point 1"));
    EXPECT_EQ(heard, (std::vector<std::string>{"a Point 1", "b Point 1"}));
}

}  // namespace
}  // namespace playhouse::testing
