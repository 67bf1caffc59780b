// Everything a child taps answers: in every free-play place, at its first view and with the view
// panned to each end, each thing, piece of furniture and person that answers taps is tapped
// where a child sees it (a point of it that no other picture covers), and it answers with a sound
// and a small motion of its own that ends where it began; a press that moves still drags.

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PressReports.h"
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
                if (s.y < 150 || s.y > 1024 - 150) continue;  // the corners' buttons lie there
                if (presses.colliderUnder(s) != collider) continue;
                if (anotherThingWouldBeCarried(o, world)) continue;
                screen = s;
                return true;
            }
        }
        return false;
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
            // A tap lets go where the thing was, so the drop keeps it there or nearly (a toy
            // hanging over the place's edge is pulled back into view). A person is let go by the
            // characters' own drop, which seats one standing in front of a seat: not held here.
            const bool person = answer->sceneObject().compareTag("Character");
            if (!person && (std::abs(after.x - position.x) > 1.0f || std::abs(after.y - position.y) > 0.5f))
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

const char* const kPlaces[] = {"Kitchen Interior", "Bedroom Interior", "Market", "Playground", "Lion Cave", "Dragon Cave"};

std::string placeName(const ::testing::TestParamInfo<const char*>& info) {
    std::string s = info.param;
    std::erase(s, ' ');
    return s;
}

INSTANTIATE_TEST_SUITE_P(Places, TapAnswers, ::testing::ValuesIn(kPlaces), placeName);

}  // namespace
}  // namespace playhouse::testing
