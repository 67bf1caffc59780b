/*
 * Turns scene JSON into live objects and back. SceneFile::parse checks the top level and passes
 * the "objects" list on unread; SceneBuilder::build runs a Builder over it, which expands
 * templates, creates objects parent before child, fills in components and runs deferred work once
 * the list is built. Content errors go through a LoadContext whose object path and class name say
 * where the reader is, so both must be right before an error is raised. A bad value is reported
 * and skipped while the rest still loads. Parsed templates sit in a static cache shared by all
 * builds.
 */
#include "engine/core/SceneFile.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/ContentJson.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {

using nlohmann::json;

namespace {

// Bounds both the chain of templates behind one object and the nesting depth at which an object
// may still start from a template.
constexpr int kMaxTemplateDepth = 8;

// Merges a scene entry over a template object: plain values override, components of the same
// class are merged in order, children of the same name are merged, the rest is appended.
json mergeOver(const json& base, const json& over, int depth = 0) {
    // Starting from a full copy means that keys absent from the entry keep the template's values.
    // A plain key replaces the template's value whole, even when that value is a list.
    json out = base;
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& key = it.key();
        // The entry's "template" names the base being merged here, so it is dropped, while a
        // "template" already in the base stays in the copy. A child merged by name can therefore
        // carry overrides for a template that is expanded later, when that child is built.
        if (key == "template") continue;
        if (key == "components" && it->is_array() && out.contains("components") && out["components"].is_array()) {
            // Counts the entry's components per class, so that the nth of a class lands on the nth
            // of that class in the template. With a template [A, B, A] and an entry [A, A, C], the
            // two A change the first and third components and C is appended.
            std::map<std::string, int> seen;
            for (const json& comp : *it) {
                if (!comp.is_object()) {  // reported when the component is built
                    out["components"].push_back(comp);
                    continue;
                }
                std::string cls = codec_detail::textOr(comp, "class", "");
                int nth = seen[cls]++;
                bool merged = false;
                int count = 0;
                for (json& existing : out["components"]) {
                    if (!existing.is_object() || codec_detail::textOr(existing, "class", "") != cls) continue;
                    // Passes over earlier components of the class: for nth = 1 the first match
                    // sees count 0 and is skipped, the second sees 1 and is merged.
                    if (count++ != nth) continue;
                    for (auto f = comp.begin(); f != comp.end(); ++f) existing[f.key()] = f.value();
                    merged = true;
                    break;
                }
                if (!merged) out["components"].push_back(comp);
            }
        } else if (key == "children" && it->is_array() && out.contains("children") && out["children"].is_array()) {
            for (const json& child : *it) {
                bool merged = false;
                // A child with a template of its own counts as a new object even if its name
                // matches, and a child without a name has nothing to match; both are appended. The
                // first child of the same name wins, so two entry children with one name merge
                // into the same template child, unlike components, which pair up by position.
                if (child.is_object() && child.contains("name") && !child.contains("template")) {
                    for (json& existing : out["children"])
                        if (existing.is_object() && existing.contains("name") && existing["name"] == child["name"]) {
                            // Deeper than objects may nest, the builder leaves them out anyway.
                            existing = depth < SceneLimits::kMaxNesting ? mergeOver(existing, child, depth + 1) : json();
                            merged = true;
                            break;
                        }
                }
                if (!merged) out["children"].push_back(child);
            }
        } else {
            out[key] = *it;
        }
    }
    return out;
}

// Holds the state of a single build: the object count, the place for error messages, the template
// scopes and the roots. None of it is reset by run, so a second build needs a new Builder.
class Builder : public ObjectResolver {
public:
    Builder(Engine& engine, const std::string& source, SceneObject* parent) : engine_(engine), parent_(parent) {
        ctx_.file = source;
        ctx_.content = engine.sharedContent();
    }

