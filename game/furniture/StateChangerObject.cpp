/*
 * Steps through a list of sprites or animation clips, one entry for each tap. OnPressed and
 * RestoreState both go through showNext, which takes touchCount as the index to show and leaves it
 * one higher. showNext needs the component references that onStart fetches, so a restore before
 * the start step would move the count without changing the look.
 */
#include "game/furniture/StateChangerObject.h"

#include "engine/core/Log.h"
#include "game/characters/CameraController.h"
#include "game/core/SoundManager.h"

namespace playhouse {

void StateChangerObject::reflect(engine::ClassBuilder<StateChangerObject>& c) {
    c.field("isSpriteBased", &StateChangerObject::isSpriteBased)
        .field("arrayOfSpritesToChangeWith", &StateChangerObject::arrayOfSpritesToChangeWith)
        .field("arrayOfAnimatioinClips", &StateChangerObject::arrayOfAnimatioinClips)
        .field("tappingSound", &StateChangerObject::tappingSound)
        .field("touchCount", &StateChangerObject::touchCount)
        .method("OnPressed", &StateChangerObject::OnPressed)
        .method("OnReleased", &StateChangerObject::OnReleased)
        .method("RestoreState", &StateChangerObject::RestoreState);
}

void StateChangerObject::onStart() {
    ownSprite = sceneObject().getComponent<engine::SpriteRenderer>();
    ownAnimation = sceneObject().getComponent<engine::AnimationController>();
}

void StateChangerObject::OnPressed() {
    CameraController::stop = true;
    showNext(true);
}

void StateChangerObject::OnReleased() { CameraController::stop = false; }

void StateChangerObject::showNext(bool withSound) {
    if (withSound && tappingSound) SoundManager::playEffect(tappingSound);
    size_t count = isSpriteBased ? arrayOfSpritesToChangeWith.size() : arrayOfAnimatioinClips.size();
    if (count == 0) {
        engine::Log::warning(sceneObject().path() + ": StateChangerObject has no " +
                             (isSpriteBased ? "sprites" : "animation clips") + " to change with");
        return;
    }
    int i = touchCount;
    // The wrap comes with the tap after the last entry: with 3 entries the count stands at 3 while
    // entry 2 shows, and the next tap shows entry 0 and leaves 1. A negative count starts over
    // too.
    if (i < 0 || static_cast<size_t>(i) >= count) {
        touchCount = 0;
        i = 0;
    }
    if (isSpriteBased) {
        if (ownSprite) ownSprite->sprite = arrayOfSpritesToChangeWith[static_cast<size_t>(i)];
        else engine::Log::warning(sceneObject().path() + ": StateChangerObject in sprite mode has no SpriteRenderer");
    } else if (const auto& clip = arrayOfAnimatioinClips[static_cast<size_t>(i)]) {
        // The entry's state plays; when it is the state already playing it carries on.
        if (ownAnimation) ownAnimation->play(clip->name());
        else engine::Log::warning(sceneObject().path() + ": StateChangerObject in animation mode has no AnimationController");
    }
    // An empty clip entry changes nothing on screen but still counts as a step.
    touchCount = i + 1;
}

void StateChangerObject::RestoreState(int savedTouchCount) {
    if (savedTouchCount <= 0) return;
    // After its first step the count goes round with the list's period, so a saved value far
    // beyond the list (a list made shorter, a damaged file) needs no more than one round.
    int count = static_cast<int>(isSpriteBased ? arrayOfSpritesToChangeWith.size() : arrayOfAnimatioinClips.size());
    // With 3 entries a saved 7 needs 1 + 6 % 3 = 1 step and a saved 6 needs 1 + 5 % 3 = 3. An
    // empty list avoids the division and makes one step, which only logs showNext's warning.
    int steps = count > 0 ? 1 + (savedTouchCount - 1) % count : 1;
    for (int n = 0; n < steps; ++n) showNext(false);
}

PLAYHOUSE_REGISTER_COMPONENT(StateChangerObject)

}  // namespace playhouse
