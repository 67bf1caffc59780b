#include "game/persistence/StateSaverAndLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/ItemMover.h"
#include "game/core/MainScript.h"
#include "game/furniture/LockerObject.h"
#include "game/persistence/ComponentByName.h"
#include "game/persistence/PlaceLooks.h"
#include "game/persistence/RestoredPoses.h"
#include "game/persistence/RestoredSorting.h"
#include "game/persistence/RestoredValueCheck.h"
#include "nrbf/AtomicFile.h"
#include "nrbf/SceneFilePath.h"
#include "nrbf/SceneLooks.h"
#include "nrbf/SceneStateFile.h"

namespace playhouse {

engine::Ref<StateSaverAndLoader> StateSaverAndLoader::instance;

namespace {

// The bool has no use of its own; it lets the registration run during static initialisation.
const bool resetRegistered = engine::StaticReset::add([] { StateSaverAndLoader::instance.reset(); });

// A state changer shows entry (presses - 1) of a short list; a saved count beyond this is damage,
// and pressing it out would play as many sounds.
constexpr std::int32_t kMaxStateChangerPresses = 64;

// trunc(value × 100), multiplied in float as the draw order from height is everywhere, kept
// inside the int range for any height.
int hundredths(float value) {
    // Truncation goes towards zero: 1.239 gives 123 and -1.239 gives -123. The clamp must come
    // before the cast, because converting a float outside the int range is undefined. The limit of
    // 1e9 also lets the difference of two results, at most 2e9, fit in an int.
    const float scaled = std::trunc(value * 100.0f);
    return static_cast<int>(std::clamp(scaled, -1e9f, 1e9f));
}

// Stays at the largest int32 instead of adding one there, which would be signed overflow.
int plusOne(std::int32_t order) { return order == std::numeric_limits<std::int32_t>::max() ? order : order + 1; }

// With "switchers", 3 and 5 this gives "3 switchers in the file, 5 in the scene"; applyRecord
// joins such pieces into one log line.
std::string countDifference(const char* what, std::size_t inFile, std::size_t inScene) {
    return std::to_string(inFile) + " " + what + " in the file, " + std::to_string(inScene) + " in the scene";
}

}  // namespace

void StateSaverAndLoader::reflect(engine::ClassBuilder<StateSaverAndLoader>& c) {
    // Reflection finds the lists by these quoted names, so a name has to stay as it is even if the
    // member behind it is renamed.
    c.field("arrayOfObjectStateToSave", &StateSaverAndLoader::arrayOfObjectStateToSave)
        .field("arrayOfPlacingObjectsToRefresh", &StateSaverAndLoader::arrayOfPlacingObjectsToRefresh)
        .field("arrayOfGeneratorsObjects", &StateSaverAndLoader::arrayOfGeneratorsObjects)
        .field("arrayOfSwitcherObjects", &StateSaverAndLoader::arrayOfSwitcherObjects)
        .field("arrayOfStateChangerObjects", &StateSaverAndLoader::arrayOfStateChangerObjects)
        .field("arrayOfAllObjects", &StateSaverAndLoader::arrayOfAllObjects)
        .field("arrayOfInteractableForInitStoringOrder", &StateSaverAndLoader::arrayOfInteractableForInitStoringOrder);
    c.method("SaveTheState", &StateSaverAndLoader::SaveTheState);
}

void StateSaverAndLoader::onCreated() { instance = this; }

void StateSaverAndLoader::onStart() {
    myCamera = engine::Camera::main();
    savingFileName = engine().activeSceneName();
    auto path = nrbf::sceneFilePath(engine::Platform::dataDirectory(), savingFileName);
    if (!path) {
        engine::Log::error("This scene's state is not kept: " + path.error().describe());
    } else {
        pathName = *path;
        engine::Log::info("Saving Path Name = " + pathName.string());
        if (std::size_t removed = nrbf::removeStaleTemporaryFiles(pathName) +
                                  nrbf::removeStaleTemporaryFiles(nrbf::looksFilePath(pathName));
            removed > 0)
            engine::Log::info("Removed " + std::to_string(removed) + " unfinished save(s) of " + pathName.string());
    }

    std::error_code error;
    if (!pathName.empty() && std::filesystem::exists(pathName, error)) {
        startRoutine(LoadTheState());
        return;
    }
    // The first visit.
    for (const auto& item : arrayOfInteractableForInitStoringOrder)
        if (item) ChangeMySortingOrder(*item);
    refreshAreas();
    restored_ = true;
}

void StateSaverAndLoader::onApplicationQuit() { SaveTheState(); }

void StateSaverAndLoader::onApplicationPause(bool paused) {
    if (!paused) return;
    SaveTheState();
    for (LockerObject* locker : engine().findComponents<LockerObject>())
        if (locker->CurrentState() == lockerState::open && !locker->isSwinging()) locker->UnlockObjects();
}

void StateSaverAndLoader::refreshAreas() {
    for (const auto& area : arrayOfPlacingObjectsToRefresh) {
        if (!area) continue;
        // Gathered first: each drop moves things in the hierarchy being walked.
        std::vector<engine::Ref<Interactable>> things;
        for (Interactable* thing : area->sceneObject().getComponentsInChildren<Interactable>(false)) things.emplace_back(thing);
        // Each thing is tested again just before its drop, since an earlier drop may have disabled
        // or removed it.
        for (const auto& thing : things)
            if (thing && thing->isActiveAndEnabled()) thing->InteractedWith();
    }
}

void StateSaverAndLoader::ChangeMySortingOrder(engine::SceneObject& item) {
    // The order grows with the distance below the top. If maxHeightFromCenter were 5, a thing at y
    // 1.5 would get |500 - 150| = 350 and one at y -2 would get |500 + 200| = 700. Both heights
    // are truncated before the subtraction, not their difference.
    const int base = std::abs(hundredths(MainScript::maxHeightFromCenter) - hundredths(item.worldPosition().y));
    auto sprites = item.getComponentsInChildren<engine::SpriteRenderer>(true);
    if (!sprites.empty()) {
        // Copied before the loop, because the first pass overwrites the front sprite's own order.
        // With base 350, orders 10, 12 and 9 become 350, 352 and 349.
        const int first = sprites.front()->sortingOrder;
        for (engine::SpriteRenderer* s : sprites) {
            s->sortingLayerName = "Default";
            s->sortingOrder = base + (s->sortingOrder - first);
        }
    }
    auto meshes = item.getComponentsInChildren<engine::MeshSprite>(true);
    if (!meshes.empty()) {
        // Meshes are measured from their own first entry, not from the sprites', so the first mesh
        // and the first sprite both land on base. Orders 4 and 7 with base 350 are shifted by 346
        // to 350 and 353.
        const int first = meshes.front()->sortingOrder;
        for (engine::MeshSprite* m : meshes) {
            m->sortingLayerName = "Default";
            m->sortingOrder += base - first;
        }
    }
}

void StateSaverAndLoader::SaveTheState() {
    engine::Log::info("State is Saving,...");
    if (pathName.empty()) return;
    if (!restored_) {
        // The designed state would replace what the child left last time. Leaving at once is
        // ordinary play (a child tapping the back key as the place appears), so not a warning.
        engine::Log::info("State of \"" + savingFileName + "\" not saved: the stored state is not back yet");
        return;
    }
    // A thing still in the finger (the back key, or a door tapped with a second finger, while a
    // thing is held) is let go where it is first, so it is recorded where it lands, at its resting
    // size and sorting, never at its held size on the drag layer.
    ItemMover::releaseNow();
    // A thing or a person bouncing from a tap is recorded at its rest, never squeezed.
    for (engine::Component* answer : sceneComponentsNamed(engine(), "TapReaction", false)) callIfPresent(*answer, "Settle");
    // The bar's characters and the lockers' contents are recorded as undraggable; the bar and the
    // lockers give the flag back when they open in the next visit.
    for (engine::Component* bar : sceneComponentsNamed(engine(), "CharacterBarController", false)) {
        callIfPresent(*bar, "ClosePanel");
        break;
    }
    for (engine::Component* locker : sceneComponentsNamed(engine(), "LockerObject", true))
        callIfPresent(*locker, "LockObjects");
    // A thing still on its way (snapping onto a point, shrinking away on a feeding plate or in the
    // laundry basket before it goes home and grows back) is recorded where its moves end, never
    // stuck halfway or shrunk to a speck. A finished move may start the next one: end those too.
    for (const auto& thing : arrayOfObjectStateToSave)
        for (int round = 0; round < 8; ++round)
            if (Interactable* i = thing.get(); !i || engine::killTweens(i->sceneObject(), /*complete=*/true) == 0) break;
    // A character hidden on an archery spot while the archer figure shoots is recorded where the
    // shot ends (once its move onto the spot has ended): back home and shown.
    for (engine::Component* spot : sceneComponentsNamed(engine(), "ArcherController", true))
        callIfPresent(*spot, "FinishShot");

    // The record and, beside it, the looks it cannot hold (garments), as one pair.
    const nrbf::Result<void> written = nrbf::writeStatePair(pathName, recordScene(), recordLooks(engine()));
    if (!written) engine::Log::error("State of \"" + savingFileName + "\" not saved: " + written.error().describe());
}

nrbf::MyLevelData StateSaverAndLoader::recordScene() {
    // The cap of 2^30 keeps a size inside the int32 range before the narrowing cast. The loops
    // below take their bounds from the record's arrays, not from the lists.
    auto count = [](std::size_t size) { return static_cast<std::int32_t>(std::min<std::size_t>(size, 1u << 30)); };
    nrbf::MyLevelData record(count(arrayOfObjectStateToSave.size()), count(arrayOfAllObjects.size()),
                             count(arrayOfGeneratorsObjects.size()), count(arrayOfSwitcherObjects.size()),
                             count(arrayOfStateChangerObjects.size()));

    // Gives each object one number, its first place in arrayOfAllObjects. emplace leaves an
    // existing key alone, so an object listed at 2 and again at 5 is recorded as 2 both times.
    // Null entries are left out.
    std::unordered_map<const engine::SceneObject*, std::int32_t> firstIndex;
    for (std::size_t k = 0; k < record.arrayOfStructure.size(); ++k)
        if (arrayOfAllObjects[k]) firstIndex.emplace(arrayOfAllObjects[k].get(), static_cast<std::int32_t>(k));
    // This needs a second pass: a parent may stand later in the list than its child, so the map
    // has to be complete before any parent is looked up.
    for (std::size_t k = 0; k < record.arrayOfStructure.size(); ++k) {
        nrbf::serializationInfo& link = record.arrayOfStructure[k];
        const engine::SceneObject* object = arrayOfAllObjects[k].get();
        // at() cannot throw here, since the loop above entered every object that is not null. A
        // null entry keeps its own index, and applyRecord passes over it if it is null there too.
        link.childIndex = object ? firstIndex.at(object) : static_cast<std::int32_t>(k);
        // -1 stands both for an object without a parent and for one whose parent is not in
        // arrayOfAllObjects. applyRecord turns either into a child of nothing, so a parent that
        // has to survive the restore must be in the list.
        link.parentIndex = -1;
        if (object && object->parent()) {
            auto parent = firstIndex.find(object->parent());
            if (parent != firstIndex.end()) link.parentIndex = parent->second;
        }
    }

    for (std::size_t i = 0; i < record.arrayOfPositionsX.size(); ++i) {
        Interactable* thing = arrayOfObjectStateToSave[i].get();
        if (!thing) {
            // An empty entry still takes up its slot, so that the entries after it keep their
            // numbers. Its other values stay as the record was constructed.
            record.arrayOfSortingLayerName[i] = std::nullopt;
            continue;
        }
        engine::SceneObject& object = thing->sceneObject();
        const engine::Vec3 local = object.localPosition();
        record.arrayOfPositionsX[i] = local.x;
        record.arrayOfPositionsY[i] = local.y;
        record.arrayOfPositionsZ[i] = local.z;
        // One number stands for the whole scale: applyRecord uses x for y as well and sets z to 1.
        // In the same way it takes x and y of the position and puts the thing at z 0.
        record.arrayOfLocalScaleX[i] = object.localScale().x;
        record.arrayOfBaseSortingOrder[i] = thing->GetLowesetSortingOrder();
        auto sprites = object.getComponentsInChildren<engine::SpriteRenderer>(false);
        auto meshes = object.getComponentsInChildren<engine::MeshSprite>(false);
        // The first sprite's layer speaks for the whole thing. A mesh is asked just when there is
        // no sprite, and with neither the layer is stored as absent.
        if (!sprites.empty()) record.arrayOfSortingLayerName[i] = sprites.front()->sortingLayerName;
        else if (!meshes.empty()) record.arrayOfSortingLayerName[i] = meshes.front()->sortingLayerName;
        else record.arrayOfSortingLayerName[i] = std::nullopt;
        record.arrayOfIsAllowToDrag[i] = thing->isAllowToDrag;
        // This is the object's own flag, the one setActive restores. A thing switched on under a
        // hidden parent is therefore saved as on.
        record.arrayOfActiveStatus[i] = object.activeSelf();
    }

    // A null object, a missing component and a missing field all end the same way: one warning and
    // an empty result, which each caller below replaces with its own fallback.
    auto savedValue = [](const engine::Ref<engine::SceneObject>& object, const char* className, const char* field) {
        engine::Component* component = object ? componentNamed(*object, className) : nullptr;
        std::optional<nlohmann::json> value = component ? fieldValue(*component, field) : std::nullopt;
        if (!value) engine::Log::warning(std::string("No ") + className + " to save on \"" + (object ? object->path() : "") + "\"");
        return value;
    };
    for (std::size_t j = 0; j < record.arrayOfGeneratorObjectUsed.size(); ++j) {
        auto value = savedValue(arrayOfGeneratorsObjects[j], "ObjectGenerator", "currentIndexToActive");
        // Without an integer value the slot keeps what the record was constructed with.
        if (value && value->is_number_integer()) record.arrayOfGeneratorObjectUsed[j] = value->get<std::int32_t>();
    }
    for (std::size_t j = 0; j < record.arrayOfSwitcherObjectsUsed.size(); ++j) {
        auto value = savedValue(arrayOfSwitcherObjects[j], "SwitcherObject", "touchCount");
        // True stands for off. A missing or non-boolean value is also stored as true, and
        // applyRecord reads the live value with the same fallback.
        record.arrayOfSwitcherObjectsUsed[j] = !(value && value->is_boolean()) || value->get<bool>();
    }
    for (std::size_t j = 0; j < record.arrayOfStateChangerObjectsUsed.size(); ++j) {
        auto value = savedValue(arrayOfStateChangerObjects[j], "StateChangerObject", "touchCount");
        if (value && value->is_number_integer()) record.arrayOfStateChangerObjectsUsed[j] = value->get<std::int32_t>();
    }

    // The reference from onStart may be empty by now, so the main camera is looked up again. With
    // no camera at all, 0 is recorded.
    if (!myCamera) myCamera = engine::Camera::main();
    record.CameraX = myCamera ? myCamera->sceneObject().worldPosition().x : 0.0f;
    return record;
}

engine::Routine StateSaverAndLoader::LoadTheState() {
    engine::Log::info("State is Loading,...");
    co_await engine::wait(1.0f);
    // From now on a save records what the child does, whatever the file held.
    restored_ = true;
    std::error_code error;
    if (!std::filesystem::exists(pathName, error)) co_return;
    const nrbf::Result<std::vector<std::uint8_t>> bytes = nrbf::readWholeFile(pathName, nrbf::kMaxStateFileBytes);
    nrbf::Result<nrbf::MyLevelData> record = bytes ? nrbf::readMyLevelData(*bytes) : nrbf::Result<nrbf::MyLevelData>(bytes.error());
    if (!record) {
        engine::Log::error("State of \"" + savingFileName + "\" not restored, the scene starts as designed: " +
                           record.error().describe());
        co_return;
    }
    // The looks file is read tolerantly: without it the place comes back in its designed looks.
    nrbf::Result<nrbf::SceneLooks> looks = nrbf::readLooksFor(pathName, *bytes);
    if (looks) {
        looksToApply_ = std::move(*looks);
    } else {
        // No looks file, or one of an earlier record (the record was written alone, by a tool or an
        // earlier version of the game), is ordinary; a damaged one is a fault worth a warning.
        std::error_code missing;
        const bool ordinary = !std::filesystem::exists(nrbf::looksFilePath(pathName), missing) ||
                              nrbf::belongsWithAnotherRecord(looks.error());
        const std::string line = "The garments of \"" + savingFileName + "\" come back as designed: " + looks.error().describe();
        if (ordinary) engine::Log::info(line);
        else engine::Log::warning(line);
    }
    applyRecord(*record);
    looksToApply_.reset();
}

void StateSaverAndLoader::applyRecord(const nrbf::MyLevelData& fileRecord) {
    const nrbf::MyLevelData record =
        keepWhatThePlaceCanShow(fileRecord, {pathName.string(), arrayOfAllObjects, arrayOfObjectStateToSave});
    // A file written for other lists restores what both have; the rest stays as designed.
    std::vector<std::string> differences;
    auto note = [&](const char* what, std::size_t inFile, std::size_t inScene) {
        if (inFile != inScene) differences.push_back(countDifference(what, inFile, inScene));
    };

    // Parent links first, so that the local positions below are taken in the restored parents.
    const std::size_t all = arrayOfAllObjects.size();
    note("structure entries", record.arrayOfStructure.size(), all);
    std::size_t badLinks = 0;
    for (const nrbf::serializationInfo& link : record.arrayOfStructure) {
        const bool childInRange = link.childIndex >= 0 && static_cast<std::size_t>(link.childIndex) < all;
        const bool parentInRange =
            link.parentIndex >= -1 && (link.parentIndex == -1 || static_cast<std::size_t>(link.parentIndex) < all);
        if (!childInRange || !parentInRange) {
            ++badLinks;
            continue;
        }
        engine::SceneObject* child = arrayOfAllObjects[static_cast<std::size_t>(link.childIndex)].get();
        if (!child) continue;
        if (link.parentIndex == -1) {
            child->setParent(nullptr, true);
        } else if (engine::SceneObject* parent = arrayOfAllObjects[static_cast<std::size_t>(link.parentIndex)].get()) {
            if (parent == child || parent->isChildOf(child)) ++badLinks;
            else child->setParent(parent, true);
        }
    }
    if (badLinks > 0)
        differences.push_back(std::to_string(badLinks) + " parent links outside the scene's list or in a circle");

    if (!myCamera) myCamera = engine::Camera::main();
    if (myCamera && std::isfinite(record.CameraX)) {
        engine::Vec3 position = myCamera->sceneObject().worldPosition();
        position.x = record.CameraX;
        myCamera->sceneObject().setWorldPosition(position);
    }

    auto restoring = [](const engine::Ref<engine::SceneObject>& object, const char* className) {
        engine::Component* component = object ? componentNamed(*object, className) : nullptr;
        if (!component)
            engine::Log::warning(std::string("No ") + className + " to restore on \"" + (object ? object->path() : "") + "\"");
        return component;
    };
    note("generators", record.arrayOfGeneratorObjectUsed.size(), arrayOfGeneratorsObjects.size());
    for (std::size_t j = 0; j < std::min(record.arrayOfGeneratorObjectUsed.size(), arrayOfGeneratorsObjects.size()); ++j) {
        if (engine::Component* generator = restoring(arrayOfGeneratorsObjects[j], "ObjectGenerator"))
            setFieldValue(*generator, "currentIndexToActive", record.arrayOfGeneratorObjectUsed[j]);
    }
    // Switchers and state changers come back quietly: a restore is no tap, so no tap sounds play
    // and the camera pan stays free. A switcher turns over only when its saved state differs
    // from the one it started in: one that starts on (isAlreadyOn) and was left on stays on.
    note("switchers", record.arrayOfSwitcherObjectsUsed.size(), arrayOfSwitcherObjects.size());
    for (std::size_t j = 0; j < std::min(record.arrayOfSwitcherObjectsUsed.size(), arrayOfSwitcherObjects.size()); ++j) {
        if (engine::Component* switcher = restoring(arrayOfSwitcherObjects[j], "SwitcherObject"))
            engine::Reflection::call(*switcher, "RestoreState", static_cast<bool>(record.arrayOfSwitcherObjectsUsed[j]));
    }
    note("state changers", record.arrayOfStateChangerObjectsUsed.size(), arrayOfStateChangerObjects.size());
    for (std::size_t j = 0; j < std::min(record.arrayOfStateChangerObjectsUsed.size(), arrayOfStateChangerObjects.size());
         ++j) {
        engine::Component* changer = restoring(arrayOfStateChangerObjects[j], "StateChangerObject");
        if (!changer) continue;
        std::int32_t presses = record.arrayOfStateChangerObjectsUsed[j];
        if (presses < 0 || presses > kMaxStateChangerPresses) {
            differences.push_back("a state changer saved at " + std::to_string(presses));
            continue;
        }
        engine::Reflection::call(*changer, "RestoreState", static_cast<int>(presses));
    }

    // The per-object arrays may even differ among themselves in a foreign file: never read past one.
    std::size_t things = arrayOfObjectStateToSave.size();
    std::size_t shortest = things;
    nrbf::forEachArray(record, [&](nrbf::MyLevelDataMember member, const auto& values) {
        if (static_cast<int>(member) <= static_cast<int>(nrbf::MyLevelDataMember::arrayOfActiveStatus))
            shortest = std::min(shortest, values.size());
    });
    note("saved objects", record.arrayOfPositionsX.size(), things);
    things = shortest;
    for (std::size_t i = 0; i < things; ++i) {
        Interactable* thing = arrayOfObjectStateToSave[i].get();
        if (!thing) continue;
        const float x = record.arrayOfPositionsX[i], y = record.arrayOfPositionsY[i], scale = record.arrayOfLocalScaleX[i];
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(scale)) {
            differences.push_back("saved object " + std::to_string(i) + " at a position or scale that is not a number");
            continue;
        }
        thing->sceneObject().setLocalPosition({x, y, 0});
        thing->sceneObject().setLocalScale({scale, scale, 1});
    }
    // A file written while a thing was held in the finger (by an earlier version) has it on a drag
    // layer, at its held size, in mid-air: it is let go once everything else is back.
    std::vector<engine::Ref<Interactable>> savedHeld;
    // Each thing's own pictures only: a saved thing held inside another one keeps its own record.
    std::unordered_set<const engine::SceneObject*> savedObjects;
    for (std::size_t i = 0; i < things; ++i)
        if (Interactable* thing = arrayOfObjectStateToSave[i].get()) savedObjects.insert(&thing->sceneObject());
    for (std::size_t i = 0; i < things; ++i) {
        Interactable* thing = arrayOfObjectStateToSave[i].get();
        if (!thing) continue;
        thing->isAllowToDrag = record.arrayOfIsAllowToDrag[i];
        thing->sceneObject().setActive(record.arrayOfActiveStatus[i]);
        // A thing saved without pictures has no layer; the file may also name one we do not draw.
        std::string layer = record.arrayOfSortingLayerName[i].value_or("Default");
        if (!engine::Layers::isSortingLayer(layer)) layer = "Default";
        sortOwnPictures(thing->sceneObject(), plusOne(record.arrayOfBaseSortingOrder[i]), layer, savedObjects);
        if (layer == "Drag_Layer" || layer == "Drag") savedHeld.emplace_back(thing);
    }
    // A character is in the bar when it came back onto one of the bar's standing points (the
    // bar's children); clothes dress only characters out of it.
    for (engine::Component* character : sceneComponentsNamed(engine(), "CharacterManager", false)) {
        const engine::SceneObject* point = character->sceneObject().parent();
        const bool inBar = point && point->parent() && componentNamed(*point->parent(), "CharacterBarController");
        setFieldValue(*character, "isInCharacterBar", inBar);
    }
    if (!differences.empty()) {
        std::string line = "State of \"" + savingFileName + "\" restored in part:";
        for (std::size_t k = 0; k < differences.size(); ++k) line += (k ? "; " : " ") + differences[k];
        engine::Log::warning(line);
    }
    // The garments before the areas settle: a clothing item that lands again shows its own.
    if (looksToApply_)
        if (int left = applyLooks(engine(), *looksToApply_); left > 0)
            engine::Log::warning("State of \"" + savingFileName + "\": " + std::to_string(left) +
                                 " garment entries name nobody here or a garment they do not have; left as designed");
    refreshAreas();
    playRestoredPoses(arrayOfObjectStateToSave);
    for (const auto& thing : savedHeld) {
        if (!thing || !thing->isActiveAndEnabled()) continue;
        engine::Log::info("\"" + thing->sceneObject().path() + "\" was saved held: it is let go");
        thing->sceneObject().setLocalScale(thing->originalScale);
        thing->InteractedWith();
    }
}

PLAYHOUSE_REGISTER_COMPONENT(StateSaverAndLoader)

}  // namespace playhouse
