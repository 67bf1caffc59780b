// Drops as a small hand makes them, in the real places: the thing is carried by the middle of
// its picture, and let go with the picture over what the child means (a pan, a seat, a mouth, the
// floor). Each case says where the thing comes to rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/interaction/Interactable.h"
#include "tests/game/RealSceneFixture.h"
#include "tools/content-check/Occlusion.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

enum class Rest {
    OnArea,  // on a point of the area `target`
    Eaten,   // `target` (the eater) chews it and it goes back to its place
    Ground,  // on the floor or a counter's top, in view, near where it was let go
};

struct Drop {
    const char* scene;
    const char* thing;  // its path at the scene's start
    const char* over;   // the object whose position the picture's middle is let go over
    Vec2 nudge;         // from that position
    Rest rest;
    const char* target;  // the area, or the eater
};

void PrintTo(const Drop& d, std::ostream* os) { *os << d.scene << ": " << d.thing << " over " << d.over; }

// Where the middle of the thing's picture is, from its position (characters: their body).
Vec2 middleOf(engine::SceneObject& thing) {
    if (thing.getComponent<CharacterManager>()) return kCharacterGrab;
    if (auto* picture = thing.getComponent<engine::SpriteRenderer>()) {
        engine::Vec3 c = picture->worldBounds().center;
        return {c.x - thing.worldPosition().x, c.y - thing.worldPosition().y};
    }
    return {0, 0};
}

const Drop kDrops[] = {
    // The market: the scales take a tomato let go over their dial or their foot; the counter one let
    // go over its cloth, drawn in front of the till, and its top keeps a cucumber let go by the
    // till; the street keeps one where it was let go.
    {"Market", "Vegetable Upper Shelf/Point 2/Tomato", "Scales", {0, 0}, Rest::OnArea, "Scale Pan"},
    {"Market", "Vegetable Upper Shelf/Point 2/Tomato", "Scales", {0, -0.7f}, Rest::OnArea, "Scale Pan"},   // its foot
    {"Market", "Vegetable Upper Shelf/Point 3/Cucumber", "Counter Line", {2.0f, 0.2f}, Rest::Ground, ""},  // by the
                                                                                                           // till
    {"Market",
     "Vegetable Upper Shelf/Point 2/Tomato",
     "Counter Top/Point 2",
     {0.2f, 0.1f},
     Rest::OnArea,
     "Counter Top"},
    {"Market", "Vegetable Upper Shelf/Point 2/Tomato", "Scales", {-1.5f, -3.9f}, Rest::Ground, ""},
    // The kitchen: the eaters eat food held at their mouths, and only food.
    {"Kitchen Interior", "Table Top/Point 1/Carrot", "Bear Mouth", {0, -0.3f}, Rest::Eaten, "Bear"},
    {"Kitchen Interior",
     "Fruit Basket/Grapes",
     "Left Chair/Point 1/Leo/Bones/Hips/Spine/Neck/Mouth",
     {0, 0.3f},
     Rest::Eaten,
     "Left Chair/Point 1/Leo"},
    {"Kitchen Interior", "Upper Shelf/Point 1/Red Cup", "Bear Mouth", {0, -0.3f}, Rest::Ground, ""},
    {"Kitchen Interior", "Fridge Top/Point 1/Cheese", "Fridge", {0.5f, -2.9f}, Rest::Ground, ""},
    // The bedroom: a grown-up carried by the body over the armchair (her feet hang down in front
    // of it) sits in it.
    {"Bedroom Interior", "Grandma", "Armchair/Point 1", {0, -0.4f}, Rest::OnArea, "Armchair"},
    // The playground: a child carried by the body over the slide's tower rides it; the paper
    // plane let go over the grass lies there.
    {"Playground", "Leo", "Slide/Point 1", {0.3f, -1.5f}, Rest::OnArea, "Slide"},
    {"Playground", "Paper Plane", "Trampoline", {-1.5f, -1.2f}, Rest::Ground, ""},
    // The dragons' cave: a crystal let go on the cave's floor stays there.
    {"Dragon Cave", "Crystal", "Leo", {-2.5f, 0.3f}, Rest::Ground, ""},
    // The lion's cave: the lion eats the bone held at its mouth.
    {"Lion Cave", "Bone", "Lion Mouth", {0, 0}, Rest::Eaten, "Lion"},
};

