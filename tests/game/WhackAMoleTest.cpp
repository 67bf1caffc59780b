// Playing the real whack-a-mole scene: tapping animals and bombs as they pop up, with the
// engine's random source at its fixed seed, so every run pops the same holes.

#include <algorithm>
#include <map>
#include <set>

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/whackamole/HoleData.h"
#include "game/minigames/whackamole/WackMole.h"
#include "game/shell/SettingPanel.h"
#include "tests/game/RewardSeen.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::SceneObject;

// Every test here begins one frame into a freshly loaded scene. The helpers find items through the
// game's holes, tap them through the input layer, and read the outcome from the audio log and the
// game's own lists.
class WhackAMole : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The screen is turned before the load, because loading this scene directly skips the
        // loading screen that would otherwise turn it. A failed assertion in SetUp keeps the test
        // body from running, so the tests can use game without checking it.
        engine().screen().setOrientation(engine::ScreenOrientation::Portrait);
        ASSERT_TRUE(loadScene("Wack A Mole"));
        step();
        game = WackMole::onMainCamera();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->holes.size(), 9u);
    }

    static bool tappable(const SceneObject& item) {
        // Being visible is not enough: a struck animal stays on show with its hurt face but no
        // longer counts as tappable, which the tests rely on to tell a hit from a miss.
        auto* c = item.getComponent<engine::Collider2D>();
        return item.activeInHierarchy() && c && c->enabled();
    }
    // Steps until an item with that name is up and can be tapped; nullptr after `seconds`.
    SceneObject* waitForItem(const std::string& name, float seconds = 60) {
        // The look comes before the step, so an item already up is returned without time passing.
        // The default of 60 seconds allows 3600 frames. When several are up, the first in hole
        // order wins, so repeated calls may return the same item.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            for (auto& hole : game->holes)
                if (SceneObject* item = hole->find(name); item && tappable(*item)) return item;
            step();
        }
        return nullptr;
    }
    void tapItem(const SceneObject& item) {
        engine::Vec3 p = item.worldPosition();
        // The tap lands 0.9 units above the item's own position, on its body rather than at its
        // foot.
        tap(screenOf({p.x, p.y + 0.9f, 0}));
    }
    static const std::string& spriteOf(const SceneObject* o) {
        // A static string outlives the call, so the returned reference stays valid when the
        // object, its renderer or its sprite is missing.
        static const std::string none;
        auto* r = o ? o->getComponent<engine::SpriteRenderer>() : nullptr;
        return r && r->sprite ? r->sprite->path : none;
    }
    int lives() const { return static_cast<int>(game->lifes.size()); }
    static int plays(const char* clip) { return engine::AudioLog::countPlays(clip); }
    // A hit may play one of several clips, so the tests compare the sum of all three and expect it
    // to grow by exactly one.
    static int applause() {
        return plays("audio/applause_1.wav") + plays("audio/applause_2.wav") + plays("audio/cheer.wav");
    }

    WackMole* game = nullptr;
};

