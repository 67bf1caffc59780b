#pragma once
// How each field type of a component reads from a scene file's JSON and writes back to it.
//
// Supported: bool, int, float, std::string, Vec2, Vec3, Quat, Color, LayerMask, enums that
// declare EnumNames, Ref<SceneObject>, Ref<T> of a component type (written as the object's
// path), TemplateRef, assets (std::shared_ptr<const T> of a type with `static
// std::shared_ptr<const T> loadAsset(const std::string& path, LoadContext&)` and a `path`
// member: sprites, audio clips, animation clips), and std::vector of any of these.
// A value of the wrong shape, or beyond the limits of SceneFile.h (numbers finite and within
// ±SceneLimits::kMaxNumber, lists of at most kMaxListLength, content paths inside the content
// folder), is a content error naming the file, object path and field; the field keeps its default.

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneLimits.h"

namespace engine {

class SceneObject;
class Component;

// Resolves object paths once every object of a file exists.
class ObjectResolver {
public:
    virtual ~ObjectResolver() = default;
    // The object at `path` ("Kitchen/Shelf/Point 1", from the file's root objects), or nullptr.
    virtual SceneObject* resolve(const std::string& path) const = 0;
};

// Where a value is being read, for error messages, and the references left to resolve.
class LoadContext {
public:
    std::string file;        // the scene or template file, as named in messages
    std::string objectPath;  // path of the object being read
    std::string className;   // component being read
    // Where the file's pictures, sounds, clips and templates are read from (none: not checked).
    std::shared_ptr<const ContentFiles> content;
    int errorCount = 0;
    // Copies of templates that enclose the object being read, innermost last: a path that starts
    // with a template's own root name resolves inside that copy.
    std::vector<std::pair<std::string, SceneObject*>> scopes;

