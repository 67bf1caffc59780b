// Everything a child taps answers: in every free-play place, at its first view and with the view
// panned to each end, each thing, piece of furniture and person that answers taps is tapped
// where a child sees it (a point of it that no other picture covers), and it answers with a sound
// and a small motion of its own that ends where it began; a press that moves still drags. On the
// three screens of the jungle map the sun and the palm trees answer, and every place of the map
// still leads where it led, wherever on it the finger lands.

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PressReports.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/CameraController.h"
#include "game/core/ItemMover.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/TapReaction.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class TapAnswers : public RealSceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // A point of the object's collider, inside the view, where a press lands on that collider
    // (nothing drawn over it there); false when there is none.
    bool visiblePointOf(engine::SceneObject& o, Vec2& screen) {
        auto* collider = o.getComponent<engine::Collider2D>();
        engine::Camera* camera = engine::Camera::main();
        if (!collider || !collider->isInWorld() || !camera) return false;
        const engine::Bounds b = collider->bounds();
        const float viewLeft = camera->sceneObject().worldPosition().x - camera->halfWidth();
        const float viewRight = camera->sceneObject().worldPosition().x + camera->halfWidth();
        auto& presses = engine().system<engine::PressReports>();
        // The middle first, then outwards, as a child aims at the middle of what she sees.
        for (float r : {0.0f, 0.2f, 0.35f}) {
            for (Vec2 d : {Vec2{0, 0}, Vec2{-r, 0}, Vec2{r, 0}, Vec2{0, -r}, Vec2{0, r}, Vec2{-r, -r}, Vec2{r, r}}) {
                Vec2 world{b.center.x + d.x * b.size.x, b.center.y + d.y * b.size.y};
                if (world.x < viewLeft + 0.3f || world.x > viewRight - 0.3f) continue;
                if (!collider->overlapPoint(world)) continue;
                Vec2 s = at(world.x, world.y);
                if (underButtons(s)) continue;
                if (presses.colliderUnder(s) != collider) continue;
                if (anotherThingWouldBeCarried(o, world)) continue;
                screen = s;
                return true;
            }
        }
        return false;
    }

    // True when a press at the screen point may land on a button rather than in the place.
    virtual bool underButtons(Vec2 screen) {
        return screen.y < 150 || screen.y > 1024 - 150;  // the corners' buttons lie there
    }

    // True when the drag controller would take up another thing than `o` at that point.
    bool anotherThingWouldBeCarried(engine::SceneObject& o, Vec2 world) {
        for (engine::Collider2D* c : engine::Physics2D::current().overlapCircleAll(world, 0.1f)) {
            auto* thing = c->sceneObject().getComponent<Interactable>();
            if (thing && thing->isAllowToDrag && &c->sceneObject() != &o) return true;
        }
        return false;
    }

    // Taps every answering object in view; returns the names of those that did not answer.
    std::vector<std::string> tapEverythingInView(int& tapped) {
        std::vector<std::string> silent;
        std::vector<engine::Ref<TapReaction>> answers;
        for (TapReaction* r : engine().findComponents<TapReaction>()) answers.emplace_back(r);
        for (auto& ref : answers) {
            TapReaction* answer = ref.get();
            if (!answer || !answer->isActiveAndEnabled()) continue;
            Vec2 screen;
            if (!visiblePointOf(answer->sceneObject(), screen)) continue;
            const std::string name = answer->sceneObject().path();
            const engine::AudioClip* before = answer->lastSound();
            const Vec3 position = answer->sceneObject().worldPosition();
            tap(screen);
            bool moved = false;
            for (int frame = 0; frame < 6 && !moved; ++frame) {  // a tenth of a second
                step();
                moved = answer->isWiggling();
            }
            ++tapped;
            if (!moved || answer->lastSound() == nullptr || answer->lastSound() == before) silent.push_back(name);
            stepSeconds(1);  // every answer and every drop is over
            const Vec3 after = answer->sceneObject().worldPosition();
            // A tap lets go where the thing or the person was: the drop keeps them there.
            if (std::abs(after.x - position.x) > 0.3f || std::abs(after.y - position.y) > 0.3f)
                ADD_FAILURE() << name << " moved away on a tap, from " << position.x << ", " << position.y << " to "
                              << after.x << ", " << after.y;
        }
        return silent;
    }

    void panToEdge(bool left) {
        for (int i = 0; i < 3; ++i) {
            Vec2 from{left ? 200.0f : 1168.0f, 250}, to{left ? 1168.0f : 200.0f, 250};
            drag(from, to, 10);
            step(4);
        }
    }
};

