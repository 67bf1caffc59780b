/*
 * Builds small play scenes as JSON text, loads them into the test engine and acts on them in world
 * units. The free functions return the text of one object each; a test joins these with commas and
 * passes them to loadPlayScene, which adds the camera, touch, mover and sound objects around them.
 * Names and extra fields are pasted in as they are, without escaping.
 */
#include "tests/game/PlaySceneFixture.h"

#include <sstream>

namespace playhouse::testing {

// The base class goes first because engine() is used below. The audio log is static, so sounds
// from an earlier test would otherwise be counted. With the camera's orthographic size of 5.12 the
// view is 10.24 units high, so 1024 pixels give 100 pixels per unit.
void PlaySceneFixture::SetUp() {
    EngineFixture::SetUp();
    engine::AudioLog::clear();
    engine().screen().width = 1368;
    engine().screen().height = 1024;
}

// moverFields lands behind another field and must begin with a comma; extraObjects must not, as
// its comma is added below. A failed ASSERT here returns from this function only, not from the
// calling test.
void PlaySceneFixture::loadPlayScene(const std::string& extraObjects, const std::string& moverFields) {
    std::string json = R"({"scene": "Play", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"class": "Camera", "orthographicSize": 5.12}, {"class": "CameraController"}]},
      {"name": "Background", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/background.svg",
                                            "sortingOrder": -1000}]},
      {"name": "Touch", "components": [{"class": "MainScript", "bgTransform": "Background"}]},
      {"name": "Mover", "components": [{"class": "ItemMover", "interactableLayer": ["InteractableObject"])" +
                       moverFields + R"(}]},
      {"name": "Sound", "components": [{"class": "SoundManager", "effectSource": "Sound/Effects", "loopSource": "Sound/Loop"}],
       "children": [{"name": "Effects", "components": [{"class": "AudioSource", "playOnAwake": false}]},
                    {"name": "Loop", "components": [{"class": "AudioSource", "playOnAwake": false, "loop": true}]}]})";
    if (!extraObjects.empty()) json += ",\n" + extraObjects;
    json += "]}";
    ASSERT_TRUE(loadSceneText(json, "play scene")) << logText();
    step();
    ASSERT_FALSE(logContains("play scene:")) << logText();
}

engine::SceneObject& PlaySceneFixture::object(const std::string& path) {
    engine::SceneObject* o = engine().find(path);
    if (!o) {
        // The test fails here and stops: the exception ends its body (Google Test reports both).
        ADD_FAILURE() << "no object " << path;
        // ASSERT macros can't be used in a function that returns a value, and there is no object
        // to return a reference to.
        throw MissingObject("no object " + path);
    }
    return *o;
}

void PlaySceneFixture::dragWorld(engine::Vec2 from, engine::Vec2 to, int moveFrames) {
    drag(at(from.x, from.y), at(to.x, to.y), moveFrames);
    step(3);  // the release routine waits 0.05 s
}

namespace {
// Stream output drops trailing zeros, so {-0.4f, 0} becomes [-0.4, 0]. Tests search the scene text
// for exactly that form, which std::to_string would break with -0.400000.
std::string vec(engine::Vec2 v) {
    std::ostringstream s;
    s << "[" << v.x << ", " << v.y << "]";
    return s.str();
}
}  // namespace

// areas is a complete JSON array, "[]" for none. Both extras must begin with a comma: parentExtras
// adds fields to the object itself, extraInteractableFields to its Interactable.
std::string draggableJson(const std::string& name, engine::Vec2 position, const std::string& areas, int sortingOrder,
                          const std::string& extraInteractableFields, const std::string& sprite,
                          const std::string& parentExtras) {
    std::ostringstream s;
    s << R"({"name": ")" << name << R"(", "position": )" << vec(position) << parentExtras
      << R"(, "components": [{"class": "SpriteRenderer", "sprite": ")" << sprite << R"(", "sortingOrder": )"
      << sortingOrder
      << R"(}, {"class": "BoxCollider2D", "size": [0.9, 0.9]}, {"class": "Interactable", "arrayOfAreasToCollideWith": )"
      << areas << extraInteractableFields << "}]}";
    return s.str();
}

// Points are children, placed relative to the area and numbered from 1. Keep "children" the last
// array even when it is empty: tests insert more children before the text's last bracket.
std::string areaJson(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                     const std::vector<engine::Vec2>& points, const std::string& extraAreaFields) {
    std::ostringstream s;
    s << R"({"name": ")" << name << R"(", "position": )" << vec(position)
      << R"(, "components": [{"class": "BoxCollider2D", "size": )" << vec(size)
      << R"(}, {"class": "PlacingObjectData", "isAutoGet": true)" << extraAreaFields << "}], \"children\": [";
    for (size_t i = 0; i < points.size(); ++i)
        s << (i ? ", " : "") << R"({"name": "Point )" << (i + 1) << R"(", "position": )" << vec(points[i]) << "}";
    s << "]}";
    return s.str();
}

}  // namespace playhouse::testing
