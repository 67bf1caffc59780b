#pragma once
// The touch dispatcher of a play scene: reads the first finger once a frame and raises the
// scene-wide events TouchBegin (with the screen position), TouchMoved and TouchEnded. Dragging,
// the character bar, lockers and doors subscribe to them while they are enabled.

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace playhouse {

class MainScript : public engine::Component {
public:
    // The dispatcher of the current scene (the last one created wins).
    static engine::Ref<MainScript> instance;
    // Half the background's world height; set each time the dispatcher is enabled.
    static float maxHeightFromCenter;
    // A press began, at (x, y, 0) in screen pixels. Not raised for a press over UI.
    static engine::Event<engine::Vec3> TouchBegin;
    static engine::Event<> TouchMoved;
    static engine::Event<> TouchEnded;

    bool multiTouch = false;
    engine::Ref<engine::SceneObject> bgTransform;

    static void reflect(engine::ClassBuilder<MainScript>& c);

    void onCreated() override;
    void onStart() override;
    void onEnabled() override;
    void frameStep() override;
};

}  // namespace playhouse
