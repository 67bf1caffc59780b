#pragma once
// An animation clip: keyframes on the values of an object and its children, and events that
// call methods by name, as a JSON file of the content folder (content/anim/*.json):
//
//   { "name": "Put Tea",            // the state name the game plays; default: the file name
//     "loop": false,                // default false
//     "length": 2.0,                // seconds; default: the time of the last key or event
//     "curves": [
//       { "path": "Spout",          // below the animated object ("" or absent: the object itself)
//         "property": "rotation",   // see engine/anim/AnimatedProperty.h
//         "interpolation": "linear",// "linear" (default), "smooth" (eases in and out of each
//                                   // key) or "constant" (holds each key until the next)
//         "keys": [[0, 0], [0.5, -40], [1.5, -40], [2.0, 0]] } ],   // [seconds, value]
//     "events": [ { "time": 2.0, "method": "AfterAnimation" },
//                 { "time": 0.3, "method": "ChangeLeftHandSorting", "argument": 1 } ] }
//
// Before its first key a curve has the first key's value, after its last key the last one's.
// A problem in a clip file (an unknown property, a bad key) is logged with the file, the curve
// and the property; the rest of the clip is kept. Clips are assets shared by content path and
// never change once loaded.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/content/ContentFiles.h"

namespace engine {

class LoadContext;
class Sprite;

enum class Interpolation { Linear, Smooth, Constant };

struct FloatKey {
    float time = 0;
    float value = 0;
};

struct FloatCurve {
    std::string path;
    AnimChannel channel = AnimChannel::PositionX;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<FloatKey> keys;  // by time
    float sample(float time) const;
};

struct SpriteKey {
    float time = 0;
    std::shared_ptr<const Sprite> sprite;  // null: no picture
};

struct SpriteCurve {
    std::string path;
    std::vector<SpriteKey> keys;
    const std::shared_ptr<const Sprite>& sample(float time) const;
};

struct ActiveKey {
    float time = 0;
    bool active = true;
};

struct ActiveCurve {
    std::string path;
    std::vector<ActiveKey> keys;
    bool sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    nlohmann::json argument;  // null when the method takes none
};

class AnimationClip {
public:
    // The shortest "length" a clip file may give (0 means: as long as its keys and events).
    static constexpr float kMinLength = 0.001f;

    // The content path as written in scene files ("anim/kettle_pour.json").
    std::string path;

    // The state name ("Put Tea").
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<FloatCurve>& curves() const { return curves_; }
    const std::vector<SpriteCurve>& spriteCurves() const { return spriteCurves_; }
    const std::vector<ActiveCurve>& activeCurves() const { return activeCurves_; }
    // By time; events of equal time in file order.
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The clip at `path` below the content folder of `ctx`; shared with every field naming the
    // same file. Nullptr (and a log line) when the file is missing or is not a clip.
    static std::shared_ptr<const AnimationClip> loadAsset(const std::string& path, LoadContext& ctx);
    // A clip from JSON already read (tests, generated content); sprites load from `content`.
    // Problems are logged naming `path`. Nullptr when `json` is not an object.
    static std::shared_ptr<const AnimationClip> fromJson(const nlohmann::json& json, const std::string& path,
                                                         std::shared_ptr<const ContentFiles> content);

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<FloatCurve> curves_;
    std::vector<SpriteCurve> spriteCurves_;
    std::vector<ActiveCurve> activeCurves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
