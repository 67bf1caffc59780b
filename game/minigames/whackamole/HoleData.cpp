/*
 * Keeps the pictures and items of one hole. The normal pictures are saved at start, so that the
 * face can switch to hurt and back on the same renderers.
 */
#include "game/minigames/whackamole/HoleData.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace playhouse {
namespace {

engine::SpriteRenderer* spriteOf(engine::SceneObject* object) {
    return object ? object->getComponent<engine::SpriteRenderer>() : nullptr;
}

// An index past the end of the list leaves the current picture in place, so a short list is
// harmless.
void setSprite(engine::SceneObject* object, const std::vector<SpriteRef>& list, size_t index) {
    if (auto* renderer = spriteOf(object); renderer && index < list.size()) renderer->sprite = list[index];
}

}  // namespace

void HoleData::reflect(engine::ClassBuilder<HoleData>& c) {
    c.field("id", &HoleData::id)
        .field("animal", &HoleData::animal)
        .field("bomb", &HoleData::bomb)
        .field("damagedAnimal", &HoleData::damagedAnimal);
}

// A missing item is only reported; the hole then offers whatever it does have.
void HoleData::onStart() {
    if (!animal || !bomb || animal->childCount() < 2) {
        engine::Log::warning(sceneObject().path() + ": HoleData needs an animal with two face parts and a bomb");
    }
    if (animal) {
        for (engine::SceneObject* part : {animal.get(), animal->child(0), animal->child(1)}) {
            auto* renderer = spriteOf(part);
            // An absent renderer still takes a slot, so the indices 0, 1 and 2 keep their meaning
            // in showNormalFace.
            originalAnimal.push_back(renderer ? renderer->sprite : nullptr);
        }
        itemsToGenerate.push_back(animal);
    }
    if (bomb) itemsToGenerate.push_back(bomb);
}

void HoleData::showNormalFace() {
    if (!animal) return;
    setSprite(animal.get(), originalAnimal, 0);
    setSprite(animal->child(0), originalAnimal, 1);
    setSprite(animal->child(1), originalAnimal, 2);
}

void HoleData::showHurtFace() {
    if (!animal) return;
    setSprite(animal.get(), damagedAnimal, 0);
    // The hurt list holds the face parts in reverse order: child 0 takes entry 2 and child 1 takes
    // entry 1.
    setSprite(animal->child(0), damagedAnimal, 2);
    setSprite(animal->child(1), damagedAnimal, 1);
}

PLAYHOUSE_REGISTER_COMPONENT(HoleData)

}  // namespace playhouse
