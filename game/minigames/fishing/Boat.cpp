/*
 * Runs one cast of the fishing rod, from the tap to the catch landing in the bucket. Cast()
 * switches the boat's collider off and starts the rod's animation; AnimationPlayed(), registered
 * by name in reflect(), moves the catch from the hook to the bucket and switches the collider on
 * again. That collider doubles as the "cast under way" flag, so a cast that never reaches
 * AnimationPlayed() leaves the boat closed to taps.
 */
#include "game/minigames/fishing/Boat.h"

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/common/MiniGameReward.h"

namespace playhouse {
namespace {

void playSoundOf(engine::Engine& engine, const std::string& name) {
    if (engine::SceneObject* object = engine.find(name))
        if (auto* source = object->getComponent<engine::AudioSource>()) source->play();
}

}  // namespace

void Boat::reflect(engine::ClassBuilder<Boat>& c) {
    c.field("fishingRod", &Boat::fishingRod)
        .field("hook", &Boat::hook)
        .field("boat", &Boat::boat)
        .field("bucket", &Boat::bucket)
        .field("audio", &Boat::audio)
        .field("particles", &Boat::particles);
    c.method("AnimationPlayed", &Boat::AnimationPlayed);
}

void Boat::setColliderEnabled(engine::SceneObject* object, bool enabled) {
    if (!object) return;
    if (auto* collider = object->getComponent<engine::Collider2D>()) collider->setEnabled(enabled);
}

void Boat::onPress() {
    // Only the object named "boat" answers a press; Cast() itself has no such check.
    if (sceneObject().name() != "boat") return;
    Cast();
}

void Boat::Cast() {
    auto* taps = boat ? boat->getComponent<engine::Collider2D>() : nullptr;
    // A disabled collider means a cast is still running. Without a boat or a collider there is no
    // such lock, and the cast goes ahead.
    if (taps && !taps->enabled()) return;
    setColliderEnabled(boat.get(), false);
    if (fishingRod)
        if (auto* animation = fishingRod->getComponent<engine::AnimationController>()) {
            animation->setEnabled(true);
            // Rewound first, so that a later cast does not go on from where the last one ended.
            animation->reset();
            animation->playFromStart("FishingRod");
        }
    if (auto* source = sceneObject().getComponent<engine::AudioSource>(); source && audio) source->playOneShot(audio);
}

void Boat::AnimationPlayed() {
    engine::SceneObject* picture = hook ? hook->child(0) : nullptr;
    if (picture && bucket) {
        // Hung under the bucket before the jump, since the jump's target of {0, 0, 0} is local and
        // so means the bucket's own origin.
        picture->setParent(bucket.get(), true);
        if (auto* renderer = picture->getComponent<engine::SpriteRenderer>()) renderer->sortingOrder = kInBucketOrder;
        // The target takes the sign of x, so a picture at -0.5 goes to -0.3 without passing
        // through zero.
        float xScale = picture->localScale().x;
        if (xScale > 0) engine::tweenScale(*picture, 0.3f, kLandingSeconds);
        else if (xScale < 0) engine::tweenScale(*picture, -0.3f, kLandingSeconds);
        // Held as a Ref because the callback runs only after the jump, when the picture may be
        // gone.
        engine::Ref<engine::SceneObject> landed = picture;
        engine::jumpLocalPosition(*picture, {0, 0, 0}, 2, 1, kLandingSeconds).onComplete(*this, [this, landed] {
            playSoundOf(engine(), "Jingle");
            if (particles) particles->play();
            if (bucket) MiniGameReward::At(bucket->worldPosition() + engine::Vec3{0, 0.6f, 0});
            if (landed) landed->setActive(false);
        });
    }
    // Done at once, catch or no catch, so the next cast can begin while this picture is still in
    // the air.
    setColliderEnabled(boat.get(), true);
    setColliderEnabled(hook.get(), true);
}

PLAYHOUSE_REGISTER_COMPONENT(Boat)

}  // namespace playhouse
