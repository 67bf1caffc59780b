/*
 * Keeps one count of successes and draws it twice, on the running counter and on the lost card.
 * Games call the static At(), which finds the component on the main camera and does nothing
 * without one; Success() then raises the count, plays the burst and redraws both displays through
 * show().
 */
#include "game/minigames/common/MiniGameReward.h"

#include <string>

#include "engine/core/Camera.h"
#include "engine/particles/ParticleEffectAt.h"
#include "engine/tween/Tweens.h"

namespace playhouse {

void MiniGameReward::reflect(engine::ClassBuilder<MiniGameReward>& c) {
    c.field("burst", &MiniGameReward::burst)
        .field("counterIcons", &MiniGameReward::counterIcons)
        .field("counterNumber", &MiniGameReward::counterNumber)
        .field("cardIcons", &MiniGameReward::cardIcons)
        .field("cardNumber", &MiniGameReward::cardNumber);
}

MiniGameReward* MiniGameReward::onMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->sceneObject().getComponent<MiniGameReward>() : nullptr;
}

void MiniGameReward::At(engine::Vec3 worldPosition) {
    if (MiniGameReward* reward = onMainCamera()) reward->Success(worldPosition);
}

void MiniGameReward::onStart() {
    // With the count at 0 this hides the pictures and empties the number, whatever state the scene
    // left them in.
    show(counterIcons, counterNumber.get(), false);
    show(cardIcons, cardNumber.get(), false);
}

void MiniGameReward::Success(engine::Vec3 worldPosition) {
    ++count;
    if (burst) engine::playEffectAt(*burst, {worldPosition.x, worldPosition.y, 0});
    show(counterIcons, counterNumber.get(), true);
    // No bounce on the card: its pictures are just switched on.
    show(cardIcons, cardNumber.get(), false);
}

void MiniGameReward::show(std::vector<engine::Ref<engine::SceneObject>>& icons, engine::Text* number, bool popNewest) {
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::SceneObject* icon = icons[i].get();
        if (!icon) continue;
        // With a count of 3, pictures 0, 1 and 2 show and picture 2 is the newest. Once the count
        // passes the number of pictures none bounces, and only the number goes on rising.
        bool shown = static_cast<int>(i) < count;
        icon->setActive(shown);
        // The picture that just came grows in with a little bounce, so the eye goes to it.
        if (popNewest && static_cast<int>(i) == count - 1) {
            icon->setLocalScale({0.2f, 0.2f, 1});
            engine::tweenScale(*icon, {1, 1, 1}, kPopSeconds).setEase(engine::Ease::OutBack);
        }
    }
    if (number) number->text = count > 0 ? std::to_string(count) : "";
}

PLAYHOUSE_REGISTER_COMPONENT(MiniGameReward)

}  // namespace playhouse