TEST_F(WhackAMole, ATapAnywhereOnWhatAChildSeesOfAPoppedAnimalStrikesItAndCountsIt) {
    // Points from the middle of the animal's hole: the animal stands in it, its foot hidden
    // behind the hole's front lip, the rest of it above.
    struct Case {
        const char* where;
        engine::Vec2 fromHole;
    };
    const Case cases[] = {{"its lower half, just above the lip", {0, 0.05f}},
                          {"the lip in front of it", {0.3f, -0.25f}},
                          {"its side", {-0.75f, 0.6f}},
                          {"the top of its head", {0.2f, 1.25f}}};
    // A running total over the cases: each one strikes another popped animal in the same scene, so
    // the counter must read 1, 2, 3 and 4 in turn.
    int struck = 0;
    expectCounter(engine(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        SceneObject* animal = waitForItem("Animal");
        ASSERT_NE(animal, nullptr);
        engine::Vec3 hole = animal->parent()->worldPosition();
        // The audio log is not cleared between cases, so the applause is compared with its count
        // just before the tap.
        int before = applause();
        tap(screenOf({hole.x + c.fromHole.x, hole.y + c.fromHole.y, 0}));
        step(20);
        EXPECT_EQ(applause(), before + 1);
        EXPECT_FALSE(tappable(*animal)) << "struck";
        expectCounter(engine(), ++struck);
        std::vector<engine::Vec3> bursts = rewardBursts(engine());
        // This has to stop the test when it fails, since back() on an empty vector is undefined.
        ASSERT_FALSE(bursts.empty());
        EXPECT_NEAR(bursts.back().x, hole.x, 0.1f) << "the stars burst on the animal";
    }
}

TEST_F(WhackAMole, AHitAnimalShowsItsHurtFaceWithApplauseAndCannotBeHitAgain) {
    SceneObject* animal = waitForItem("Animal");
    ASSERT_NE(animal, nullptr);
    HoleData& hole = *animal->parent()->getComponent<HoleData>();
    // Both logs are emptied just before the tap, so that the exact counts and log lines below come
    // from this strike alone.
    engine::AudioLog::clear();
    engine::Log::clearCaptured();
    tapItem(*animal);
    SceneObject& hammer = *engine().find("hammer");
    // The hammer is checked before the 20 steps, while it is still over the animal; by the end of
    // the swing it is back at its rest.
    EXPECT_NEAR(hammer.worldPosition().x, animal->worldPosition().x + 1.5f, 1e-4);
    EXPECT_EQ(hammer.getComponent<engine::AnimationController>()->currentState(), "HammerHit") << "the hammer swings";
    step(20);
    EXPECT_EQ(spriteOf(animal), hole.damagedAnimal[0]->path);
    EXPECT_EQ(spriteOf(animal->child(0)), "art/whackamole/eyes_hurt.svg");
    EXPECT_EQ(spriteOf(animal->child(1)), "art/whackamole/mouth_hurt.svg");
    EXPECT_EQ(applause(), 1);
    EXPECT_TRUE(logHasRun({"Animal", "Played"})) << "the hammer names what it struck: " << logText();
    EXPECT_FALSE(tappable(*animal));
    EXPECT_EQ(lives(), 3);

    // The animal is still up with its hurt face, so this second tap falls on the same spot and
    // must leave the applause at 1.
    tapItem(*animal);
    step(20);
    EXPECT_EQ(applause(), 1) << "a hurt animal is not struck twice";
    step(20);
    EXPECT_NEAR(hammer.worldPosition().x, engine().find("Hammer Rest")->worldPosition().x + 1.5f, 1e-4)
        << "the end of the swing puts the hammer back";

    // It sinks in its own time and, when its hole pops it again, it looks happy again.
    int hid = hole.id;
    // A vertical scale of 1 is fully up and 0 is fully down. The 600 frames only bound the wait at
    // ten seconds, and the assertion after the loop tells a timeout from a real sinking.
    for (int frame = 0; frame < 600 && animal->localScale().y >= 1; ++frame) step();
    ASSERT_LT(animal->localScale().y, 1) << "it sinks";
    for (int part : {0, 1})
        EXPECT_FLOAT_EQ(animal->child(part)->getComponent<engine::SpriteRenderer>()->color.a, 0)
            << "its face fades out as it sinks";
    for (int frame = 0; frame < 600 && animal->localScale().y > 0; ++frame) step();
    EXPECT_EQ(animal->localScale().y, 0);
    // Holes pop at random, so another animal may come first. Stepping 300 frames outlasts its
    // longest stay of 4 seconds and its 0.7 seconds of sinking, so the next wait does not find
    // that same pop again. If 40 rounds pass without the right animal, the assertion below reports
    // it.
    for (int round = 0; round < 40; ++round) {
        SceneObject* next = waitForItem("Animal", 30);
        ASSERT_NE(next, nullptr);
        if (next == animal) break;
        step(60 * 5);
    }
    ASSERT_TRUE(tappable(*animal)) << "hole " << hid << " popped its animal again";
    EXPECT_EQ(spriteOf(animal), hole.originalAnimal[0]->path);
    EXPECT_EQ(spriteOf(animal->child(0)), "art/whackamole/eyes.svg");
    EXPECT_EQ(spriteOf(animal->child(1)), "art/whackamole/mouth.svg");
}

TEST_F(WhackAMole, AHitBombExplodesAndCostsExactlyOneLife) {
    SceneObject* bomb = waitForItem("bomb");
    ASSERT_NE(bomb, nullptr);
    int id = bomb->parent()->getComponent<HoleData>()->id;
    engine::Vec3 at = bomb->worldPosition();
    engine::AudioLog::clear();
    engine::Log::clearCaptured();
    tapItem(*bomb);
    step(20);
    EXPECT_EQ(logLinesEqualTo("bomb"), 1) << "the hammer names what it struck: " << logText();
    EXPECT_EQ(lives(), 2);
    EXPECT_FALSE(engine().find("Health Bar/Life 3"));
    EXPECT_FALSE(bomb->activeSelf()) << "the bomb is gone at once";
    EXPECT_EQ(plays("audio/missed.wav"), 1);
    EXPECT_EQ(plays("audio/boom.wav"), 1);
    EXPECT_EQ(engine::Platform::vibrationCount(), 0) << "this game does not vibrate";
    auto explosions = engine().findComponents<engine::ParticleSystem>();
    bool near = false;
    // Particle systems may exist without showing anything, so only one with live particles counts,
    // and one at the right height is enough.
    for (auto* p : explosions)
        near |= p->particleCount() > 0 && std::abs(p->sceneObject().worldPosition().y - (at.y + 1)) < 1e-4f;
    EXPECT_TRUE(near) << "sparks one unit above the bomb";
    EXPECT_NE(std::find(game->alreadyInScene.begin(), game->alreadyInScene.end(), id), game->alreadyInScene.end())
        << "its hole stays taken until it would have sunk";
    // Five seconds cover the rest of the bomb's stay, so a life taken late, when its time runs
    // out, would show up here.
    step(60 * 5);
    EXPECT_EQ(lives(), 2);
}

TEST_F(WhackAMole, AnimalsAndBombsLeftAloneComeAndGoAndCostNothing) {
    std::set<int> popped;
    // When something pops (a hole's id joins the list) and, per item, how long it stays up to be hit.
    std::vector<int> pops, upFrames;
    std::map<const SceneObject*, int> upSince;
    std::vector<int> before;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        step();
        // An id in this frame's list but not in the previous one is a new pop. The list before the
        // first frame counts as empty, so a hole already taken then is counted too.
        for (int id : game->alreadyInScene)
            if (std::find(before.begin(), before.end(), id) == before.end()) pops.push_back(frame);
        before = game->alreadyInScene;
        for (auto& hole : game->holes)
            for (const char* name : {"Animal", "bomb"}) {
                SceneObject* item = hole->find(name);
                if (!item) continue;
                auto since = upSince.find(item);
                if (tappable(*item) && since == upSince.end()) upSince[item] = frame;
                if (!tappable(*item) && since != upSince.end()) {
                    // A stay is recorded when it ends, so items still up when the minute is over
                    // add no shortened time to the minimum below.
                    upFrames.push_back(frame - since->second);
                    upSince.erase(since);
                }
            }
        // A set drops duplicates: if hole 4 were listed twice, the list would hold one entry more
        // than the set.
        std::set<int> up(game->alreadyInScene.begin(), game->alreadyInScene.end());
        ASSERT_EQ(up.size(), game->alreadyInScene.size()) << "a hole holds one item at a time";
        for (auto& hole : game->holes) {
            int shown = 0;
            for (const char* name : {"Animal", "bomb"}) {
                SceneObject* item = hole->find(name);
                // Any height above 0 counts, so an item still rising or sinking occupies its hole
                // as well.
                if (item && item->activeInHierarchy() && item->localScale().y > 0) ++shown;
            }
            ASSERT_LE(shown, 1);
        }
        popped.insert(up.begin(), up.end());
    }
    EXPECT_EQ(lives(), 3);
    EXPECT_GE(popped.size(), 6u) << "a minute of play reaches most holes";
    // A new try every 1 to 3 seconds (a try at a hole that is up pops nothing).
    ASSERT_GE(pops.size(), 15u);
    std::vector<int> gaps;
    for (size_t i = 1; i < pops.size(); ++i) gaps.push_back(pops[i] - pops[i - 1]);
    // One second is 60 frames, and 59 leaves one frame of slack. No upper limit is put on the
    // gaps, since tries at taken holes can stretch them beyond 3 seconds.
    EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 59) << "frames between two pops: at least a second";
    EXPECT_LT(*std::min_element(gaps.begin(), gaps.end()), 75) << "and sometimes little more";
    // Up for 1 to 4 seconds.
    ASSERT_GE(upFrames.size(), 15u);
    EXPECT_GE(*std::min_element(upFrames.begin(), upFrames.end()), 59);
    EXPECT_LT(*std::min_element(upFrames.begin(), upFrames.end()), 90);
    // Four seconds are 240 frames, with one frame of slack. The next check wants at least one stay
    // above 210 frames, or 3.5 seconds, so that the range is really used.
    EXPECT_LE(*std::max_element(upFrames.begin(), upFrames.end()), 241);
    EXPECT_GT(*std::max_element(upFrames.begin(), upFrames.end()), 210);
    auto& music = SettingPanel::Instance()->bgSounds;
    for (size_t i = 0; i < music.size(); ++i)
        EXPECT_EQ(music[i]->isPlaying(), i == WackMole::kMusicIndex) << "only the whack-a-mole music plays, not " << i;
    EXPECT_TRUE(game->gamePlay);
}