    std::vector<SceneObject*> run(const json& objects) {
        if (!objects.is_array()) {
            ctx_.objectPath.clear();
            ctx_.className.clear();
            ctx_.error("objects", "expected a list of objects");
            return {};
        }
        // The checks above each value should leave nothing to throw; should one slip through, the
        // content error names its place and the objects built so far stay.
        try {
            for (const json& entry : objects)
                if (SceneObject* o = buildObject(entry, parent_, "", 0)) roots_.push_back(o);
            // Runs after the whole list is built, so that a path can lead to an object listed
            // later than the one that refers to it.
            ctx_.runDeferred(*this);
        } catch (const json::exception& e) {
            ctx_.className.clear();
            ctx_.error("", std::string("unexpected content: ") + e.what());
        }
        return roots_;
    }

    // Splits the path at its first slash: "Door/Handle/Knob" gives the head "Door" and the rest
    // "Handle/Knob". The searches go from the nearest scope to the whole scene and the first hit
    // wins. A head that matches while its rest is not found does not end the search; the next
    // candidate is tried. The result is null for an empty path or when nothing matches.
    SceneObject* resolve(const std::string& path) const override {
        if (path.empty()) return nullptr;
        size_t slash = path.find('/');
        std::string head = path.substr(0, slash);
        std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        // Inside a template's copy, the template's own root name means that copy.
        for (auto it = ctx_.scopes.rbegin(); it != ctx_.scopes.rend(); ++it)
            if (it->first == head && it->second->isAlive()) {
                if (rest.empty()) return it->second;
                if (SceneObject* o = it->second->find(rest)) return o;
            }
        // Then paths from the built roots, then below each built root, then the whole scene.
        for (SceneObject* r : roots_)
            if (r->isAlive() && r->name() == head) {
                if (rest.empty()) return r;
                if (SceneObject* o = r->find(rest)) return o;
            }
        for (SceneObject* r : roots_)
            if (r->isAlive())
                if (SceneObject* o = r->find(path)) return o;
        for (SceneObject* r : engine_.roots())
            if (r->name() == head) {
                if (rest.empty()) return r;
                if (SceneObject* o = r->find(rest)) return o;
            }
        return nullptr;
    }

private:
    // Builds one entry with everything below it, or returns null when the entry is refused;
    // siblings carry on either way. The object's own values come before its components, and its
    // components before its children. The error path starts as the parent's because this entry's
    // name has not been read yet.
    SceneObject* buildObject(const json& entryIn, SceneObject* parent, const std::string& parentPath, int depth) {
        ctx_.className.clear();
        ctx_.objectPath = parentPath;
        if (depth >= SceneLimits::kMaxNesting) {
            ctx_.error("children", "objects nest deeper than " + std::to_string(SceneLimits::kMaxNesting) +
                                       " levels; the deeper ones are left out");
            return nullptr;
        }
        if (!entryIn.is_object()) {
            ctx_.error("", "an object must be a JSON object, found " + codec_detail::describe(entryIn));
            return nullptr;
        }
        // The count covers the whole build, nested objects included, and refused entries do not
        // raise it. The flag limits a huge file to one message, though later entries still arrive
        // here and return null.
        if (built_ >= SceneLimits::kMaxObjects) {
            const std::string name = codec_detail::textOr(entryIn, "name", "Object");
            ctx_.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
            if (!reportedObjectCount_)
                ctx_.error("", "more than " + std::to_string(SceneLimits::kMaxObjects) +
                                   " objects in one file; this one and the rest are left out");
            reportedObjectCount_ = true;
            return nullptr;
        }
        ++built_;
        // The entry is copied only when it must change (a template under it, a bad name): copying
        // every entry would copy the rest of the tree at each level.
        const json* entry = &entryIn;
        json changed;
        // The first call copies the entry and points `entry` at the copy; later calls return that
        // same copy, so earlier edits are kept. References taken through `entry` before a call
        // still refer to the old value.
        auto change = [&]() -> json& {
            if (entry != &changed) changed = entryIn, entry = &changed;
            return changed;
        };
        if (entry->contains("name") && !(*entry)["name"].is_string()) {
            ctx_.error("name", "expected a name, found " + codec_detail::describe((*entry)["name"]));
            change().erase("name");
        }
        // This name serves the messages raised during expansion. A template may supply another
        // one, so name and path are worked out again after the loop.
        std::string name = codec_detail::textOr(*entry, "name", "Object");
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx_.objectPath = path;

        // Expand templates (a template may itself start from another one).
        int expansions = 0;
        std::vector<std::string> templateNames;
        while (entry->contains("template") && (*entry)["template"].is_string()) {
            std::string tpl = (*entry)["template"].get<std::string>();
            // Two guards are needed because the counter starts at zero for each object. A template
            // naming itself is stopped at the ninth expansion. A template whose child uses the
            // same template expands just once per level, so the depth test ends it: depths 0 to 8
            // expand, depth 9 is refused. The object is still built from what was merged so far.
            if (++expansions > kMaxTemplateDepth || depth > kMaxTemplateDepth) {
                ctx_.error("template", "templates nest too deeply (a template that includes itself?)");
                change().erase("template");
                break;
            }
            const json* base = SceneBuilder::templateObject(engine_, tpl);
            if (!base) {
                ctx_.error("template", "cannot use the template \"" + tpl + "\"");
                change().erase("template");
                break;
            }
            // Every template in the chain adds its root name, so paths written inside any of them
            // still find this object when the entry has renamed it.
            templateNames.push_back(codec_detail::textOr(*base, "name", "Object"));
            // The nearer source wins: the entry goes over its template, and that result goes over
            // the template's own template in the next pass. The "template" key is then taken from
            // the base, which moves the loop to the next link, or removed, which ends it.
            json merged = mergeOver(*base, *entry);
            if (base->contains("template"))
                merged["template"] = (*base)["template"];
            else
                merged.erase("template");
            // Covers a template that has no name either. After the first pass a name is present,
            // so in a longer chain the first template names the object, not the ones behind it.
            if (!entry->contains("name")) merged["name"] = codec_detail::textOr(*base, "name", name);
            changed = std::move(merged);
            entry = &changed;
        }
        name = codec_detail::textOr(*entry, "name", "Object");
        path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx_.objectPath = path;

        SceneObject& o = engine_.createObject(name, parent);
        // The names stay on the stack while this object's values, components and children are
        // read. Nested copies push theirs later, which is why resolve walks the stack backwards to
        // try the innermost copy first.
        for (const std::string& t : templateNames) ctx_.scopes.emplace_back(t, &o);
        readObjectValues(*entry, o);

        if (entry->contains("components")) {
            const json& comps = (*entry)["components"];
            if (!comps.is_array()) {
                ctx_.error("components", "expected a list of components");
            } else {
                if (comps.size() > static_cast<size_t>(SceneLimits::kMaxComponents))
                    ctx_.error("components", "more than " + std::to_string(SceneLimits::kMaxComponents) +
                                                 " components on one object; the rest are left out");
                size_t count = std::min(comps.size(), static_cast<size_t>(SceneLimits::kMaxComponents));
                for (size_t i = 0; i < count; ++i) buildComponent(comps[i], o, path);
            }
        }
        if (entry->contains("children")) {
            const json& children = (*entry)["children"];
            if (!children.is_array()) {
                // buildComponent leaves its last class name in the context; without this the error
                // would be put down to that component.
                ctx_.className.clear();
                ctx_.objectPath = path;
                ctx_.error("children", "expected a list of objects");
            } else {
                for (const json& child : children) buildObject(child, &o, path, depth + 1);
            }
        }
        // Removes exactly what this object pushed, its children having removed theirs already. A
        // return added between the push and this line would leave the names visible to later
        // siblings.
        ctx_.scopes.resize(ctx_.scopes.size() - templateNames.size());
        return &o;
    }

