#pragma once
// The save service of a play scene: when the child leaves through a door or with the back key it
// records where every listed thing is (parent, local position, scale, draw order, drag flag,
// shown or hidden), the switchers, state changers and generators, and the camera's x, and
// writes the scene's state file; one second after the scene is entered again it puts everything
// back. On the very first visit (no file yet) it only gives the listed things their draw order
// from their height and lets the things in the listed areas settle.
//
// What is saved is chosen by the scene through the lists below; anything else starts as designed
// on every visit. The entries of the file are positional: entry i belongs to the i-th entry of a
// list, so a file and a scene match while the lists keep their order.
//
// The switchers, state changers, generators, lockers and the character bar are reached through
// their registered names and bindable methods ("SwitcherObject" and its "touchCount" and
// "RestoreState", ...), so a scene without them, or a build that has not got one of them yet, saves
// the rest; an entry whose object lacks the component is skipped with a log line.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "nrbf/MyLevelData.h"
#include "nrbf/SceneLooks.h"

namespace playhouse {

class StateSaverAndLoader : public engine::Component {
public:
    // The scene's service (the last one created wins).
    static engine::Ref<StateSaverAndLoader> instance;

    // ---- scene values, in declaration order ----
    // The things whose local position, scale, sorting, drag flag and active state are saved.
    std::vector<engine::Ref<Interactable>> arrayOfObjectStateToSave;
    // Areas whose contents settle again after the start (first visit) or after the restore.
    std::vector<engine::Ref<PlacingObjectData>> arrayOfPlacingObjectsToRefresh;
    // Objects carrying an ObjectGenerator, a SwitcherObject, a StateChangerObject.
    std::vector<engine::Ref<engine::SceneObject>> arrayOfGeneratorsObjects;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfSwitcherObjects;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfStateChangerObjects;
    // The objects whose parent links are saved: every saved thing and every parent (areas,
    // points, hands, lockers) a saved thing may hang under.
    std::vector<engine::Ref<engine::SceneObject>> arrayOfAllObjects;
    // Objects whose draw order is set from their height on the first visit.
    std::vector<engine::Ref<engine::SceneObject>> arrayOfInteractableForInitStoringOrder;

    static void reflect(engine::ClassBuilder<StateSaverAndLoader>& c);

    void onCreated() override;
    void onStart() override;
    // The program is asked to close, or the app goes to the background (where a phone may end it
    // without asking): the place is saved as when the child leaves it. In the background the play
    // goes on afterwards, so the open cupboards that the save locked are unlocked again.
    void onApplicationQuit() override;
    void onApplicationPause(bool paused) override;

    // Records the scene and writes its file. Refused (the stored file stays) while the stored state
    // of this visit has not been put back yet, so that leaving in the first second loses nothing.
    // A thing still in the finger is let go first (it lands by its own drop rules), and moves and
    // archery shots under way are finished, so nothing is recorded held, halfway, shrunk or hidden.
    void SaveTheState();

    // The state file of this scene (empty when the scene's name cannot name a file).
    const std::filesystem::path& statePath() const { return pathName; }
    // True once the stored state was put back, or there was none to put back.
    bool restoreDone() const { return restored_; }

    // First-visit sorting of one object: its pictures go to "Default" with the first one at the
    // order its height gives and the others keeping their distance to it.
    void ChangeMySortingOrder(engine::SceneObject& item);

    // What a record of the scene holds now (what SaveTheState writes, without closing or locking).
    nrbf::MyLevelData recordScene();
private:
    // Puts a record back (what the restore does once the file is read), each value the place cannot
    // show replaced by the designed one first.
    void applyRecord(const nrbf::MyLevelData& record);
    engine::Routine LoadTheState();
    void refreshAreas();

    std::string savingFileName;
    std::filesystem::path pathName;
    engine::Ref<engine::Camera> myCamera;
    bool restored_ = false;
    // The garments read with the record, put on while the record is applied.
    std::optional<nrbf::SceneLooks> looksToApply_;
};

}  // namespace playhouse
