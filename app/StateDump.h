#pragma once
// The state of the running scene as one JSON object, for tools and bug reports:
//
//   {"scene": NAME, "screen": [W, H], "camera": {"position": [x, y, z], "orthographicSize": s},
//    "objects": [{"path", "name", "tag", "activeSelf", "activeInHierarchy", "parent",
//                 "position", "localPosition", "localScale", "localEulerAngles",
//                 "renderers": [{"layer", "order"}],
//                 "components": [{"class", "enabled", "state", "playing", "fields": {FIELD: VALUE}}],
//                 "screenRect": [x, y, width, height], "drawn": BOOL,    (objects under a canvas)
//                 "interactable": BOOL}, ...],                         (objects with a Button)
//    "openedLinks": [URL, ...]}
//
// "screenRect" is in screen pixels with the origin at the bottom left (the coordinates of input
// scripts): where the element was drawn in the last frame when "drawn", else where it would be.
// "interactable" is true when the button takes taps (interactable, active and enabled).
// "openedLinks" are the links the run handed to the system, in order (each past the grown-up gate).
//
// Every scene object is listed (those that survive scene loads included) in hierarchy order. A
// path is the object names from the scene root joined with "/". "camera" is null without a main
// camera, "parent" null for root objects. "fields" holds every reflected field of the
// component (base class fields first, in the order they are registered); "state" (the animation
// state an AnimationController plays, "" for none) and "playing" (a ParticleSystem or an
// AudioSource) appear on those classes only. References are written as object paths, empty
// references as null. Numbers that were floats are written with the fewest digits that read
// back as the same float.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace playhouse::app {

// Keys keep the order shown above.
nlohmann::ordered_json dumpState(engine::Engine& engine);

// Writes the dump (indented) so that a reader never sees half a file; false with a reason.
bool writeDump(const std::filesystem::path& file, const nlohmann::ordered_json& dump, std::string* error);

}  // namespace playhouse::app
