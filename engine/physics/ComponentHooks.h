#pragma once
// Calls a hook on the components of an object, the way physics reports reach them.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Calls `hook` on every component of `object` that is active and enabled when its turn comes.
// The list is taken first, so a hook may add, remove or destroy components and objects.
inline void callOnEnabledComponents(SceneObject& object, const std::function<void(Component&)>& hook) {
    std::vector<Ref<Component>> list;
    list.reserve(object.components().size());
    for (const auto& c : object.components()) list.emplace_back(c.get());
    for (auto& ref : list)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) hook(*c);
}

}  // namespace engine