class ChildsDrops : public RealSceneFixture, public ::testing::WithParamInterface<Drop> {};

TEST_P(ChildsDrops, ComeToRestWhereTheChildMeant) {
    const Drop& d = GetParam();
    enter(d.scene);
    engine::SceneObject& over = object(d.over);
    Vec2 target = over.worldPosition().xy() + d.nudge;
    lookAt(target.x);
    engine::SceneObject& thing = object(d.thing);
    engine::SceneObject* home = thing.parent();
    Vec3 homeAt = thing.worldPosition();
    Vec2 grab = middleOf(thing);
    dragWorld(thing.worldPosition().xy() + grab, target, 8);
    step(20);  // the move onto a point (0.25 s) or the fall (0.5 s) is well under way

    switch (d.rest) {
        case Rest::OnArea: {
            ASSERT_NE(thing.parent(), nullptr) << "it lies loose";
            EXPECT_EQ(thing.parent()->parent(), &object(d.target)) << "it is on " << thing.parent()->path();
            break;
        }
        case Rest::Eaten: {
            auto* eater = object(d.target).getComponent<engine::AnimationController>();
            ASSERT_NE(eater, nullptr);
            EXPECT_EQ(eater->currentState(), "EatNow");
            stepSeconds(0.5f);
            EXPECT_EQ(thing.parent(), home) << "eaten, it comes back to where it was";
            EXPECT_NEAR(Vec3::distance(thing.worldPosition(), homeAt), 0, 1e-3);
            break;
        }
        case Rest::Ground: {
            stepSeconds(0.5f);
            EXPECT_EQ(thing.parent(), nullptr) << "not on " << (thing.parent() ? thing.parent()->path() : "");
            Vec3 at = thing.worldPosition();
            Vec2 letGo = target - grab;
            EXPECT_NEAR(at.x, letGo.x, 0.3f) << "near the finger";
            EXPECT_LE(at.y, letGo.y + 0.01f);
            auto* camera = engine::Camera::main();
            ASSERT_NE(camera, nullptr);
            EXPECT_TRUE(camera->viewBounds().contains2D(at.xy())) << "in view";
            break;
        }
    }
    // Where it came to rest, nothing drawn in front of it hides most of it.
    step(30);
    const contentcheck::Cover cover = contentcheck::coverOf(engine(), *thing.getComponent<Interactable>());
    EXPECT_LE(cover.covered, 0.5f) << d.thing << " is hidden by " << cover.mostlyBy;
}

std::string dropName(const ::testing::TestParamInfo<Drop>& info) {
    std::string name = std::string(info.param.scene) + "_" + std::to_string(info.index);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Places, ChildsDrops, ::testing::ValuesIn(kDrops), dropName);

// A child presses on the fruit in a crate and drags: one comes out under the finger and goes where
// it is let go (a hand, the scales, a plate), not beside the crate.
class CratePulls : public RealSceneFixture {};