TEST_P(TapAnswers, EveryThingInViewAnswersATapAtTheFirstViewAndAtBothEnds) {
    enter(GetParam());
    stepSeconds(1.1f);  // the place is restored
    int tapped = 0;
    std::vector<std::string> silent = tapEverythingInView(tapped);
    panToEdge(true);
    std::vector<std::string> more = tapEverythingInView(tapped);
    silent.insert(silent.end(), more.begin(), more.end());
    panToEdge(false);
    more = tapEverythingInView(tapped);
    silent.insert(silent.end(), more.begin(), more.end());
    EXPECT_GE(tapped, 8) << "the place has things to tap";
    std::string names;
    for (const auto& n : silent) names += "\n  " + n;
    EXPECT_TRUE(silent.empty()) << silent.size() << " of " << tapped << " did not answer:" << names;
}

TEST_P(TapAnswers, APressThatMovesStillDragsAndIsNoTap) {
    enter(GetParam());
    stepSeconds(1.1f);
    for (Interactable* thing : engine().findComponents<Interactable>()) {
        auto* answer = thing->sceneObject().getComponent<TapReaction>();
        Vec2 screen;
        if (!answer || !thing->isAllowToDrag || !visiblePointOf(thing->sceneObject(), screen)) continue;
        const engine::AudioClip* before = answer->lastSound();
        press(screen);
        step();
        bool carried = false;
        for (int i = 1; i <= 10; ++i) {
            move({screen.x + (screen.x < 684 ? 16.0f : -16.0f) * i, screen.y});
            step();
            carried = carried || ItemMover::selectedItem.get() == &thing->sceneObject();
        }
        release({screen.x + (screen.x < 684 ? 160.0f : -160.0f), screen.y});
        step(4);
        EXPECT_TRUE(carried) << thing->sceneObject().path() << " was not carried";
        EXPECT_EQ(answer->lastSound(), before) << thing->sceneObject().path() << " answered a drag as a tap";
        EXPECT_FALSE(answer->isWiggling());
        return;  // one drag a place shows it
    }
    FAIL() << "no carried thing in view";
}

const char* const kPlaces[] = {"Kitchen Interior", "Bedroom Interior", "Market",
                               "Playground",       "Lion Cave",        "Dragon Cave"};

std::string placeName(const ::testing::TestParamInfo<const char*>& info) {
    std::string s = info.param;
    std::erase(s, ' ');
    return s;
}

INSTANTIATE_TEST_SUITE_P(Places, TapAnswers, ::testing::ValuesIn(kPlaces), placeName);

// The map screens do not pan (a swipe leads to the next screen): what is in the first view is all.
// Played on the widest phone of the screen shapes (20:9), which shows the whole of each screen's
// landscape: a narrower screen shows less of it at the sides. Their buttons are the arrows and
// the signs: a point is tapped unless one of those is over it.
class MapTapAnswers : public TapAnswers {
protected:
    bool underButtons(Vec2 screen) override {
        return engine().system<engine::EventSystem>().graphicAt(screen) != nullptr;
    }
};

TEST_P(MapTapAnswers, TheSunTheTreesTheBushesAndTheFlowersAnswerATap) {
    engine().screen().width = 2276;
    engine().screen().height = 1024;
    enter(GetParam());
    stepSeconds(1.1f);
    const size_t answering = engine().findComponents<TapReaction>().size();
    std::string unseen;  // answering things no press can reach where they are drawn
    for (TapReaction* r : engine().findComponents<TapReaction>()) {
        Vec2 screen;
        if (!visiblePointOf(r->sceneObject(), screen)) unseen += "\n  " + r->sceneObject().path();
    }
    int tapped = 0;
    std::vector<std::string> silent = tapEverythingInView(tapped);
    EXPECT_GE(answering, 4u) << "the screen's palm trees, bushes and flowers answer";
    EXPECT_EQ(size_t(tapped), answering) << "each answering thing can be tapped where it is seen; not:" << unseen;
    std::string names;
    for (const auto& n : silent) names += "\n  " + n;
    EXPECT_TRUE(silent.empty()) << silent.size() << " of " << tapped << " did not answer:" << names;
    EXPECT_EQ(engine().activeSceneName(), GetParam()) << "a tap on what grows on the map leads nowhere";
}

