/*
 * Turns the running engine's scene into an ordered JSON tree and writes such a tree to a file.
 * dumpState gathers the scene-wide values and calls objectEntry for each scene object, which reads
 * its transform, its live components and their reflected fields. Field values arrive as plain json
 * and are rebuilt by ordered, so that they fit into a tree that keeps insertion order. One pass of
 * tidyNumbers over the finished tree shortens the floats. No state is kept here between calls.
 */
#include "app/StateDump.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace playhouse::app {

using nlohmann::json;
using Ordered = nlohmann::ordered_json;

namespace {

Ordered vec3(engine::Vec3 v) { return {v.x, v.y, v.z}; }

// Rebuilds a plain json value as ordered_json, level by level. Plain json holds its keys sorted,
// so nested objects come out in alphabetical order, not in the order they were written.
Ordered ordered(const json& j) {
    if (j.is_object()) {
        Ordered out = Ordered::object();
        for (const auto& [key, value] : j.items()) out[key] = ordered(value);
        return out;
    }
    if (j.is_array()) {
        Ordered out = Ordered::array();
        for (const auto& value : j) out.push_back(ordered(value));
        return out;
    }
    // Scalars cross between the two types as text: the string a becomes "a" in quotes and is
    // parsed back. A NaN or infinity is dumped as null and stays null.
    return Ordered::parse(j.dump());
}

// The C++ class name without namespaces, for components that are not registered.
std::string plainClassName(const engine::Component& c) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer needs free as its deleter,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(c).name();
    // Cuts after the last "::", so a::b::Door becomes Door; a name without one stays whole.
    if (size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

// Floats stored as doubles print with noise digits (0.1f as 0.10000000149011612): give every
// number that is exactly a float the shortest text of that float.
void tidyNumbers(Ordered& j) {
    if (j.is_number_float()) {
        double d = j.get<double>();
        float f = static_cast<float>(d);
        // A double that is not exactly a float, such as 0.1 computed in double precision, fails
        // this test and keeps all its digits. So does NaN, which never equals itself.
        if (static_cast<double>(f) == d) {
            char buffer[32];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
            // The text "0.1" is read back as the double nearest to 0.1, which the serialiser
            // prints as 0.1. The std::string supplies the terminating zero that to_chars does not
            // write.
            if (ec == std::errc()) j = std::strtod(std::string(buffer, end).c_str(), nullptr);
        }
        return;
    }
    if (j.is_array() || j.is_object())
        for (auto& child : j) tidyNumbers(child);
}

Ordered objectEntry(const engine::SceneObject& o, const engine::DumpContext& ctx) {
    Ordered entry;
    entry["path"] = o.path();
    entry["name"] = o.name();
    entry["tag"] = o.tag();
    entry["activeSelf"] = o.activeSelf();
    entry["activeInHierarchy"] = o.activeInHierarchy();
    entry["parent"] = o.parent() ? Ordered(o.parent()->path()) : Ordered(nullptr);
    entry["position"] = vec3(o.worldPosition());
    entry["localPosition"] = vec3(o.localPosition());
    entry["localScale"] = vec3(o.localScale());
    entry["localEulerAngles"] = vec3(o.localEulerAngles());
    Ordered renderers = Ordered::array();
    Ordered components = Ordered::array();
    for (const auto& c : o.components()) {
        // A component that is no longer alive appears in neither list; a disabled one is still
        // listed, with "enabled" false.
        if (!c->isAlive()) continue;
        if (const auto* r = dynamic_cast<const engine::Renderer*>(c.get()))
            renderers.push_back({{"layer", r->sortingLayerName}, {"order", r->sortingOrder}});
        Ordered fields = Ordered::object();
        // Without class info the object stays empty, so "fields" is present for every listed
        // component.
        if (const engine::ClassInfo* info = c->classInfo())
            for (const engine::FieldInfo* f : info->allFields()) fields[f->name] = ordered(f->write(*c, ctx));
        std::string className = c->className().empty() ? plainClassName(*c) : c->className();
        Ordered component = {{"class", className}, {"enabled", c->enabled()}};
        // What a replay did that no field holds: the state an animation plays, whether a
        // particle system or a sound is playing.
        if (const auto* anim = dynamic_cast<const engine::AnimationController*>(c.get()))
            component["state"] = anim->currentState();
        if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(c.get()))
            component["playing"] = particles->isPlaying();
        if (const auto* sound = dynamic_cast<const engine::AudioSource*>(c.get()))
            component["playing"] = sound->isPlaying();
        // Added last because insertion order is output order: "state" and "playing" come before
        // the fields.
        component["fields"] = std::move(fields);
        components.push_back(std::move(component));
    }
    entry["renderers"] = std::move(renderers);
    entry["components"] = std::move(components);
    // Under a canvas: the rectangle on screen (pixels, origin bottom left) where the element was
    // drawn in the last frame ("drawn": false and where it would be when none of its graphics
    // was), so that a replay can tap it; and whether a button there takes taps.
    if (const auto* rt = o.getComponent<engine::RectTransform>(); rt && rt->canvas()) {
        // The frame must match exactly: an element last drawn in frame 41 counts as not drawn once
        // frameCount is 42, and screenRect() is used instead.
        bool drawn = rt->drawnFrame() >= 0 && rt->drawnFrame() == o.engine().time().frameCount;
        engine::Rect r = drawn ? rt->drawnScreenRect() : rt->screenRect();
        entry["screenRect"] = {r.x, r.y, r.width, r.height};
        entry["drawn"] = drawn;
    }
    if (const auto* button = o.getComponent<engine::Button>())
        entry["interactable"] = button->interactable && button->isActiveAndEnabled();
    return entry;
}

}  // namespace

Ordered dumpState(engine::Engine& engine) {
    engine::DumpContext ctx{[](const engine::SceneObject* o) { return o ? o->path() : std::string(); }};
    Ordered dump;
    dump["scene"] = engine.activeSceneName();
    dump["screen"] = {engine.screen().width, engine.screen().height};
    if (engine::Camera* camera = engine::Camera::main())
        dump["camera"] = {{"position", vec3(camera->sceneObject().worldPosition())},
                          {"orthographicSize", camera->orthographicSize}};
    else
        dump["camera"] = nullptr;
    Ordered objects = Ordered::array();
    for (const engine::SceneObject* o : engine.allObjects()) objects.push_back(objectEntry(*o, ctx));
    dump["objects"] = std::move(objects);
    dump["openedLinks"] = engine::Platform::openedUrls();
    // Runs after the objects are moved in, since positions, camera values and fields can all hold
    // widened floats.
    tidyNumbers(dump);
    return dump;
}

bool writeDump(const std::filesystem::path& file, const Ordered& dump, std::string* error) {
    return engine::writeRequestedFile(file, dump.dump(2) + "\n", error);
}

}  // namespace playhouse::app
