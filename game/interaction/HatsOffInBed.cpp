/*
 * Resets what a person wears on the head when that person is placed on this object's area.
 * Enabling subscribes to the area's placed event and disabling unsubscribes, with subscribed_
 * carrying the area from one to the other. The handler walks the hierarchy under the point,
 * gathers the worn things, then resets them.
 */
#include "game/interaction/HatsOffInBed.h"

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

void HatsOffInBed::reflect(engine::ClassBuilder<HatsOffInBed>&) {}

void HatsOffInBed::onEnabled() {
    auto* area = sceneObject().getComponent<PlacingObjectData>();
    if (!area) {
        engine::Log::warning(sceneObject().path() + ": HatsOffInBed needs a PlacingObjectData on its object");
        return;
    }
    area->OnObjectPlaced.add(this, &HatsOffInBed::takeOff);
    subscribed_ = area;
}

void HatsOffInBed::onDisabled() {
    if (PlacingObjectData* area = subscribed_.get()) area->OnObjectPlaced.remove(this, &HatsOffInBed::takeOff);
    subscribed_.reset();
}

void HatsOffInBed::takeOff(engine::SceneObject* point) {
    if (!point) return;
    // The things on the points of every head area of whoever lies on the point.
    std::vector<Interactable*> worn;
    std::function<void(engine::SceneObject&)> walk = [&](engine::SceneObject& o) {
        if (o.name() == "Head Area") {
            for (size_t i = 0; i < o.childCount(); ++i)
                for (size_t j = 0; j < o.child(i)->childCount(); ++j)
                    if (auto* item = o.child(i)->child(j)->getComponent<Interactable>()) worn.push_back(item);
            return;
        }
        for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    walk(*point);
    // ResetMe gives an item another parent, so it waits until the walk is over; called during the
    // walk it would change the child lists being indexed.
    for (Interactable* item : worn) item->ResetMe();
}

PLAYHOUSE_REGISTER_COMPONENT(HatsOffInBed)

}  // namespace playhouse