    // Sets the values of the object itself. Unknown keys are reported without stopping the rest,
    // and a value outside its limits leaves the object with what createObject gave it.
    void readObjectValues(const json& entry, SceneObject& o) {
        static const char* known[] = {"name",     "tag",   "layer",      "active",   "position",
                                      "rotation", "scale", "components", "children", "template"};
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok)
                ctx_.error(it.key(),
                           "unknown object value (known: name, tag, layer, active, position, rotation, scale, "
                           "components, children, template)");
        }
        if (entry.contains("tag")) {
            std::string tag;
            if (FieldCodec<std::string>::read(entry["tag"], tag, ctx_, "tag")) o.setTag(tag.empty() ? "Untagged" : tag);
        }
        if (entry.contains("layer")) {
            // Anything but a string or a whole number becomes -1 and fails the range test with the
            // other bad layers; 2.0 is refused too, since JSON reads it as a floating-point
            // number. Valid indexes are 0 to 31.
            const json& l = entry["layer"];
            int layer =
                l.is_string() ? Layers::nameToLayer(l.get<std::string>()) : (l.is_number_integer() ? l.get<int>() : -1);
            if (layer < 0 || layer >= 32)
                ctx_.error("layer", "unknown physics layer " + codec_detail::describe(l));
            else
                o.setLayer(layer);
        }
        Vec3 p;
        if (entry.contains("position") && FieldCodec<Vec3>::read(entry["position"], p, ctx_, "position")) {
            if (withinLimit(p, SceneLimits::kMaxPosition))
                o.setLocalPosition(p);
            else
                ctx_.error("position", "each coordinate must lie within ±" + limitText(SceneLimits::kMaxPosition) +
                                           " units, found " + codec_detail::describe(entry["position"]));
        }
        Quat q;
        if (entry.contains("rotation") && FieldCodec<Quat>::read(entry["rotation"], q, ctx_, "rotation"))
            o.setLocalRotation(q);
        if (entry.contains("scale")) {
            const json& s = entry["scale"];
            Vec3 sc;
            bool read = false;
            if (s.is_number()) {
                // A single number scales x and y and leaves z at 1, so 2 gives (2, 2, 1). A scale
                // of two values gets the same z below.
                float uniform = 1;
                read = FieldCodec<float>::read(s, uniform, ctx_, "scale");
                sc = {uniform, uniform, 1};
            } else if (FieldCodec<Vec3>::read(s, sc, ctx_, "scale")) {
                read = true;
                if (s.size() == 2) sc.z = 1;
            }
            if (read && withinLimit(sc, SceneLimits::kMaxScale))
                o.setLocalScale(sc);
            else if (read)
                ctx_.error("scale", "each factor must lie within ±" + limitText(SceneLimits::kMaxScale) + ", found " +
                                        codec_detail::describe(s));
        }
        if (entry.contains("active")) {
            bool active = true;
            if (FieldCodec<bool>::read(entry["active"], active, ctx_, "active") && !active) o.setActive(false);
        }
    }

    // Fills the component before attaching it, so the object receives it with its scene values in
    // place. An unknown class, or an abstract one without `create`, attaches nothing, while a bad
    // field costs just that field.
    void buildComponent(const json& comp, SceneObject& o, const std::string& path) {
        ctx_.objectPath = path;
        ctx_.className.clear();
        if (!comp.is_object() || !comp.contains("class") || !comp["class"].is_string()) {
            ctx_.error("components", "a component needs a \"class\" name");
            return;
        }
        std::string cls = comp["class"].get<std::string>();
        const ClassInfo* info = Reflection::find(cls);
        if (!info) {
            ctx_.error("", "unknown component class \"" + cls + "\"");
            return;
        }
        if (!info->create) {
            ctx_.error("", "the component class \"" + cls + "\" cannot be used on its own");
            return;
        }
        std::unique_ptr<Component> c = info->create();
        ctx_.className = cls;
        // A json object iterates in key order, so fields are read alphabetically, not in the order
        // of the file or of registration. A field's reader must not count on another field having
        // been set.
        for (auto it = comp.begin(); it != comp.end(); ++it) {
            if (it.key() == "class") continue;
            if (it.key() == "enabled") {
                bool e = true;
                if (FieldCodec<bool>::read(*it, e, ctx_, "enabled")) c->setEnabled(e);
                continue;
            }
            const FieldInfo* f = info->findField(it.key());
            if (!f) {
                ctx_.error(it.key(), "unknown field");
                continue;
            }
            if (!withinFieldLimits(*it, *f, 0)) {
                ctx_.error(it.key(), "every number must lie within " + limitText(f->lowest) + " and " +
                                         limitText(f->highest) + ", found " + codec_detail::describe(*it));
                continue;
            }
            // The result is dropped on purpose of the loop: a field that fails to read does not
            // keep the component from being attached.
            f->read(*c, *it, ctx_);
        }
        o.attach(std::move(c));
    }

    // The numbers of a value (of its lists and objects too) within the field's limits.
    static bool withinFieldLimits(const json& value, const FieldInfo& f, int depth) {
        // Both ends are allowed: with limits(0, 10000), 10000 passes and 10001 fails. One number
        // outside refuses the whole value, lists included. Fields without limits have infinite
        // bounds.
        if (value.is_number()) {
            double d = value.get<double>();
            return d >= f.lowest && d <= f.highest;
        }
        if (!value.is_structured()) return true;
        if (depth > 4) return true;  // the field's own reader refuses values this deep
        for (const json& e : value)
            if (!withinFieldLimits(e, f, depth + 1)) return false;
        return true;
    }
    // A NaN coordinate fails its comparison and so counts as outside.
    static bool withinLimit(Vec3 v, float limit) {
        return std::fabs(v.x) <= limit && std::fabs(v.y) <= limit && std::fabs(v.z) <= limit;
    }
    // %g keeps messages short: 10000 prints as "10000" where std::to_string would give
    // "10000.000000", and a missing limit prints as "inf" or "-inf".
    static std::string limitText(double limit) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", limit);
        return text;
    }

    Engine& engine_;
    SceneObject* parent_;
    LoadContext ctx_;
    // The top-level objects of this build, which are children of parent_ when one is given. An
    // object is added once everything below it has been built.
    std::vector<SceneObject*> roots_;
    int built_ = 0;
    bool reportedObjectCount_ = false;
};

}  // namespace

