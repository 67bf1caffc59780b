/*
 * Converts JSON values from scene and template files into field values and back, and reports wrong
 * ones with the place they came from. A read either fills the field and returns true, or logs
 * through LoadContext::error and returns false. Floating-point values pass through readFloat,
 * which enforces the number limit. Object paths cannot be looked up while the file is still being
 * built, so readObjectPath queues a callback with defer, and runDeferred must be called once the
 * objects exist.
 */
#include "engine/core/FieldCodec.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Parts that are empty are left out, and the dot appears only between a class and a field. With
// class "Timer" and field "delay" on "Kitchen/Shelf", the text reads "scenes/kitchen.json:
// Kitchen/Shelf: Timer.delay: " and then the message.
void LoadContext::error(const std::string& field, const std::string& message) {
    ++errorCount;
    std::string where = file + ": " + (objectPath.empty() ? "(top level)" : objectPath);
    if (!className.empty() || !field.empty())
        where += ": " + className + (className.empty() || field.empty() ? "" : ".") + field;
    Log::error(where + ": " + message);
}

// Copies the current place and scopes, because the context will have moved on to other objects by
// the time the callback runs.
void LoadContext::defer(std::function<void(const ObjectResolver&, LoadContext&)> resolve) {
    deferred_.push_back({objectPath, className, scopes, std::move(resolve)});
}

// Puts each entry's place and scopes back into the context before its callback, so errors name the
// right object and paths resolve inside the right template copy. The context is left at the last
// entry's place.
void LoadContext::runDeferred(const ObjectResolver& resolver) {
    std::vector<Deferred> list;
    // A callback may defer more work; that goes into the emptied member, not the list being
    // walked, and waits for another call.
    list.swap(deferred_);
    for (auto& d : list) {
        objectPath = d.objectPath;
        className = d.className;
        scopes = d.scopes;
        d.fn(resolver, *this);
    }
}

namespace codec_detail {

std::string textOr(const nlohmann::json& j, const char* key, const std::string& fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

namespace {
// Writes at most `budget` characters of the value, and never more than a few levels into it
// (values may nest thousands deep; a full dump would recurse that far).
void describeInto(const nlohmann::json& j, std::string& out, size_t budget, int depth) {
    // The budget is tested between values, not within one, so a single long string can overshoot
    // it; describe makes the final cut.
    if (out.size() > budget) return;
    if (!j.is_structured()) {
        out += j.dump();
        return;
    }
    const bool object = j.is_object();
    out += object ? '{' : '[';
    // The outermost container has depth 0, so four levels are opened and a fifth shows only dots:
    // [[[[[1]]]]] becomes [[[[[...]]]]]. An empty container at that depth still prints as it is.
    if (depth >= 4 && !j.empty()) {
        out += "...";
    } else {
        bool first = true;
        for (auto it = j.begin(); it != j.end() && out.size() <= budget; ++it) {
            if (!first) out += ',';
            first = false;
            if (object) out += nlohmann::json(it.key()).dump() + ':';
            describeInto(*it, out, budget, depth + 1);
        }
    }
    out += object ? '}' : ']';
}
}  // namespace

// At most 60 characters result: a longer text keeps its first 57 and gains three dots.
std::string describe(const nlohmann::json& j) {
    std::string s;
    describeInto(j, s, 60, 0);
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

bool readFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Tested as a double, before narrowing, so `out` is left untouched by a value that is refused.
    if (!(std::fabs(d) <= SceneLimits::kMaxNumber)) return false;  // NaN fails too
    out = static_cast<float>(d);
    return true;
}

// "art/cup.svg" passes; an empty path, "/art/cup.svg", "art\cup.svg" and "art/../cup.svg" do not.
// A ".." part is refused even if the path would end up inside again, but dots within a name such
// as "a..b.svg" are fine, since whole parts are compared.
bool checkContentPath(const std::string& path, LoadContext& ctx, const std::string& field) {
    std::filesystem::path p(path);
    bool inside = !path.empty() && p.is_relative() && !p.has_root_name() && !p.has_root_directory() &&
                  path.find('\\') == std::string::npos;
    for (const auto& part : p)
        if (part == "..") inside = false;
    if (!inside)
        ctx.error(field, "the content path \"" + path.substr(0, 80) +
                             "\" must stay inside the content folder (relative, without \"..\")");
    return inside;
}

// Leaves out dead components, which can still be in the object's list, so a component reference
// never binds to one.
std::vector<Component*> componentsOf(SceneObject& o) {
    std::vector<Component*> out;
    for (const auto& c : o.components())
        if (c->isAlive()) out.push_back(c.get());
    return out;
}

std::string dumpPathOfComponent(const Component* c, const DumpContext& ctx) {
    return ctx.pathOf ? ctx.pathOf(&c->sceneObject()) : c->sceneObject().path();
}

}  // namespace codec_detail

namespace {
// Reads a list of `count` numbers (each within the limit) into `out`.
bool readNumbers(const nlohmann::json& j, size_t count, float* out) {
    // The length must match exactly. On failure the numbers before the bad one are already in
    // `out`, so callers pass a scratch array and copy it to the field only on success.
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!codec_detail::readFloat(j[i], out[i])) return false;
    return true;
}
// Lets the message mention the limit only when it is the cause: [1, 2e9] gets the note, [1, "a"]
// does not.
bool anyNumberBeyondLimit(const nlohmann::json& j) {
    if (!j.is_array()) return false;
    float ignored;
    for (const auto& e : j)
        if (e.is_number() && !codec_detail::readFloat(e, ignored)) return true;
    return false;
}
std::string limitNote(const nlohmann::json& j) { return anyNumberBeyondLimit(j) ? " within ±1e9" : ""; }
}  // namespace

