#pragma once
// An upright game is laid out for 1024 x 1368 (a 3:4 screen). On a taller screen (a phone of
// 9:16 to 9:20) the main camera's view would lose the sides of the game (the outer lanes, the
// outer holes); this keeps the game's whole width in view instead and shows more above and below
// it. Things that belong at the top or the bottom edge of the screen (the hearts) move with it.
//
// On the main camera's object. Scene fields: `viewWidth` (world units kept in view, default
// 10.24), `topObjects`, `bottomObjects` (moved by as much as the view grows at their edge),
// `stretchObjects` (made as much taller as the view: the wipe in front of the camera).

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class KeepWidthInView : public engine::Component {
public:
    float viewWidth = 10.24f;
    std::vector<engine::Ref<engine::SceneObject>> topObjects;
    std::vector<engine::Ref<engine::SceneObject>> bottomObjects;
    std::vector<engine::Ref<engine::SceneObject>> stretchObjects;

    static void reflect(engine::ClassBuilder<KeepWidthInView>& c);

    void onStart() override;
    void frameStep() override;

private:
    void fit();

    float designHalfHeight = 0;  // the camera's orthographic size as the scene set it
    std::vector<float> topY, bottomY, stretchScaleY;
};

}  // namespace playhouse
