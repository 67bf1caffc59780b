#include "engine/core/FieldCodec.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void LoadContext::error(const std::string& field, const std::string& message) {
    ++errorCount;
    std::string where = file + ": " + (objectPath.empty() ? "(top level)" : objectPath);
    if (!className.empty() || !field.empty())
        where += ": " + className + (className.empty() || field.empty() ? "" : ".") + field;
    Log::error(where + ": " + message);
}

void LoadContext::defer(std::function<void(const ObjectResolver&, LoadContext&)> resolve) {
    deferred_.push_back({objectPath, className, scopes, std::move(resolve)});
}

void LoadContext::runDeferred(const ObjectResolver& resolver) {
    std::vector<Deferred> list;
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

std::string describe(const nlohmann::json& j) {
    std::string s = j.dump();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

bool readFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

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

bool FieldCodec<Vec2>::read(const nlohmann::json& j, Vec2& v, LoadContext& ctx, const std::string& f) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        v = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    ctx.error(f, "expected [x, y], found " + codec_detail::describe(j));
    return false;
}

bool FieldCodec<Vec3>::read(const nlohmann::json& j, Vec3& v, LoadContext& ctx, const std::string& f) {
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        bool numbers = true;
        for (auto& e : j) numbers = numbers && e.is_number();
        if (numbers) {
            v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
            return true;
        }
    }
    ctx.error(f, "expected [x, y] or [x, y, z], found " + codec_detail::describe(j));
    return false;
}

bool FieldCodec<Quat>::read(const nlohmann::json& j, Quat& v, LoadContext& ctx, const std::string& f) {
    if (j.is_number()) {
        v = Quat::fromEuler(0, 0, j.get<float>());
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
    auto number = [&](const char* k) { return j.contains(k) && j[k].is_number(); };
    if (j.is_object() && number("x") && number("y") && number("z") && number("w")) {
        v = Quat(j["x"].get<float>(), j["y"].get<float>(), j["z"].get<float>(), j["w"].get<float>()).normalized();
        return true;
    }
    ctx.error(f, "expected degrees about z, [x, y, z] degrees or {x, y, z, w}, found " + codec_detail::describe(j));
    return false;
}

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
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        bool numbers = true;
        for (auto& e : j) numbers = numbers && e.is_number();
        if (numbers) {
            v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
            return true;
        }
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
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
        v.path = j.get<std::string>();
        std::error_code ec;
        if (!ctx.contentDir.empty() && !std::filesystem::is_regular_file(ctx.contentDir / v.path, ec))
            ctx.error(f, "no template file \"" + v.path + "\"");
        return true;
    }
    ctx.error(f, "expected a template path, found " + codec_detail::describe(j));
    return false;
}

bool FieldCodec<Ref<SceneObject>>::read(const nlohmann::json& j, Ref<SceneObject>& v, LoadContext& ctx,
                                        const std::string& f) {
    v.reset();
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.error(f, "expected the path of an object, found " + codec_detail::describe(j));
        return false;
    }
    std::string path = j.get<std::string>();
    ctx.defer([&v, path, f](const ObjectResolver& r, LoadContext& c) {
        SceneObject* o = r.resolve(path);
        if (!o) return c.error(f, "no object at \"" + path + "\"");
        v.reset(o);
    });
    return true;
}

nlohmann::json FieldCodec<Ref<SceneObject>>::write(const Ref<SceneObject>& v, const DumpContext& ctx) {
    if (!v) return nullptr;
    return ctx.pathOf ? ctx.pathOf(v.get()) : v->path();
}

}  // namespace engine