bool FieldCodec<Vec2>::read(const nlohmann::json& j, Vec2& v, LoadContext& ctx, const std::string& f) {
    float n[2];
    if (readNumbers(j, 2, n)) {
        v = {n[0], n[1]};
        return true;
    }
    ctx.error(f, "expected [x, y]" + limitNote(j) + ", found " + codec_detail::describe(j));
    return false;
}

bool FieldCodec<Vec3>::read(const nlohmann::json& j, Vec3& v, LoadContext& ctx, const std::string& f) {
    // Zeros first, so that [3, 4] reads as (3, 4, 0).
    float n[3] = {0, 0, 0};
    if (j.is_array() && (j.size() == 2 || j.size() == 3) && readNumbers(j, j.size(), n)) {
        v = {n[0], n[1], n[2]};
        return true;
    }
    ctx.error(f, "expected [x, y] or [x, y, z]" + limitNote(j) + ", found " + codec_detail::describe(j));
    return false;
}

// The shape picks the meaning: 90 is a turn of 90 degrees about z, a list of three is Euler
// degrees, and an object holds the four quaternion parts.
bool FieldCodec<Quat>::read(const nlohmann::json& j, Quat& v, LoadContext& ctx, const std::string& f) {
    float degrees = 0;
    if (codec_detail::readFloat(j, degrees)) {
        v = Quat::fromEuler(0, 0, degrees);
        return true;
    }
    Vec3 e;
    if (j.is_array() && j.size() == 3) {
        LoadContext quiet;
        if (FieldCodec<Vec3>::read(j, e, quiet, f)) {
            v = Quat::fromEuler(e);
            return true;
        }
    }
    float x, y, z, w;
    // The key is checked first because indexing a const JSON object with a missing key is
    // undefined.
    auto number = [&](const char* k, float& out) { return j.contains(k) && codec_detail::readFloat(j[k], out); };
    // The sum of magnitudes rejects four zeros, which have no direction to normalize. Other
    // lengths are accepted: {0, 0, 0, 2} becomes {0, 0, 0, 1}.
    if (j.is_object() && number("x", x) && number("y", y) && number("z", z) && number("w", w) &&
        std::fabs(x) + std::fabs(y) + std::fabs(z) + std::fabs(w) > 0) {
        v = Quat(x, y, z, w).normalized();
        return true;
    }
    ctx.error(f, "expected degrees about z, [x, y, z] degrees or {x, y, z, w} (numbers within ±1e9), found " +
                     codec_detail::describe(j));
    return false;
}

// Written as three Euler angles whichever form was read; read takes that list back.
nlohmann::json FieldCodec<Quat>::write(const Quat& v, const DumpContext&) {
    Vec3 e = v.eulerAngles();
    return {e.x, e.y, e.z};
}

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool FieldCodec<Color>::read(const nlohmann::json& j, Color& v, LoadContext& ctx, const std::string& f) {
    // Ones first, so that a colour given without alpha is opaque.
    float n[4] = {1, 1, 1, 1};
    if (j.is_array() && (j.size() == 3 || j.size() == 4) && readNumbers(j, j.size(), n)) {
        v = {n[0], n[1], n[2], n[3]};
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
            // Each step reads the two digits after position i, which skips the '#'. For "#ff8000"
            // i is 0, 2 and 4, giving 255/255 = 1, 128/255 = about 0.5 and 0; alpha stays 1. Nine
            // characters add a step at i = 6 for alpha.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hexValue(s[i + 1]), lo = i + 2 < s.size() ? hexValue(s[i + 2]) : -1;
                if (hi < 0 || lo < 0)
                    ok = false;
                else
                    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = {ch[0], ch[1], ch[2], ch[3]};
                return true;
            }
        }
    }
    ctx.error(f, "expected [r, g, b, a] or \"#rrggbb\", found " + codec_detail::describe(j));
    return false;
}