// A child sees each animal or bomb rise out of its hole in a fifth of a second and, left alone,
// sink back in seven tenths.
TEST_F(WhackAMole, AnItemRisesInAFifthOfASecondAndSinksInSevenTenths) {
    SceneObject* item = nullptr;
    for (int frame = 0; frame < 60 * 10 && !item; ++frame) {
        step();
        for (auto& hole : game->holes)
            for (const char* name : {"Animal", "bomb"}) {
                SceneObject* i = hole->find(name);
                // A height strictly between 0 and 1 also fits a sinking item, but the search
                // starts with the scene and stops at the first frame with a match, so what it
                // finds is on its way up.
                if (i && i->activeInHierarchy() && i->localScale().y > 0 && i->localScale().y < 1) item = i;
            }
    }
    ASSERT_NE(item, nullptr) << "something began to rise";
    int rising = 1;  // the frame it was seen rising
    for (; item->localScale().y < 1 && rising < 120; ++rising) step();
    // At 60 frames a second, 0.2 seconds are 12 frames; the tolerance of 1 covers the frame in
    // which the rise was first noticed.
    EXPECT_NEAR(rising, 12, 1) << "frames to rise (0.2 s)";
    for (int frame = 0; frame < 60 * 5 && item->localScale().y >= 1; ++frame) step();
    ASSERT_LT(item->localScale().y, 1) << "it began to sink";
    int sinking = 1;
    for (; item->localScale().y > 0 && sinking < 240; ++sinking) step();
    // Likewise 0.7 seconds are 42 frames, counted from the first frame below full height.
    EXPECT_NEAR(sinking, 42, 1) << "frames to sink (0.7 s)";
}