    // Logs "file: object path: class.field: message".
    void error(const std::string& field, const std::string& message);
    // Runs `resolve` once the whole file is built.
    void defer(std::function<void(const ObjectResolver&, LoadContext&)> resolve);
    void runDeferred(const ObjectResolver& resolver);

private:
    struct Deferred {
        std::string objectPath, className;
        std::vector<std::pair<std::string, SceneObject*>> scopes;
        std::function<void(const ObjectResolver&, LoadContext&)> fn;
    };
    std::vector<Deferred> deferred_;
};

// How a dump names objects (paths from the scene root; copies use paths inside the copy).
struct DumpContext {
    std::function<std::string(const SceneObject*)> pathOf;
};

// A template file in the content folder, e.g. "templates/cup.json".
struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

// Enums list their names: template <> struct EnumNames<Fill> { static constexpr std::array
// values{std::pair{Fill::Horizontal, "Horizontal"}, ...}; };
template <class E>
struct EnumNames;

template <class T, class = void>
struct FieldCodec;

namespace codec_detail {
std::string describe(const nlohmann::json& j);
// The string under `key` of a JSON object, or `fallback` when `j` is no object, has no such key or
// holds something else there (content may be wrong; reading it must not throw).
std::string textOr(const nlohmann::json& j, const char* key, const std::string& fallback);
// A number within ±SceneLimits::kMaxNumber (finite, never infinity) as a float.
bool readFloat(const nlohmann::json& j, float& out);
// True for a relative path inside the content folder ("art/cup.svg"); otherwise logs why.
bool checkContentPath(const std::string& path, LoadContext& ctx, const std::string& field);
SceneObject* objectOf(Component* c);
std::vector<Component*> componentsOf(SceneObject& o);
std::string dumpPathOfComponent(const Component* c, const DumpContext& ctx);
// Reads the path of an object (null: no object, nothing is called). Once every object of the load
// exists, `found` is called with the object at that path; a missing object is a content error
// naming the path. False, with the error, when `j` is neither null nor a string.
bool readObjectPath(const nlohmann::json& j, LoadContext& ctx, const std::string& f,
                    std::function<void(SceneObject&, LoadContext&)> found);
}  // namespace codec_detail

template <>
struct FieldCodec<bool> {
    static bool read(const nlohmann::json& j, bool& v, LoadContext& ctx, const std::string& f) {
        if (j.is_boolean()) return v = j.get<bool>(), true;
        if (j.is_number_integer()) return v = j.get<int>() != 0, true;
        ctx.error(f, "expected true or false, found " + codec_detail::describe(j));
        return false;
    }
    static nlohmann::json write(const bool& v, const DumpContext&) { return v; }
};

template <>
struct FieldCodec<int> {
    static bool read(const nlohmann::json& j, int& v, LoadContext& ctx, const std::string& f) {
        // Whole numbers in int's range only: converting a larger one is undefined.
        if (j.is_number()) {
            const double d = j.get<double>();
            if (d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max() && d == std::floor(d))
                return v = j.is_number_float() ? static_cast<int>(d) : static_cast<int>(j.get<std::int64_t>()), true;
        }
        ctx.error(f, "expected a whole number, found " + codec_detail::describe(j));
        return false;
    }
    static nlohmann::json write(const int& v, const DumpContext&) { return v; }
};

template <>
struct FieldCodec<float> {
    static bool read(const nlohmann::json& j, float& v, LoadContext& ctx, const std::string& f) {
        if (codec_detail::readFloat(j, v)) return true;
        ctx.error(f, j.is_number() ? "expected a number within ±1e9, found " + codec_detail::describe(j)
                                   : "expected a number, found " + codec_detail::describe(j));
        return false;
    }
    static nlohmann::json write(const float& v, const DumpContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static bool read(const nlohmann::json& j, std::string& v, LoadContext& ctx, const std::string& f) {
        if (j.is_string()) return v = j.get<std::string>(), true;
        if (j.is_null()) return v.clear(), true;
        ctx.error(f, "expected a string, found " + codec_detail::describe(j));
        return false;
    }
    static nlohmann::json write(const std::string& v, const DumpContext&) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    static bool read(const nlohmann::json& j, Vec2& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const Vec2& v, const DumpContext&) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vec3> {
    // [x, y] or [x, y, z]
    static bool read(const nlohmann::json& j, Vec3& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const Vec3& v, const DumpContext&) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldCodec<Quat> {
    // a number (degrees about z), [x, y, z] Euler degrees, or {"x","y","z","w"}
    static bool read(const nlohmann::json& j, Quat& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const Quat& v, const DumpContext&);
};

template <>
struct FieldCodec<Color> {
    // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa"
    static bool read(const nlohmann::json& j, Color& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const Color& v, const DumpContext&) { return {v.r, v.g, v.b, v.a}; }
};

template <>
struct FieldCodec<LayerMask> {
    // a list of layer names, or the bits as a number
    static bool read(const nlohmann::json& j, LayerMask& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const LayerMask& v, const DumpContext&);
};

template <>
struct FieldCodec<TemplateRef> {
    static bool read(const nlohmann::json& j, TemplateRef& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const TemplateRef& v, const DumpContext&) {
        return v.path.empty() ? nlohmann::json(nullptr) : nlohmann::json(v.path);
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(const nlohmann::json& j, E& v, LoadContext& ctx, const std::string& f) {
        if (j.is_string()) {
            for (const auto& [value, name] : EnumNames<E>::values)
                if (j.get<std::string>() == name) return v = value, true;
        } else if (j.is_number_integer()) {
            for (const auto& [value, name] : EnumNames<E>::values)
                if (static_cast<int>(value) == j.get<int>()) return v = value, true;
        }
        std::string names;
        for (const auto& [value, name] : EnumNames<E>::values) names += std::string(names.empty() ? "" : ", ") + name;
        ctx.error(f, "expected one of " + names + ", found " + codec_detail::describe(j));
        return false;
    }
    static nlohmann::json write(const E& v, const DumpContext&) {
        for (const auto& [value, name] : EnumNames<E>::values)
            if (value == v) return name;
        return static_cast<int>(v);
    }
};

// A reference to a scene object, written as its path.
template <>
struct FieldCodec<Ref<SceneObject>> {
    static bool read(const nlohmann::json& j, Ref<SceneObject>& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const Ref<SceneObject>& v, const DumpContext& ctx);
};

// A reference to a component, written as its object's path; the first component of the type on
// that object is taken.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx, const std::string& f) {
        v.reset();
        std::string path = j.is_string() ? j.get<std::string>() : std::string();
        return codec_detail::readObjectPath(j, ctx, f, [&v, path, f](SceneObject& o, LoadContext& c) {
            for (Component* comp : codec_detail::componentsOf(o))
                if (T* t = dynamic_cast<T*>(comp)) return v.reset(t);
            c.error(f, "the object \"" + path + "\" has no component of the needed type");
        });
    }
    static nlohmann::json write(const Ref<T>& v, const DumpContext& ctx) {
        if (!v) return nullptr;
        return codec_detail::dumpPathOfComponent(v.get(), ctx);
    }
};

// Assets: sprites, audio clips, animation clips. Loaded (and shared) by their content path.
template <class T>
struct FieldCodec<std::shared_ptr<const T>,
                  std::void_t<decltype(T::loadAsset(std::string(), std::declval<LoadContext&>()))>> {
    static bool read(const nlohmann::json& j, std::shared_ptr<const T>& v, LoadContext& ctx, const std::string& f) {
        v.reset();
        if (j.is_null()) return true;
        if (!j.is_string()) {
            ctx.error(f, "expected a content path, found " + codec_detail::describe(j));
            return false;
        }
        if (!codec_detail::checkContentPath(j.get<std::string>(), ctx, f)) return false;
        v = T::loadAsset(j.get<std::string>(), ctx);
        if (!v) {
            ctx.error(f, "cannot load \"" + j.get<std::string>() + "\"");
            return false;
        }
        return true;
    }
    static nlohmann::json write(const std::shared_ptr<const T>& v, const DumpContext&) {
        if (!v) return nullptr;
        return v->path;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx, const std::string& f) {
        if (j.is_null()) return v.clear(), true;
        if (!j.is_array()) {
            ctx.error(f, "expected a list, found " + codec_detail::describe(j));
            return false;
        }
        v.clear();
        if (j.size() > SceneLimits::kMaxListLength) {
            ctx.error(f, "a list of " + std::to_string(j.size()) + " entries; at most " +
                             std::to_string(SceneLimits::kMaxListLength) + " are read");
            return false;
        }
        v.resize(j.size());  // sized first: deferred references keep the elements' addresses
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            const std::string at = f + "[" + std::to_string(i) + "]";
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;  // std::vector<bool> hands out proxies, not bool&
                ok = FieldCodec<bool>::read(j[i], b, ctx, at) && ok;
                v[i] = b;
            } else {
                ok = FieldCodec<T>::read(j[i], v[i], ctx, at) && ok;
            }
        }
        return ok;
    }
    static nlohmann::json write(const std::vector<T>& v, const DumpContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::write(e, ctx));
        return out;
    }
};

}  // namespace engine
