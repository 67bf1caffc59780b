// Copies made at run time: of template files and of live objects.

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneFile.h"

namespace engine {

// Describes the copy as a one-entry object list holding only the template path and a name, and
// lets SceneBuilder::build make it. Returns null when there is no template object or nothing was
// built.
SceneObject* Engine::instantiate(const std::string& templatePath, SceneObject* parent) {
    const nlohmann::json* obj = SceneBuilder::templateObject(*this, templatePath);
    if (!obj) return nullptr;
    nlohmann::json entry;
    entry["template"] = templatePath;
    // A template named "Crate" gives "Crate(Clone)"; one whose name is missing or not text gives
    // "Object(Clone)".
    entry["name"] = codec_detail::textOr(*obj, "name", "Object") + "(Clone)";
    nlohmann::json list = nlohmann::json::array({entry});
    auto built = SceneBuilder::build(*this, list, templatePath, parent);
    return built.empty() ? nullptr : built.front();
}

SceneObject* Engine::instantiate(const std::string& templatePath, Vec3 worldPosition, const Quat& rotation,
                                 SceneObject* parent) {
    suspendHooks();
    SceneObject* o = instantiate(templatePath, parent);
    if (o) {
        o->setWorldPosition(worldPosition);
        o->setWorldRotation(rotation);
    }
    // Pairs with suspendHooks above, so it must run even when no copy was made; the list is then
    // empty. The position and rotation are set between the two calls.
    resumeHooks(o ? std::vector<SceneObject*>{o} : std::vector<SceneObject*>{});
    return o;
}

SceneObject* Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    // The copy is made from the original's reflected values; references that point inside the
    // original's subtree are written relative to it, so they land inside the copy.
    const SceneObject* root = &original;
    DumpContext ctx;
    // Climbs from the object to the root, putting each name in front. When "Tank" is copied, its
    // barrel is written as "Tank(Clone)/Turret/Barrel", while an object outside the subtree keeps
    // its ordinary path.
    ctx.pathOf = [root](const SceneObject* o) -> std::string {
        if (!o) return "";
        if (o == root || o->isChildOf(root)) {
            std::string rel;
            for (const SceneObject* x = o; x != root; x = x->parent()) rel = "/" + x->name() + rel;
            return root->name() + "(Clone)" + rel;
        }
        return o->path();
    };
    nlohmann::json j = SceneBuilder::toJson(original, ctx);
    // Must equal the head that pathOf writes for inner references, or those paths would not name
    // the copy.
    j["name"] = original.name() + "(Clone)";
    auto built = SceneBuilder::build(*this, nlohmann::json::array({j}), "copy of " + original.path(), parent);
    return built.empty() ? nullptr : built.front();
}

SceneObject* Engine::instantiate(const SceneObject& original, Vec3 worldPosition, const Quat& rotation,
                                 SceneObject* parent) {
    suspendHooks();
    SceneObject* o = instantiate(original, parent);
    if (o) {
        o->setWorldPosition(worldPosition);
        o->setWorldRotation(rotation);
    }
    resumeHooks(o ? std::vector<SceneObject*>{o} : std::vector<SceneObject*>{});
    return o;
}

}  // namespace engine