TEST_F(WhackAMole, TheThirdBombHidesTheHammerAndThePopupComesAMomentLater) {
    for (int bombs = 0; bombs < 3; ++bombs) {
        SceneObject* bomb = waitForItem("bomb");
        ASSERT_NE(bomb, nullptr);
        tapItem(*bomb);
        // Stepping stops in the very frame the life goes: at 2 lives after the first bomb, 1 after
        // the second and 0 after the third. The popup's delay below is counted from that frame, so
        // a fixed number of steps would spoil it.
        for (int frame = 0; frame < 30 && lives() > 2 - bombs; ++frame) step();
    }
    // The frame of the third strike.
    EXPECT_EQ(lives(), 0);
    EXPECT_FALSE(game->gamePlay);
    EXPECT_FALSE(engine().find("hammer"));
    EXPECT_FALSE(engine().find("Health Bar"));
    // 0.4 seconds are 24 frames: after 23 the popup must still be missing, and one more step
    // brings it.
    step(23);
    EXPECT_FALSE(engine().find("Canvas/Lost Game"));
    step();
    EXPECT_TRUE(engine().find("Canvas/Lost Game")) << "0.4 s after the last life";
    size_t up = game->alreadyInScene.size();
    // Six seconds outlast the longest stay plus the sinking, so an id left in the list would mean
    // that a new item had popped.
    step(60 * 6);
    EXPECT_EQ(game->alreadyInScene.size(), 0u) << "what was up sank, nothing new popped (" << up << " were up)";
}

}  // namespace
}  // namespace playhouse::testing
