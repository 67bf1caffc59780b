/*
 * Moves a touched fish picture from its swimming root to the hook, where Boat::AnimationPlayed
 * later finds it. The hook's own collider doubles as the "already caught" flag: closed here,
 * reopened by Boat.
 */
#include "game/minigames/fishing/CollectFish.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"

namespace playhouse {

void CollectFish::onTriggerEnter(engine::Collider2D& other) {
    engine::SceneObject& picture = other.sceneObject();
    if (sceneObject().name() != "hook" || picture.name().find("fish") == std::string::npos) return;
    auto* ownCollider = sceneObject().getComponent<engine::Collider2D>();
    // One fish a cast: a second fish entering in the same step finds the hook already closed.
    if (ownCollider && !ownCollider->enabled()) return;
    if (engine::SceneObject* trash = engine().find("Trash"))
        if (auto* source = trash->getComponent<engine::AudioSource>()) source->play();
    engine::SceneObject* root = picture.parent();
    // Stops the swim, whose completion would otherwise still act on this root.
    if (root) engine::killTweens(*root);
    if (ownCollider) ownCollider->setEnabled(false);
    other.setEnabled(false);
    // The picture must leave the root before the root is destroyed, or it would go with it.
    picture.setParent(&sceneObject(), true);
    picture.setLocalPosition({0, 0, 0});
    if (root) engine().destroy(*root, kRootRemovalDelay);
}

PLAYHOUSE_REGISTER_PLAIN_COMPONENT(CollectFish)

}  // namespace playhouse
