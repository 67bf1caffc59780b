#pragma once
// A small play scene for the game's tests: a camera at z -10 showing 100 pixels per world unit
// on a 1368 x 1024 screen, a background 26 units wide, the touch dispatcher, the drag
// controller, the sound service and the camera pan; tests add their own objects as JSON.

#include <stdexcept>
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

struct MissingObject : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class PlaySceneFixture : public EngineFixture {
protected:
    void SetUp() override;

    // Loads the play scene with `extraObjects` (JSON objects separated by commas) added to it.
    // Steps one frame so every start hook has run.
    void loadPlayScene(const std::string& extraObjects = "", const std::string& moverFields = "");

    // Screen pixel of a world point through the main camera.
    engine::Vec2 at(float x, float y) const { return screenOf({x, y, 0}); }
    // The active object at that path; a missing one fails the test and ends it (MissingObject).
    engine::SceneObject& object(const std::string& path);
    engine::Vec3 position(const std::string& path) { return object(path).worldPosition(); }

    // A drag with the finger from world point `from` to `to`, then the release and enough frames
    // for the drop to resolve (0.05 s) but not for any move to finish.
    void dragWorld(engine::Vec2 from, engine::Vec2 to, int moveFrames = 6);

    // Number of times a clip (its content path or file name) was played, one-shots included.
    static int plays(const std::string& clip) { return engine::AudioLog::countPlays(clip); }
};

// JSON of an interactable thing with a sprite and a box collider.
std::string draggableJson(const std::string& name, engine::Vec2 position, const std::string& areas = "[]",
                          int sortingOrder = 0, const std::string& extraInteractableFields = "",
                          const std::string& sprite = "art/kitchen/apple.svg", const std::string& parentExtras = "");

// JSON of a placement area with a trigger box and `points` children named "Point 1".. at the
// given local positions.
std::string areaJson(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                     const std::vector<engine::Vec2>& points, const std::string& extraAreaFields = "");

}  // namespace playhouse::testing