const char* const kMapScreens[] = {"Jungle Map 1", "Jungle Map 2", "Jungle Map 3"};

INSTANTIATE_TEST_SUITE_P(Screens, MapTapAnswers, ::testing::ValuesIn(kMapScreens), placeName);

// A place on the map and what a tap on it does: the scene it leads to, or the button it shows.
struct MapTarget {
    const char* screen;
    const char* target;
    const char* leadsTo;
    const char* shows;
};

const MapTarget kMapTargets[] = {
    {"Jungle Map 1", "stall", "Market", nullptr},
    {"Jungle Map 2", "bedroom exterior", "Bedroom Interior", nullptr},
    {"Jungle Map 2", "Kitchen exterior", "Kitchen Interior", nullptr},
    {"Jungle Map 3", "Lion Cave", nullptr, "Lion Cave Canvas/Lion Cave Button"},
    {"Jungle Map 3", "Dragon Cave", nullptr, "Dragon Cave Canvas/Dragon Cave Button"},
};

void PrintTo(const MapTarget& t, std::ostream* os) { *os << t.screen << ": " << t.target; }

class MapTargets : public RealSceneFixture, public ::testing::WithParamInterface<MapTarget> {};

TEST_P(MapTargets, EveryPointOfAPlaceOnTheMapStillLeadsWhereItLed) {
    const MapTarget& t = GetParam();
    enter(t.screen);
    stepSeconds(1.1f);
    engine::SceneObject* target = engine().find(t.target);
    ASSERT_NE(target, nullptr);
    auto* collider = target->getComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    // The screen finds its place as the first collider under the finger: at every point of the
    // place's box (a grid over it) no palm tree nor the sun may come first.
    const engine::Bounds b = collider->bounds();
    for (float fx : {0.03f, 0.25f, 0.5f, 0.75f, 0.97f}) {
        for (float fy : {0.03f, 0.25f, 0.5f, 0.75f, 0.97f}) {
            const Vec2 point{b.center.x + (fx - 0.5f) * b.size.x, b.center.y + (fy - 0.5f) * b.size.y};
            auto hits = engine::Physics2D::current().raycastAll(point, {0, 0});
            ASSERT_FALSE(hits.empty()) << t.target << " has nothing under " << point.x << ", " << point.y;
            EXPECT_EQ(&hits.front().collider->sceneObject(), target)
                << "at " << point.x << ", " << point.y << " a tap finds " << hits.front().collider->sceneObject().path()
                << " instead of " << t.target;
        }
    }
    // And a real tap on the place, at the corner of it nearest a palm tree or the sun.
    Vec2 aim = {b.center.x, b.center.y};
    float nearest = 1e9f;
    for (TapReaction* answer : engine().findComponents<TapReaction>()) {
        const Vec3 p = answer->sceneObject().worldPosition();
        for (float sx : {-0.45f, 0.45f})
            for (float sy : {-0.45f, 0.45f}) {
                const Vec2 corner{b.center.x + sx * b.size.x, b.center.y + sy * b.size.y};
                const float d = std::hypot(corner.x - p.x, corner.y - p.y);
                if (d < nearest) nearest = d, aim = corner;
            }
    }
    tapWorld(aim);
    step(2);
    if (t.shows) {
        EXPECT_NE(engine().find(t.shows), nullptr) << "a tap on " << t.target << " shows its button";
    } else {
        EXPECT_TRUE(stepUntilScene(t.leadsTo)) << "a tap on " << t.target << " leads to " << t.leadsTo;
    }
}

std::string targetName(const ::testing::TestParamInfo<MapTarget>& info) {
    std::string s = info.param.target;
    std::erase(s, ' ');
    return s;
}

INSTANTIATE_TEST_SUITE_P(Map, MapTargets, ::testing::ValuesIn(kMapTargets), targetName);

}  // namespace
}  // namespace playhouse::testing
