/*
 * Finds components by their registered class name and reads, writes or calls their members through
 * reflection, so a caller needs no header of the target class. The two lookups hand out plain
 * pointers to components that the scene objects hold; the other functions take such a component
 * and look the member up in its class info on each call. A component without class info counts as
 * having no fields and no methods.
 */
#include "game/persistence/ComponentByName.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace playhouse {

engine::Component* componentNamed(const engine::SceneObject& object, const std::string& className) {
    for (const auto& component : object.components()) {
        // classInfo() may be null, so it is tested before isA is asked of it.
        if (component->isAlive() && component->classInfo() && component->classInfo()->isA(className))
            return component.get();
    }
    return nullptr;
}

std::vector<engine::Component*> sceneComponentsNamed(const engine::Engine& engine, const std::string& className,
                                                     bool activeOnly) {
    std::vector<engine::Component*> found;
    for (engine::SceneObject* object : engine.allObjects()) {
        if (activeOnly && !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (!component->isAlive() || !component->classInfo() || !component->classInfo()->isA(className)) continue;
            if (activeOnly && !component->enabled()) continue;
            found.push_back(component.get());
        }
    }
    return found;
}

std::optional<nlohmann::json> fieldValue(const engine::Component& component, const std::string& field) {
    const engine::ClassInfo* info = component.classInfo();
    const engine::FieldInfo* found = info ? info->findField(field) : nullptr;
    if (!found) return std::nullopt;
    engine::DumpContext context;
    // An object reference is written as its hierarchy path, a null one as an empty string.
    context.pathOf = [](const engine::SceneObject* object) { return object ? object->path() : std::string(); };
    return found->write(component, context);
}

bool setFieldValue(engine::Component& component, const std::string& field, const nlohmann::json& value) {
    const engine::ClassInfo* info = component.classInfo();
    const engine::FieldInfo* found = info ? info->findField(field) : nullptr;
    if (!found) return false;
    engine::LoadContext context;
    context.file = "the saved state";
    context.objectPath = component.sceneObject().path();
    context.className = info->name;
    // Both must hold: a read that returns true but has counted errors in the context still gives
    // false.
    return found->read(component, value, context) && context.errorCount == 0;
}

bool callIfPresent(engine::Component& component, const std::string& method) {
    const engine::ClassInfo* info = component.classInfo();
    if (!info || !info->findMethod(method)) return false;
    return engine::Reflection::call(component, method);
}

}  // namespace playhouse
