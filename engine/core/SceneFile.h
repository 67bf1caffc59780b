#pragma once
// Scene files and templates: JSON trees of scene objects, as the scene editor writes them.
//
//   { "scene": "Kitchen Interior", "referenceResolution": [1368, 1024], "orientation": "landscape",
//     "objects": [ OBJECT, ... ] }
//
// A template file ("templates/cup.json") holds { "template": "Cup", "object": OBJECT }, and
// "usedIn": SCENE when its references name objects of that scene (the content checker copies it
// there). An OBJECT:
//
//   { "name": "Cup", "tag": "Untagged", "layer": "Default", "active": true,
//     "position": [x, y, z], "rotation": degrees-about-z | [x, y, z], "scale": s | [x, y] | [x, y, z],
//     "template": "templates/cup.json",          // optional: start from a copy of the template
//     "components": [ { "class": "Interactable", "enabled": true, FIELD: VALUE, ... } ],
//     "children": [ OBJECT, ... ] }
//
// Position, rotation and scale are local (relative to the parent). With "template", the entry's
// values override the template's: components of the same class (matched in order) get their
// fields merged, children of the same name are merged, the rest is added. References to objects
// and components are paths of object names from the file's roots ("Shelf/Point 1"); in a template
// they may also name objects of the scene the copy is made in. JSON comments are allowed.
// Every problem is logged with the file, the object path and the field, and building goes on.
//
// Limits. Content beyond them is a content error naming its place; the value keeps its default
// or the part is left out, and the game goes on:
//  - a file is at most 16 MB and nests lists and objects at most 4096 deep (ContentJson.h);
//  - objects nest at most SceneLimits::kMaxNesting deep (a root is at depth 0); one file builds
//    at most kMaxObjects objects (templates' objects included), kMaxComponents on one object;
//  - every number is finite and within ±kMaxNumber (1e999 is an error, never infinity); whole
//    numbers lie within int's range; a list holds at most kMaxListLength entries;
//  - "position" coordinates lie within ±kMaxPosition units, "scale" factors within ±kMaxScale;
//  - content paths (sprites, clips, templates, fonts) are relative, inside the content folder:
//    no "..", no absolute path, no backslash;
//  - a component may state tighter limits for its own fields (ClassBuilder::limits), e.g. a
//    particle system's counts and rates (ParticleSystem.h);
//  - at run time, what a file cannot rule out is bounded where it is used: particles alive
//    (ParticleSystem::kMaxParticlesAlive), drawn sizes and picture sizes (Sprite.h), colliders
//    away from the world or not finite are left out of the physics (Physics2D.h).

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/core/Math.h"
#include "engine/core/SceneLimits.h"
#include "engine/core/Screen.h"

namespace engine {

class Engine;
class SceneObject;
struct DumpContext;

struct SceneFile {
    std::string name;
    std::string source;  // the file, as named in messages
    Vec2 referenceResolution{1368, 1024};
    ScreenOrientation orientation = ScreenOrientation::Landscape;
    nlohmann::json objects = nlohmann::json::array();

    // Parses a scene file's text; logs and returns nothing when it is not a scene file.
    static std::optional<SceneFile> parse(const std::string& text, const std::string& source);
    // Reads and parses the scene file at the content path `path` of `content`.
    static std::optional<SceneFile> load(const ContentFiles& content, const std::string& path);
    // Reads and parses a scene file on disk (tools, tests).
    static std::optional<SceneFile> load(const std::filesystem::path& file);
};

class SceneBuilder {
public:
    // Builds the objects of `objects` (a JSON array) under `parent` (nullptr = scene root) and
    // resolves their references. Hooks run once everything is built. Returns the built roots.
    static std::vector<SceneObject*> build(Engine& engine, const nlohmann::json& objects, const std::string& source,
                                           SceneObject* parent);
    // Reads a template file from the content folder (cached); logs and returns null on errors.
    static const nlohmann::json* templateObject(Engine& engine, const std::string& templatePath);
    // Forgets the templates read so far (for tools that change template files while they run).
    static void forgetTemplates();
    // An object and its subtree as JSON (the same shape the builder reads). Object references
    // are written through `ctx`.
    static nlohmann::json toJson(const SceneObject& object, const DumpContext& ctx);
};

}  // namespace engine