// Returns nothing when the text does not parse or has no scene name. A bad resolution or
// orientation is reported and the file still loads. "objects" is taken unchecked; Builder reports
// a wrong shape when the scene is built.
std::optional<SceneFile> SceneFile::parse(const std::string& text, const std::string& source) {
    auto j = parseContentJson(text, source);
    if (!j) return std::nullopt;
    if (!j->is_object() || !j->contains("scene") || !(*j)["scene"].is_string()) {
        Log::error(source + ": a scene file needs a \"scene\" name");
        return std::nullopt;
    }
    SceneFile f;
    f.source = source;
    f.name = (*j)["scene"].get<std::string>();
    LoadContext ctx;
    ctx.file = source;
    if (j->contains("referenceResolution"))
        FieldCodec<Vec2>::read((*j)["referenceResolution"], f.referenceResolution, ctx, "referenceResolution");
    if (j->contains("orientation")) {
        // A value that is not a string becomes empty text and so ends in the error branch below.
        std::string o = (*j)["orientation"].is_string() ? (*j)["orientation"].get<std::string>() : "";
        if (o == "portrait")
            f.orientation = ScreenOrientation::Portrait;
        else if (o == "landscape")
            f.orientation = ScreenOrientation::Landscape;
        else
            ctx.error("orientation", "expected \"landscape\" or \"portrait\"");
    }
    if (j->contains("objects")) f.objects = std::move((*j)["objects"]);
    return f;
}

