/*
 * Keeps the process-wide table of component classes and answers lookups by name or C++ type.
 * Registration passes through Reflection::add, which stores each accepted ClassInfo under both
 * keys. Field and method searches start at a class and climb through base(), which asks the same
 * table for the parent. Reflection::call uses that search to run a method on one component, and
 * callOnObject repeats it over an object's components.
 */
#include "engine/core/Reflection.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// byName owns the entries and byType points at the same objects, so an entry must not be removed
// from byName alone.
struct Registry {
    std::map<std::string, std::unique_ptr<ClassInfo>> byName;
    std::unordered_map<std::type_index, ClassInfo*> byType;
    std::vector<std::string> refusals;
};
Registry& registry() {
    // Built on first use, so registrations run by static initialisers in other source files find
    // it ready in whatever order they run.
    static Registry r;
    return r;
}
}  // namespace

// The parent is looked up at each call rather than at registration, so a base may register after
// its subclasses. A base that was never registered reads as nullptr and ends the climb.
const ClassInfo* ClassInfo::base() const {
    if (baseType == typeid(void)) return nullptr;
    return Reflection::find(baseType);
}

const FieldInfo* ClassInfo::findField(const std::string& fieldName) const {
    for (const ClassInfo* c = this; c; c = c->base())
        for (const FieldInfo& f : c->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::findMethod(const std::string& methodName) const {
    for (const ClassInfo* c = this; c; c = c->base())
        for (const MethodInfo& m : c->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> ClassInfo::allFields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->base()) chain.push_back(c);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
    return out;
}

bool ClassInfo::isA(const std::string& className) const {
    for (const ClassInfo* c = this; c; c = c->base())
        if (c->name == className) return true;
    return false;
}

const ClassInfo* Reflection::find(const std::string& name) {
    auto it = registry().byName.find(name);
    return it == registry().byName.end() ? nullptr : it->second.get();
}

const ClassInfo* Reflection::find(std::type_index type) {
    auto it = registry().byType.find(type);
    return it == registry().byType.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> Reflection::all() {
    std::vector<const ClassInfo*> out;
    for (auto& [name, info] : registry().byName) out.push_back(info.get());
    return out;
}

std::string Reflection::typeName(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free, which ignores
    // null.
    std::free(readable);
    return out;
}

bool Reflection::add(std::unique_ptr<ClassInfo> info) {
    Registry& r = registry();
    // The first registration keeps its name and its type; a second one is refused whole, so that
    // nothing ever points at a replaced entry.
    std::string refusal;
    if (auto it = r.byName.find(info->name); it != r.byName.end())
        refusal = "two component classes are registered as \"" + info->name + "\": " + typeName(it->second->type) +
                  " keeps the name and " + typeName(info->type) + " is refused; rename one of them";
    else if (auto t = r.byType.find(info->type); t != r.byType.end())
        refusal = "the component class " + typeName(info->type) + " is registered twice, as \"" + t->second->name +
                  "\" and as \"" + info->name + "\"; the second is refused";
    if (!refusal.empty()) {
        r.refusals.push_back(refusal);
        Log::error(refusal);
        return false;
    }
    // Taken before the move below, which leaves info empty.
    ClassInfo* raw = info.get();
    r.byType[raw->type] = raw;
    r.byName[raw->name] = std::move(info);
    return true;
}

const std::vector<std::string>& Reflection::refusedRegistrations() { return registry().refusals; }

bool Reflection::call(Component& target, const std::string& method, const Json& argument) {
    const ClassInfo* info = target.classInfo();
    const MethodInfo* m = info ? info->findMethod(method) : nullptr;
    if (!m) {
        Log::error("no method \"" + method + "\" on " + (info ? info->name : std::string("an unregistered component")) +
                   " of \"" + target.sceneObject().path() + "\"");
        return false;
    }
    // Only JSON exceptions, such as an argument of the wrong type, are turned into a false result;
    // others pass to the caller.
    try {
        m->call(target, argument);
    } catch (const nlohmann::json::exception& e) {
        Log::error("bad argument for \"" + method + "\" on \"" + target.sceneObject().path() + "\": " + e.what());
        return false;
    }
    return true;
}

bool Reflection::callOnObject(SceneObject& target, const std::string& method, const Json& argument) {
    // Refs are gathered first because a called method may add or destroy components. One destroyed
    // on the way reads as nullptr and is skipped, and one added on the way is not called.
    std::vector<Ref<Component>> comps;
    for (const auto& c : target.components()) comps.emplace_back(c.get());
    bool any = false;
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || !c->classInfo() || !c->classInfo()->findMethod(method)) continue;
        // Set before the call, so a method that exists but rejects its argument still counts as
        // found.
        any = true;
        call(*c, method, argument);
    }
    if (!any) Log::error("no component of \"" + target.path() + "\" has the method \"" + method + "\"");
    return any;
}

}  // namespace engine
