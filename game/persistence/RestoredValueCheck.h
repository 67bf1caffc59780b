#pragma once
// What a state file may put back in a place: only what the place can show. A file can read
// correctly and still hold values no play leaves behind (the camera a million units away, a toy
// at a scale of 1e-10, the camera hung under a cup, a character under something that stays
// hidden). Left as they are, the place starts blank or with things lost, and the next save writes
// the damage again. So before the restore applies a record, each such value is replaced by the
// designed one (what the place holds when the restore begins), and one log line names the file,
// the members and how many values of each were replaced. What the restore then puts back is sound,
// and so is what the next save writes.
//
// What is kept:
// - The camera's x within the pan's limits. One beyond them but still over the background (a file
//   saved on a window of another shape) is brought to the nearest limit, which is no damage.
// - A parent link that leaves an object where it is, or hangs a saved thing at the place's root,
//   inside an area or on an area's point (the bar's standing points and the characters' hands are
//   such points), never on the camera itself, under a canvas or under an object that stays
//   hidden, never in a circle. Only saved things move: the camera, the bar, canvases, points and
//   bones keep the parents they have.
// - A position that leaves a saved thing over the background, or within half a view's height of
//   it (the closed bar sits below it). A thing outside goes back to its designed parent and spot.
// - A scale of the sign of the thing's resting scale, from a sixteenth of it (a character shrunk
//   into the bar) to eight times it.
// - A draw order that puts the thing in front of the background and within a picture's orders.
// Entries the restore cannot use anyway (indexes outside the lists, lists of other lengths) are
// left to the restore, which says so in its own line.

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/interaction/Interactable.h"
#include "nrbf/MyLevelData.h"

namespace playhouse {

// The place a record is about to be restored into.
struct PlaceToRestore {
    std::string fileName;                                             // as the log line names the file
    const std::vector<engine::Ref<engine::SceneObject>>& allObjects;  // the save service's arrayOfAllObjects
    const std::vector<engine::Ref<Interactable>>& things;             // its arrayOfObjectStateToSave
};

// `record` with every value the place cannot show replaced by the designed one (see above); logs
// one warning line when it replaced any.
nrbf::MyLevelData keepWhatThePlaceCanShow(const nrbf::MyLevelData& record, const PlaceToRestore& place);

}  // namespace playhouse
