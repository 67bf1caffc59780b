#pragma once
// The draw order a restore gives a saved thing: its lowest picture at `order` on `layer`, the
// others keeping their distance to it, as Interactable::ChangeMySortingOrderAccordingToPlace
// does, except that the pictures of other saved things hanging inside it (a balloon held in a
// character's hand) are left to their own record. Shifting them with their holder would put
// the held thing back at the holder's order, behind its body, and the holder's body at the
// held thing's distance (a held thing's designed order may lie far below the holder's).

#include <string>
#include <unordered_set>

#include "engine/core/SceneObject.h"

namespace playhouse {

// `saved` are the scene objects of every saved thing.
void sortOwnPictures(engine::SceneObject& thing, int order, const std::string& layer,
                     const std::unordered_set<const engine::SceneObject*>& saved);

}  // namespace playhouse