std::optional<SceneFile> SceneFile::load(const ContentFiles& content, const std::string& path) {
    std::string source = content.where(path);
    auto text = readContentFile(content, path, source);
    if (!text) return std::nullopt;
    return parse(*text, source);
}

std::optional<SceneFile> SceneFile::load(const std::filesystem::path& file) {
    auto text = readContentFile(file, file.string());
    if (!text) return std::nullopt;
    return parse(*text, file.string());
}

// Hooks stay suspended until the tree is complete and deferred work is done; resuming earlier
// would expose a half-built tree. Objects may be destroyed by the time the hooks have resumed, so
// dead roots are left out of the result.
std::vector<SceneObject*> SceneBuilder::build(Engine& engine, const json& objects, const std::string& source,
                                              SceneObject* parent) {
    engine.suspendHooks();
    std::vector<SceneObject*> roots;
    {
        Builder b(engine, source, parent);
        roots = b.run(objects);
    }
    engine.resumeHooks(roots);
    std::vector<SceneObject*> alive;
    for (SceneObject* r : roots)
        if (r->isAlive()) alive.push_back(r);
    return alive;
}

namespace {
// Parsed templates are kept for the whole run; content does not change while the game runs.
std::map<std::string, std::optional<json>>& templateCache() {
    // An entry without a value records a load that failed, so the file is not read again until
    // forgetTemplates empties the map.
    static std::map<std::string, std::optional<json>> cache;
    return cache;
}
}  // namespace

