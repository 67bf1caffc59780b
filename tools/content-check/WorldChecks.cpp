/*
 * Tests a scene's save lists against what the scene really holds, then its doors and map screens.
 * Those faults are logged as errors and make the tool fail, whereas links to scenes that do not
 * exist and a missing back key are returned as lines that do not. The save lists are checked in
 * both directions: every component of a saved kind must be listed, and what is listed must have
 * its object and parent listed too.
 */
#include "tools/content-check/WorldChecks.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/BackButtonScript.h"
#include "game/furniture/DoorScripts.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/furniture/StateChangerObject.h"
#include "game/furniture/SwitcherObject.h"
#include "game/furniture/JungleP1.h"
#include "game/furniture/JungleP2.h"
#include "game/furniture/JungleP3.h"
#include "game/interaction/Interactable.h"
#include "game/persistence/StateSaverAndLoader.h"

namespace playhouse::contentcheck {

namespace {

void problem(const std::string& file, const engine::Component& c, const std::string& what) {
    engine::Log::error(file + ": " + c.sceneObject().path() + ": " + what);
}

// Compares by identity, so two objects with the same name are not confused.
bool listed(const StateSaverAndLoader& saver, const engine::SceneObject* object) {
    return std::any_of(saver.arrayOfAllObjects.begin(), saver.arrayOfAllObjects.end(),
                       [&](const engine::Ref<engine::SceneObject>& entry) { return entry.get() == object; });
}

// Every object of the place carrying a `T` must be in `list`: what a child did to it would
// otherwise be lost on the way back.
template <class T, class Entry>
void everyOneListed(const std::string& file, engine::Engine& e, const StateSaverAndLoader& saver,
                    const std::vector<engine::Ref<Entry>>& list, const std::string& listName) {
    for (T* c : e.findComponents<T>(true)) {
        // A list holds either scene objects or components. Both are matched by the object they
        // belong to, and the branch is picked at compile time because the two kinds of entry are
        // read differently. Null entries match nothing.
        bool in = std::any_of(list.begin(), list.end(), [&](const engine::Ref<Entry>& entry) {
            if constexpr (std::is_same_v<Entry, engine::SceneObject>) return entry.get() == &c->sceneObject();
            else return entry && &entry->sceneObject() == &c->sceneObject();
        });
        // The error is filed under the saver, whose list has to be changed, and names the
        // forgotten object in its text.
        if (!in) problem(file, saver, "\"" + c->sceneObject().path() + "\" is not in " + listName + ": it would not come back as left");
    }
}

void checkSaver(const std::string& file, engine::Engine& e, const StateSaverAndLoader& saver) {
    everyOneListed<Interactable>(file, e, saver, saver.arrayOfObjectStateToSave, "arrayOfObjectStateToSave");
    everyOneListed<ObjectGenerator>(file, e, saver, saver.arrayOfGeneratorsObjects, "arrayOfGeneratorsObjects");
    everyOneListed<SwitcherObject>(file, e, saver, saver.arrayOfSwitcherObjects, "arrayOfSwitcherObjects");
    everyOneListed<StateChangerObject>(file, e, saver, saver.arrayOfStateChangerObjects, "arrayOfStateChangerObjects");
    // This list says whose state is saved, while arrayOfAllObjects holds the objects whose parent
    // links are saved; a thing needs to be in both.
    for (const auto& thing : saver.arrayOfObjectStateToSave) {
        if (!thing) continue;
        if (!listed(saver, &thing->sceneObject()))
            problem(file, saver, "\"" + thing->sceneObject().path() + "\" is saved but not in arrayOfAllObjects: it would come back at the root");
    }
    for (const auto& entry : saver.arrayOfAllObjects) {
        // Objects at the root have no parent and pass. Since each listed object asks for its own
        // parent, the rule climbs to the root: a cup on a table in a room needs the table listed,
        // and the table then needs the room.
        if (entry && entry->parent() && !listed(saver, entry->parent()))
            problem(file, saver, "the parent of \"" + entry->path() + "\" is not in arrayOfAllObjects: restoring would take it off its parent");
    }
}

// Targets are looked up by name in the whole scene, not below the screen's object, so the names
// must match exactly. Each missing one gives its own error.
void needsTargets(const std::string& file, engine::Engine& e, const engine::Component& screen,
                  std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (!e.find(name)) problem(file, screen, std::string("the map screen has no \"") + name + "\" to tap");
    engine::SceneObject* click = e.find("Button Click");
    if (!click || !click->getComponent<engine::AudioSource>())
        problem(file, screen, "the map screen has no \"Button Click\" with an audio source");
}

}  // namespace

void checkWorld(engine::Engine& e, const std::string& file) {
    for (StateSaverAndLoader* saver : e.findComponents<StateSaverAndLoader>(true)) checkSaver(file, e, *saver);
    for (DoorScripts* door : e.findComponents<DoorScripts>(true)) {
        // A missing object and one without a sprite renderer fail alike.
        auto drawn = [](const engine::Ref<engine::SceneObject>& o) { return o && o->getComponent<engine::SpriteRenderer>(); };
        if (!drawn(door->openDoor) || !drawn(door->closeDoor))
            problem(file, *door, "the door needs an open and a closed picture with a sprite renderer");
        if (!door->nextButton) problem(file, *door, "the door has no button to go through");
    }
    for (JungleP1* screen : e.findComponents<JungleP1>(true)) needsTargets(file, e, *screen, {"stall"});
    for (JungleP2* screen : e.findComponents<JungleP2>(true))
        needsTargets(file, e, *screen, {"bedroom exterior", "Kitchen exterior"});
    for (JungleP3* screen : e.findComponents<JungleP3>(true)) {
        needsTargets(file, e, *screen, {"Lion Cave", "Dragon Cave"});
        if (!screen->lionButton || !screen->dragonButton) problem(file, *screen, "the caves need their buttons");
    }
}

// Returns its lines instead of logging them, since a logged error would count as a problem; a door
// may thus lead to a place still to be made.
std::vector<std::string> worldWarnings(engine::Engine& e, const std::string& file) {
    std::vector<std::string> lines;
    for (DoorScripts* door : e.findComponents<DoorScripts>(true))
        if (e.sceneFilePath(door->nextSceneName).empty())
            lines.push_back(file + ": " + door->sceneObject().path() + ": the door leads to \"" + door->nextSceneName +
                            "\", which is not a scene yet");
    for (BackButtonScript* back : e.findComponents<BackButtonScript>(true))
        if (e.sceneFilePath(back->goToSceneName).empty())
            lines.push_back(file + ": " + back->sceneObject().path() + ": the back key leads to \"" + back->goToSceneName +
                            "\", which is not a scene yet");
    // Asked once for the whole scene: one back key is enough, however many savers there are, and a
    // scene without a saver needs none.
    if (!e.findComponents<StateSaverAndLoader>(true).empty() && e.findComponents<BackButtonScript>(true).empty())
        lines.push_back(file + ": the place saves its state but has no back key (BackButtonScript)");
    return lines;
}

}  // namespace playhouse::contentcheck
