// Characters blink in every place: their eyes close now and then for a tenth or two and stay
// open for seconds in between, each character at its own moments; one lying in bed keeps its
// eyes shut and blinks again once it is up; a blink started again never runs twice.

#include <set>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/render/MeshSprite.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/shell/BlinkEffectMesh.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Whether the closed eyes of a character are drawn now: its sleeping eyelids or its blink.
bool eyesShut(const engine::SceneObject& who) {
    for (const char* path : {"SpriteMeshes/Eyelids", "SpriteMeshes/Blink"}) {
        const engine::SceneObject* lids = who.find(path);
        if (!lids || !lids->activeInHierarchy()) continue;
        const auto* mesh = lids->getComponent<engine::MeshSprite>();
        if (mesh && mesh->color.a > 0) return true;
    }
    return false;
}

// What one character's eyes did, frame by frame.
struct EyeRecord {
    std::string who;
    std::vector<bool> shut;

    // The spells (runs of frames) of open or shut eyes, without the first and the last, which the
    // recording cuts.
    std::vector<int> spells(bool shutSpells) const {
        std::vector<int> all;
        std::vector<bool> kinds;
        for (size_t i = 0; i < shut.size(); ++i) {
            if (i == 0 || shut[i] != shut[i - 1]) {
                all.push_back(0);
                kinds.push_back(shut[i]);
            }
            ++all.back();
        }
        std::vector<int> out;
        for (size_t k = 1; k + 1 < all.size(); ++k)
            if (kinds[k] == shutSpells) out.push_back(all[k]);
        return out;
    }
    // The frames at which the eyes closed.
    std::vector<int> closings() const {
        std::vector<int> out;
        for (size_t i = 1; i < shut.size(); ++i)
            if (shut[i] && !shut[i - 1]) out.push_back(static_cast<int>(i));
        return out;
    }
};

// A natural blink at 60 frames a second: shut 0.1 to 0.2 s, open 2 to 5 s (a frame either way
// for the frame a wait ends in).
constexpr int kShortestShut = 5, kLongestShut = 13;
constexpr int kShortestOpen = 119, kLongestOpen = 301;

void expectNaturalBlinks(const EyeRecord& r, int atLeast) {
    SCOPED_TRACE(r.who);
    std::vector<int> shut = r.spells(true), open = r.spells(false);
    EXPECT_GE(static_cast<int>(shut.size()), atLeast) << "the eyes close now and then";
    EXPECT_FALSE(open.empty()) << "and open again";
    for (int frames : shut) {
        EXPECT_GE(frames, kShortestShut);
        EXPECT_LE(frames, kLongestShut) << "a blink, not a nap";
    }
    for (int frames : open) {
        EXPECT_GE(frames, kShortestOpen) << "no flicker";
        EXPECT_LE(frames, kLongestOpen);
    }
}

class CharacterBlink : public PlaySceneFixture {
protected:
    // Records every active character's eyes for `frames` frames.
    std::vector<EyeRecord> watchEyes(int frames) {
        std::vector<engine::SceneObject*> people;
        std::vector<EyeRecord> records;
        for (CharacterManager* c : engine().findComponents<CharacterManager>()) {
            people.push_back(&c->sceneObject());
            records.push_back({c->sceneObject().path(), {}});
        }
        for (int f = 0; f < frames; ++f) {
            step();
            for (size_t i = 0; i < people.size(); ++i) records[i].shut.push_back(eyesShut(*people[i]));
        }
        return records;
    }
};

TEST_F(CharacterBlink, EveryCharacterOfEveryPlaceBlinksBrieflyAtItsOwnMoments) {
    const char* places[] = {"Kitchen Interior", "Bedroom Interior", "Market", "Playground", "Lion Cave", "Dragon Cave"};
    for (const char* place : places) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(loadScene(place));
        step();
        // The bar's characters are out of sight (inactive) until the bar slides up.
        if (CharacterBarController* bar = engine().findComponent<CharacterBarController>(true)) {
            bar->OpenPanel();
            stepSeconds(3);
            ASSERT_TRUE(bar->sceneObject().activeInHierarchy());
        }
        std::vector<EyeRecord> records = watchEyes(20 * 60);
        ASSERT_GE(records.size(), 2u) << "people in every place";
        EXPECT_EQ(records.size(), engine().findComponents<CharacterManager>(true).size())
            << "the characters of the bar too";
        std::set<std::vector<int>> moments;
        for (const EyeRecord& r : records) {
            expectNaturalBlinks(r, 3);
            moments.insert(r.closings());
        }
        EXPECT_EQ(moments.size(), records.size()) << "no two characters blink in step";
        EXPECT_TRUE(loggedProblems().empty()) << logText();
    }
}