TEST_F(CratePulls, AFruitPulledOutOfACrateGoesWhereTheChildLetsGo) {
    struct Pull {
        const char* scene;
        const char* crate;
        const char* onto;  // the area it is let go over
    } pulls[] = {
        {"Market", "Fruit Crate", "Mia/Bones/Hips/Spine/LeftArm_1/LeftArm_3/Left Hand"},
        {"Market", "Vegetable Crate", "Scale Pan"},
        {"Kitchen Interior", "Fruit Crate", "Plate"},
    };
    for (const Pull& p : pulls) {
        SCOPED_TRACE(std::string(p.scene) + ": " + p.crate + " to " + p.onto);
        enter(p.scene);
        engine::SceneObject& crate = object(p.crate);
        engine::SceneObject& onto = object(p.onto);
        lookAt((crate.worldPosition().x + onto.worldPosition().x) / 2);
        auto* generator = crate.getComponent<ObjectGenerator>();
        ASSERT_NE(generator, nullptr);
        engine::SceneObject& fruit = *generator->arrayOfObjectsHolding.at(0);
        dragWorld(crate.worldPosition().xy() + Vec2{0, 0.3f}, onto.worldPosition().xy(), 8);
        step(20);
        ASSERT_NE(fruit.parent(), nullptr)
            << fruit.name() << " lies loose at " << fruit.worldPosition().x << ", " << fruit.worldPosition().y;
        EXPECT_EQ(fruit.parent()->parent(), &onto) << fruit.name() << " is on " << fruit.parent()->path();
        EXPECT_EQ(generator->currentIndexToActive, 1) << "one press hands out one";
    }
}

}  // namespace
}  // namespace playhouse::testing

namespace playhouse::testing {
namespace {

// A child taps a crate or the toy box again and again: each tap hands out the next one, which
// lands beside it, never left hanging over it to be picked up again by the next tap.
TEST_F(CratePulls, EachTapHandsOutTheNextBesideIt) {
    struct Taps {
        const char* scene;
        const char* generator;
    } cases[] = {{"Market", "Fruit Crate"}, {"Bedroom Interior", "Toy Box"}};
    for (const Taps& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.generator);
        enter(c.scene);
        engine::SceneObject& box = object(c.generator);
        auto* generator = box.getComponent<ObjectGenerator>();
        auto* collider = box.getComponent<engine::Collider2D>();
        ASSERT_NE(generator, nullptr);
        ASSERT_NE(collider, nullptr);
        const Vec2 middle = collider->bounds().center.xy();
        lookAt(middle.x);
        for (int k = 0; k < 3; ++k) {
            tapWorld(middle);
            step(40);
            engine::SceneObject& handed = *generator->arrayOfObjectsHolding.at(static_cast<size_t>(k));
            EXPECT_TRUE(handed.activeInHierarchy()) << "tap " << k + 1 << " hands out " << handed.name();
            EXPECT_FALSE(collider->overlapPoint(handed.worldPosition().xy()))
                << handed.name() << " is left over the " << c.generator;
        }
        EXPECT_EQ(generator->currentIndexToActive, 3);
    }
}

}  // namespace
}  // namespace playhouse::testing

namespace playhouse::testing {
namespace {

// On a 4:3 screen, in the first view, a child presses on the fruit crate or the blocks where they
// show near the bottom-left corner: the thing answers, not the character bar's button over it.
TEST_F(CratePulls, WhatLiesByTheBottomLeftCornerIsNotUnderTheBarsButton) {
    struct Corner {
        const char* scene;
        const char* thing;
    } cases[] = {{"Kitchen Interior", "Fruit Crate"}, {"Bedroom Interior", "Blocks"}};
    for (const Corner& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.thing);
        enter(c.scene);
        step(60);  // the first view, as the place opens
        engine::SceneObject& thing = object(c.thing);
        const engine::Bounds box = thing.getComponent<engine::Collider2D>()->bounds();
        const engine::Bounds view = engine::Camera::main()->viewBounds();
        const float left = std::max(box.min().x, view.min().x), right = std::min(box.max().x, view.max().x);
        ASSERT_LT(left, right) << "it shows in the first view";
        const Vec2 middle{(left + right) / 2, box.center.y};
        const Vec3 before = thing.worldPosition();
        dragWorld(middle, middle + Vec2{1.5f, 0.5f}, 8);
        step(60);
        EXPECT_FALSE(CharacterBarController::instance->isCharacterPanelOpen) << "the bar's button took the press";
        if (auto* generator = thing.getComponent<ObjectGenerator>())
            EXPECT_EQ(generator->currentIndexToActive, 1) << "the crate handed out a fruit";
        else
            EXPECT_GT(Vec3::distance(thing.worldPosition(), before), 0.5f) << "the blocks were carried";
    }
}

}  // namespace
}  // namespace playhouse::testing