// A whole number is taken as the bits themselves, so 5 means layers 0 and 2. In a list, each name
// sets the bit of its layer number. One unknown entry refuses the whole list, and the field keeps
// its value because it is assigned only after the loop.
bool FieldCodec<LayerMask>::read(const nlohmann::json& j, LayerMask& v, LoadContext& ctx, const std::string& f) {
    if (j.is_number_integer()) {
        v = LayerMask(static_cast<uint32_t>(j.get<long long>()));
        return true;
    }
    if (j.is_array()) {
        uint32_t bits = 0;
        for (auto& e : j) {
            int layer = e.is_string() ? Layers::nameToLayer(e.get<std::string>()) : -1;
            if (layer < 0) {
                ctx.error(f, "unknown layer " + codec_detail::describe(e));
                return false;
            }
            bits |= 1u << layer;
        }
        v = LayerMask(bits);
        return true;
    }
    ctx.error(f, "expected a list of layer names, found " + codec_detail::describe(j));
    return false;
}

// Goes through the bits from 0 to 31, so the dump is in layer order, whatever order the file used.
nlohmann::json FieldCodec<LayerMask>::write(const LayerMask& v, const DumpContext&) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < 32; ++i)
        if (v.contains(i)) {
            std::string n = Layers::layerToName(i);
            out.push_back(n.empty() ? nlohmann::json(i) : nlohmann::json(n));
        }
    return out;
}

bool FieldCodec<TemplateRef>::read(const nlohmann::json& j, TemplateRef& v, LoadContext& ctx, const std::string& f) {
    if (j.is_null()) return v.path.clear(), true;
    if (j.is_string()) {
        if (!codec_detail::checkContentPath(j.get<std::string>(), ctx, f)) return false;
        v.path = j.get<std::string>();
        // A missing file is logged and counted, but the path is kept and the read still succeeds.
        // Without a content folder to look in, the check is left out.
        if (ctx.content && !ctx.content->location().empty() && !ctx.content->isFile(v.path))
            ctx.error(f, "no template file \"" + v.path + "\"");
        return true;
    }
    ctx.error(f, "expected a template path, found " + codec_detail::describe(j));
    return false;
}

// True means only that the value had the right shape; whether the object exists is known when
// runDeferred calls back. A missing object is then reported through the context passed to the
// callback.
bool codec_detail::readObjectPath(const nlohmann::json& j, LoadContext& ctx, const std::string& f,
                                  std::function<void(SceneObject&, LoadContext&)> found) {
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.error(f, "expected the path of an object, found " + codec_detail::describe(j));
        return false;
    }
    std::string path = j.get<std::string>();
    // The path and field name are captured by value because the caller's strings may be gone when
    // this runs.
    ctx.defer([path, f, found = std::move(found)](const ObjectResolver& r, LoadContext& c) {
        SceneObject* o = r.resolve(path);
        if (!o) return c.error(f, "no object at \"" + path + "\"");
        found(*o, c);
    });
    return true;
}

bool FieldCodec<Ref<SceneObject>>::read(const nlohmann::json& j, Ref<SceneObject>& v, LoadContext& ctx,
                                        const std::string& f) {
    // Reset at once, so the reference stays empty if the path is null, of the wrong type or not
    // found.
    v.reset();
    // The callback holds the address of the field, so the field must not move or be destroyed
    // before runDeferred. The list codec sizes its vector up front for this reason.
    return codec_detail::readObjectPath(j, ctx, f, [&v](SceneObject& o, LoadContext&) { v.reset(&o); });
}

// An empty reference becomes null, which read accepts as no object.
nlohmann::json FieldCodec<Ref<SceneObject>>::write(const Ref<SceneObject>& v, const DumpContext& ctx) {
    if (!v) return nullptr;
    return ctx.pathOf ? ctx.pathOf(v.get()) : v->path();
}

}  // namespace engine
