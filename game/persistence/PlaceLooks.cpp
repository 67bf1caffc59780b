/*
 * Turns the garments of a scene into lists of names and indices, and applies such lists again.
 * Recording and applying both walk the components through the same findComponents call, so the
 * order of equal names in the list matches their order in the scene. An entry that does not fit is
 * counted and skipped, and the rest still apply.
 */
#include "game/persistence/PlaceLooks.h"

#include <map>

#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"

namespace playhouse {

namespace {

// The components of a class by name, the k-th of a name being the k-th in the scene's order.
template <class T>
std::map<std::string, std::vector<T*>> byName(engine::Engine& engine) {
    std::map<std::string, std::vector<T*>> found;
    for (T* component : engine.findComponents<T>(true)) found[component->sceneObject().name()].push_back(component);
    return found;
}

// Hands out each component once: with two objects of one name, the first call returns the first,
// the second call the second, and a third nullptr. A name not asked for before starts at 0,
// because the map creates its counter then.
template <class T>
T* next(std::map<std::string, std::vector<T*>>& all, std::map<std::string, std::size_t>& taken,
        const std::string& name) {
    auto it = all.find(name);
    if (it == all.end()) return nullptr;
    std::size_t& k = taken[name];
    return k < it->second.size() ? it->second[k++] : nullptr;
}

// A character without garments of a kind (a teddy wears no shoes) keeps index 0 of it.
bool wears(const std::vector<engine::Ref<engine::SceneObject>>& garments, std::int32_t index) {
    if (garments.empty()) return index == 0;
    // The sign is tested before the cast, which would turn -1 into a huge number, and the range
    // before the element is read. An empty reference counts as a garment the character lacks.
    return index >= 0 && static_cast<std::size_t>(index) < garments.size() && garments[static_cast<std::size_t>(index)];
}

}  // namespace

nrbf::SceneLooks recordLooks(engine::Engine& engine) {
    nrbf::SceneLooks looks;
    for (CharacterManager* c : engine.findComponents<CharacterManager>(true))
        looks.characters.push_back(
            {c->sceneObject().name(), c->currentShirtNumber, c->currentPentNumber, c->currentShoesNumber});
    for (ClothAttacherObjects* item : engine.findComponents<ClothAttacherObjects>(true))
        looks.clothes.push_back({item->sceneObject().name(), item->currentIndexHolding});
    return looks;
}

int applyLooks(engine::Engine& engine, const nrbf::SceneLooks& looks) {
    int leftAsDesigned = 0;
    auto characters = byName<CharacterManager>(engine);
    std::map<std::string, std::size_t> taken;
    for (const nrbf::CharacterLooks& entry : looks.characters) {
        CharacterManager* c = next(characters, taken, entry.name);
        // All three indices are checked before anything changes, so one bad index leaves the whole
        // character as designed, not half dressed. Its turn among equal names is used up all the
        // same, which keeps later entries aligned.
        if (!c || !wears(c->arrayOfShirts, entry.shirt) || !wears(c->arrayOfPents, entry.pent) ||
            !wears(c->arrayOfShoes, entry.shoes)) {
            ++leftAsDesigned;
            continue;
        }
        c->currentShirtNumber = entry.shirt;
        c->currentPentNumber = entry.pent;
        c->currentShoesNumber = entry.shoes;
        if (!c->arrayOfShirts.empty()) c->ChangeMyShirtTo(entry.shirt);
        if (!c->arrayOfPents.empty()) c->ChangeMyPentTo(entry.pent);
        if (!c->arrayOfShoes.empty()) c->ChangeMyShoesTo(entry.shoes);
    }
    auto clothes = byName<ClothAttacherObjects>(engine);
    // Counting starts afresh, since an item may share its name with a character already counted.
    taken.clear();
    for (const nrbf::ClothLook& entry : looks.clothes) {
        ClothAttacherObjects* item = next(clothes, taken, entry.name);
        if (!item || !item->holdGarment(entry.holding)) ++leftAsDesigned;
    }
    return leftAsDesigned;
}

}  // namespace playhouse