// Ends the life of every pointer templateObject has handed out, so it must not run while a build
// is expanding templates.
void SceneBuilder::forgetTemplates() { templateCache().clear(); }

// Returns a pointer into the cache, or null when the template cannot be used. std::map does not
// move its elements when others are added, so the pointer stays valid while further templates are
// loaded.
const json* SceneBuilder::templateObject(Engine& engine, const std::string& templatePath) {
    auto& cache = templateCache();
    // The test looks at the text alone, so ".." is refused anywhere, even in "a..b". It comes
    // before the cache, so the message is repeated on each use.
    if (templatePath.find("..") != std::string::npos || (!templatePath.empty() && templatePath[0] == '/')) {
        Log::error("template path \"" + templatePath + "\" must stay inside the content folder");
        return nullptr;
    }
    const ContentFiles& content = engine.content();
    std::string key = content.where(templatePath);
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::optional<json> value;
        const bool exists = content.isFile(templatePath);
        auto text = exists ? readContentFile(content, templatePath, templatePath) : std::nullopt;
        if (!exists) {
            Log::error(templatePath + ": cannot read the template file");
        } else if (auto j = text ? parseContentJson(std::move(*text), templatePath) : std::nullopt) {
            if (j->is_object() && j->contains("object") && (*j)["object"].is_object())
                value = std::move((*j)["object"]);
            else
                Log::error(templatePath + ": a template file needs an \"object\"");
        }
        it = cache.emplace(key, std::move(value)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// Writes the object as it stands now. No "template" key is written, so whatever came from a
// template appears in full.
json SceneBuilder::toJson(const SceneObject& o, const DumpContext& ctx) {
    json j;
    j["name"] = o.name();
    j["tag"] = o.tag();
    std::string layer = Layers::layerToName(o.layer());
    // A layer without a name is written as its number; readObjectValues accepts both forms.
    j["layer"] = layer.empty() ? json(o.layer()) : json(layer);
    j["active"] = o.activeSelf();
    Vec3 p = o.localPosition(), s = o.localScale(), e = o.localEulerAngles();
    j["position"] = {p.x, p.y, p.z};
    j["rotation"] = {e.x, e.y, e.z};
    j["scale"] = {s.x, s.y, s.z};
    json comps = json::array();
    for (const auto& c : o.components()) {
        if (!c->isAlive() || !c->classInfo()) continue;
        json cj;
        cj["class"] = c->className();
        // Written just for a disabled component; on loading, a missing "enabled" leaves the
        // component as it was created.
        if (!c->enabled()) cj["enabled"] = false;
        // Base fields come first, so if a derived class registers the same name again, its value
        // is the one that remains.
        for (const FieldInfo* f : c->classInfo()->allFields()) cj[f->name] = f->write(*c, ctx);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    json kids = json::array();
    for (const auto& ch : o.childrenOwned())
        if (ch->isAlive()) kids.push_back(toJson(*ch, ctx));
    j["children"] = std::move(kids);
    return j;
}

}  // namespace engine