class BedroomBlink : public CharacterBlink {
protected:
    void SetUp() override {
        CharacterBlink::SetUp();
        ASSERT_TRUE(loadScene("Bedroom Interior"));
        step();
    }
    void lookAt(float x) {
        object("Main Camera").setWorldPosition({x, 0, -10});
        step();
    }
    std::string state(const std::string& name) { return object(name).getComponent<engine::AnimationController>()->currentState(); }
};

TEST_F(BedroomBlink, ALyingCharacterKeepsItsEyesShutAndBlinksAgainOnceItIsUp) {
    // Papa goes to bed, Mia sits on the sofa: both hold their pose loop after loop, and Papa's
    // eyes stay shut.
    struct Rest {
        const char* who;
        const char* area;
        const char* state;
    };
    for (Rest r : {Rest{"Mia", "Sofa", "Sit"}, Rest{"Papa", "Bed", "Lie"}}) {
        engine::SceneObject& area = object(r.area);
        lookAt(area.worldPosition().x);
        Vec3 from = object(r.who).worldPosition();
        Vec2 seat = area.child(0)->worldPosition().xy() + Vec2{0.2f, 0.3f};
        dragWorld(from.xy() + Vec2{0, 1.2f}, seat + Vec2{0, 1.2f}, 8);
        ASSERT_EQ(state(r.who), r.state);
    }
    stepSeconds(0.3f);
    engine::SceneObject& papaHips = *object("Papa").find("Bones/Hips");
    engine::SceneObject& miaHips = *object("Mia").find("Bones/Hips");
    for (int f = 0; f < 12 * 60; ++f) {
        step();
        ASSERT_TRUE(eyesShut(object("Papa"))) << "asleep, frame " << f;
        ASSERT_NEAR(papaHips.localEulerAngles().z, 90, 0.5f) << "lying, frame " << f;
        ASSERT_NEAR(miaHips.localPosition().y, 0.12f, 1e-3) << "sitting, frame " << f;
    }

    // Up again: standing on the floor, blinking as before, with one blink loop.
    lookAt(9);
    Vec3 papa = object("Papa").worldPosition();
    dragWorld(papa.xy() + Vec2{0, 0.45f}, {6.5f, -3.4f}, 8);
    ASSERT_EQ(state("Papa"), "Idle");
    EyeRecord r{"Papa", {}};
    for (int f = 0; f < 20 * 60; ++f) {
        step();
        r.shut.push_back(eyesShut(object("Papa")));
    }
    expectNaturalBlinks(r, 3);
    EXPECT_TRUE(loggedProblems().empty()) << logText();
}

// A mesh sprite that blinks with fixed waits: hidden 30 frames, shown 15.
const char* kRegularBlink = R"({"name": "Lids", "components": [
    {"class": "MeshSprite", "sprite": "art/characters/mia_eyelids.svg"},
    {"class": "BlinkEffectMesh", "hiddenSecondsMin": 0.5, "hiddenSecondsMax": 0.5,
     "shownSecondsMin": 0.25, "shownSecondsMax": 0.25}]})";

TEST_F(CharacterBlink, EnablingABlinkAgainRestartsItsOneLoop) {
    struct Case {
        const char* how;
        void (*enableAgain)(engine::SceneObject&);
    };
    const Case cases[] = {
        {"the component", [](engine::SceneObject& o) {
             auto* blink = o.getComponent<BlinkEffectMesh>();
             blink->setEnabled(false);
             blink->setEnabled(true);
         }},
        {"its object", [](engine::SceneObject& o) {
             o.setActive(false);
             o.setActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        loadPlayScene(kRegularBlink);
        engine::SceneObject& lids = object("Lids");
        auto* mesh = lids.getComponent<engine::MeshSprite>();
        // Twice, at moments that are not on the loop's beat, once while shown.
        step(37);
        ASSERT_EQ(mesh->color.a, 1);
        c.enableAgain(lids);
        EXPECT_EQ(mesh->color.a, 0) << "starts again from the hidden state";
        step(11);
        c.enableAgain(lids);
        EXPECT_TRUE(lids.getComponent<BlinkEffectMesh>()->isBlinking());

        // One loop: hidden 30 frames, shown 15, and again, from the last enabling on.
        std::vector<float> alpha;
        for (int f = 0; f < 180; ++f) {
            alpha.push_back(mesh->color.a);
            step();
        }
        for (int f = 0; f < 180; ++f) {
            const float expected = f % 45 < 30 ? 0.0f : 1.0f;
            ASSERT_EQ(alpha[f], expected) << "frame " << f << " after enabling again";
        }
    }
}

}  // namespace
}  // namespace playhouse::testing
