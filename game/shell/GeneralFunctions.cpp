/*
 * Small actions for a scene's buttons and animation events, all done within one call except the
 * fade, which runs on as a routine. The praise methods share two helpers: randomIndex draws an
 * entry and answers -1 for an empty list, and cameraSource finds or makes the audio source on the
 * main camera. The switches that take an int ignore a null object. The component puts itself into
 * the static instance when it is created, and the registered reset empties that again.
 */
#include "game/shell/GeneralFunctions.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/ScreenFader.h"

namespace playhouse {

engine::Ref<GeneralFunctions> GeneralFunctions::instance;
namespace {
// The constant exists only for its initializer, which registers the reset while the program's
// statics are set up.
const bool resetRegistered = engine::StaticReset::add([] { GeneralFunctions::instance.reset(); });
}

namespace {
// A uniform index into a list of `count` entries; -1 for an empty list.
int randomIndex(size_t count) {
    // Callers must test for i >= 0 before casting to size_t, where -1 would turn into a huge
    // index.
    if (count == 0) return -1;
    return engine::Platform::random().range(0, static_cast<int>(count));
}

// The main camera's audio source, where praise is heard; a camera without one gets one.
engine::AudioSource* cameraSource() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::SceneObject& o = camera->sceneObject();
    if (auto* source = o.getComponent<engine::AudioSource>()) return source;
    // The new source has no clip yet and should sound only when a caller sets one and plays it.
    auto& source = o.addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    return &source;
}

// Seconds a burst of `system` stays on screen, so that its copy can go afterwards.
float showSeconds(const engine::ParticleSystem& system) {
    // A particle born at the very end of the duration can still live the longest lifetime, hence
    // the sum. With a delay of 0.2, a duration of 1 and lifetimes up to 2 the result is 3.7
    // seconds, the last half second being slack.
    return system.startDelay + system.duration + system.startLifetime.max + 0.5f;
}
}  // namespace

void GeneralFunctions::reflect(engine::ClassBuilder<GeneralFunctions>& c) {
    c.field("taskSounds", &GeneralFunctions::taskSounds)
        .field("soundsAppreciation", &GeneralFunctions::soundsAppreciation)
        .field("particlesAppreciation", &GeneralFunctions::particlesAppreciation)
        .method("yahoo", &GeneralFunctions::yahoo)
        .method("randomSound", &GeneralFunctions::randomSound)
        .method("NextButtonWithoutBlack", &GeneralFunctions::NextButtonWithoutBlack)
        .method("startFading", &GeneralFunctions::startFading);
}

void GeneralFunctions::onCreated() { instance = this; }

void GeneralFunctions::turnColider(engine::SceneObject* myObject, int a) {
    if (auto* c = myObject ? myObject->getComponent<engine::Collider2D>() : nullptr) c->setEnabled(a != 0);
}

void GeneralFunctions::turnAnimation(engine::SceneObject* myObject, int a) {
    if (auto* anim = myObject ? myObject->getComponent<engine::AnimationController>() : nullptr) anim->setEnabled(a != 0);
}

// The object stays active and its renderer enabled; only the colour changes. The whole colour is
// written, not just its alpha, so a tint set earlier is replaced by white.
void GeneralFunctions::objectVisibility(engine::SceneObject* myObject, int a) {
    if (auto* s = myObject ? myObject->getComponent<engine::SpriteRenderer>() : nullptr)
        s->color = engine::Color{1, 1, 1, a != 0 ? 1.0f : 0.0f};
}

void GeneralFunctions::objectBlink(engine::SceneObject* myObject, int a) {
    if (!myObject) return;
    if (a != 0) {
        // The target is taken from the current scale: a width of 1 shrinks to 0.9 in kPulseSeconds
        // and grows back with Yoyo, and the loop count of -1 sets no end.
        engine::Vec3 s = myObject->localScale();
        engine::tweenScale(*myObject, {s.x - 0.1f, s.y - 0.1f, 0}, kPulseSeconds).setLoops(-1, engine::LoopType::Yoyo);
        return;
    }
    for (auto* sprite : myObject->getComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::pauseTweens(*sprite);
        sprite->color = engine::Color::white();
    }
}

void GeneralFunctions::yahoo() {
    // The cheer, the task sound and the sparkle are drawn independently, so an empty list or a
    // null entry in one leaves the others working.
    if (int i = randomIndex(soundsAppreciation.size()); i >= 0)
        if (engine::AudioSource* source = cameraSource()) {
            source->setClip(soundsAppreciation[static_cast<size_t>(i)]);
            source->play();
        }
    if (int j = randomIndex(taskSounds.size()); j >= 0)
        if (engine::AudioSource* task = taskSounds[static_cast<size_t>(j)].get()) task->play();
    if (int k = randomIndex(particlesAppreciation.size()); k >= 0) {
        engine::ParticleSystem* sparkle = particlesAppreciation[static_cast<size_t>(k)].get();
        engine::Camera* camera = engine::Camera::main();
        // This return leaves the whole method, which costs nothing only while the sparkle is the
        // last part of the praise.
        if (!sparkle || !camera) return;
        engine::Vec3 at = camera->sceneObject().worldPosition();
        engine::SceneObject* copy = engine().instantiate(sparkle->sceneObject(), {at.x, at.y, 0}, engine::Quat::identity());
        if (!copy) return;
        // The template may be kept hidden in the scene; its copy is there to be seen.
        copy->setActive(true);
        if (auto* burst = copy->getComponent<engine::ParticleSystem>()) {
            burst->play();
            // Each praise would otherwise leave one more object behind.
            engine().destroy(*copy, showSeconds(*burst));
        }
    }
}

void GeneralFunctions::randomSound() {
    engine::Log::info("sound");
    int i = randomIndex(soundsAppreciation.size());
    // This is the source yahoo uses too, so a cheer set here replaces the clip left by the last
    // praise. It is fetched before the empty list is checked, so a camera may gain a source even
    // when nothing plays.
    engine::AudioSource* source = cameraSource();
    if (i < 0 || !source) return;
    source->setClip(soundsAppreciation[static_cast<size_t>(i)]);
    source->play();
}

void GeneralFunctions::NextButtonWithoutBlack(std::string scene) {
    // The button just tapped is expected to be the selected object, and its own audio source holds
    // the click. With nothing selected, or no source on it, the scene loads silently.
    if (engine::SceneObject* selected = engine::EventSystem::current().currentSelectedObject())
        if (auto* click = selected->getComponent<engine::AudioSource>()) click->play();
    engine().loadScene(scene);
}

void GeneralFunctions::startFading() { startRoutine(fadeOut()); }

engine::Routine GeneralFunctions::fadeOut() {
    // Direction 1 is the darkening one, as on the loading screen. Without a fader the routine ends
    // at once; the wait counts real seconds, so a stopped game clock does not hold it up.
    ScreenFader* fader = ScreenFader::instance.get();
    if (!fader) co_return;
    fader->setDirection(1);
    co_await engine::waitReal(fader->FadingSpeed);
}

PLAYHOUSE_REGISTER_COMPONENT(GeneralFunctions)

}  // namespace playhouse
