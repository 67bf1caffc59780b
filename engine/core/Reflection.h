#pragma once
// The reflection registry: component classes with their scene fields and bindable methods, by name.
//
// Each component class registers itself once, in its own source file:
//
//   void Shelf::reflect(ClassBuilder<Shelf>& c) {
//       c.base<PlacingArea>();                        // fields and methods of a registered base
//       c.field("isAutoGet", &Shelf::isAutoGet);
//       c.method("Open", &Shelf::Open);                // bindable by buttons, animation events, invoke
//   }
//   PLAYHOUSE_REGISTER_COMPONENT(Shelf)
//
// Names are unique: a second class registered under a name already taken is refused with an
// error naming both classes (the first keeps the name).
//
// The scene loader sets fields from scene files through it, the dump writes them back, and
// buttons, animation events and invoke-by-name call methods through it. How a C++ type reads
// from and writes to JSON is FieldCodec<T> (engine/core/FieldCodec.h).

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"

namespace engine {

using Json = nlohmann::json;

struct FieldInfo {
    std::string name;
    // Every number in the field's value (a list's or a range's too) lies within [lowest, highest];
    // a scene value outside is a content error and the field keeps its default.
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    std::function<bool(Component&, const Json&, LoadContext&)> read;
    std::function<Json(const Component&, const DumpContext&)> write;
};

struct MethodInfo {
    std::string name;
    // Number of arguments (0 or 1); the argument arrives as JSON (null when none was given).
    int arity = 0;
    std::function<void(Component&, const Json&)> call;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool hasFrameStep = true;

    // The registered base class, or nullptr.
    const ClassInfo* base() const;
    // Searches this class, then its bases.
    const FieldInfo* findField(const std::string& fieldName) const;
    const MethodInfo* findMethod(const std::string& methodName) const;
    // Base fields first, then this class's, in registration order.
    std::vector<const FieldInfo*> allFields() const;
    bool isA(const std::string& className) const;
};

class Reflection {
public:
    static const ClassInfo* find(const std::string& name);
    static const ClassInfo* find(std::type_index type);
    static std::vector<const ClassInfo*> all();
    // Adds a class. A name or a class that is registered already is refused: the first
    // registration stays as it was, the refusal is logged naming both classes and kept in
    // refusedRegistrations() (the content checker fails on any). Returns false when refused.
    static bool add(std::unique_ptr<ClassInfo> info);
    static const std::vector<std::string>& refusedRegistrations();
    // The readable C++ name of a type ("game::Shelf").
    static std::string typeName(std::type_index type);
    // Calls a bindable method by name; logs and returns false when there is no such method.
    static bool call(Component& target, const std::string& method, const Json& argument = nullptr);
    // Calls the method on every component of the object that has it (animation events); logs
    // once when none has it.
    static bool callOnObject(SceneObject& target, const std::string& method, const Json& argument = nullptr);
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class B>
    ClassBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.baseType = typeid(B);
        return *this;
    }

    template <class V, class Owner>
    ClassBuilder& field(const std::string& name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        FieldInfo f;
        f.name = name;
        f.read = [member, name](Component& c, const Json& j, LoadContext& ctx) {
            return FieldCodec<V>::read(j, static_cast<T&>(c).*member, ctx, name);
        };
        f.write = [member](const Component& c, const DumpContext& ctx) {
            return FieldCodec<V>::write(static_cast<const T&>(c).*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Limits of the field added last: c.field("maxParticles", &P::maxParticles).limits(0, 10000).
    ClassBuilder& limits(double lowest, double highest) {
        info_.fields.back().lowest = lowest;
        info_.fields.back().highest = highest;
        return *this;
    }

    template <class Owner>
    ClassBuilder& method(const std::string& name, void (Owner::*fn)()) {
        MethodInfo m;
        m.name = name;
        m.call = [fn](Component& c, const Json&) { (static_cast<T&>(c).*fn)(); };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    template <class Owner, class A>
    ClassBuilder& method(const std::string& name, void (Owner::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        MethodInfo m;
        m.name = name;
        m.arity = 1;
        m.call = [fn, name](Component& c, const Json& j) {
            Arg value{};
            if (!j.is_null()) value = j.get<Arg>();
            (static_cast<T&>(c).*fn)(value);
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    // A method with a result whose result is dropped when bound (e.g. a routine starter).
    template <class Owner, class R>
    ClassBuilder& methodDiscardingResult(const std::string& name, R (Owner::*fn)()) {
        MethodInfo m;
        m.name = name;
        m.call = [fn](Component& c, const Json&) { (void)(static_cast<T&>(c).*fn)(); };
        info_.methods.push_back(std::move(m));
        return *this;
    }

private:
    ClassInfo& info_;
};

template <class T>
bool registerComponent(const char* name, void (*reflect)(ClassBuilder<T>&)) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    // Abstract bases register their fields for their subclasses but cannot be made themselves.
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::make_unique<T>(); };
    info->hasFrameStep = overridesFrameStep<T>;
    ClassBuilder<T> builder(*info);
    if (reflect) reflect(builder);
    return Reflection::add(std::move(info));
}

}  // namespace engine

// Registers a component class that has `static void reflect(engine::ClassBuilder<T>&)`.
#define PLAYHOUSE_REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool playhouseRegistered_##T = ::engine::registerComponent<T>(#T, &T::reflect);
// Registers a component class with no scene fields.
#define PLAYHOUSE_REGISTER_PLAIN_COMPONENT(T) \
    [[maybe_unused]] static const bool playhouseRegistered_##T = ::engine::registerComponent<T>(#T, nullptr);
