// The app's life as the host reports it: asked to close, gone to the background and back.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Every active and enabled component now, in hierarchy order; held by weak references, since a
// hook may destroy what comes after it.
std::vector<Ref<Component>> listeningComponents(const Engine& engine) {
    std::vector<Ref<Component>> out;
    for (SceneObject* object : engine.allObjects())
        for (const auto& component : object->components())
            if (component->isActiveAndEnabled()) out.emplace_back(component.get());
    return out;
}

}  // namespace

void Engine::applicationWillClose() {
    if (closing_) return;
    if (inFrame_) {
        Log::error("Engine::applicationWillClose called from inside a frame; ignored");
        return;
    }
    closing_ = true;
    Log::info("app: asked to close");
    for (const Ref<Component>& component : listeningComponents(*this))
        if (Component* c = component.get(); c && c->isActiveAndEnabled()) c->onApplicationQuit();
}

void Engine::setInBackground(bool inBackground) {
    if (inBackground == inBackground_) return;
    if (inFrame_) {
        Log::error("Engine::setInBackground called from inside a frame; ignored");
        return;
    }
    Log::info(inBackground ? "app: gone to the background" : "app: back from the background");
    // Going away, the components act while time still runs; coming back, time runs again first.
    if (!inBackground) inBackground_ = false;
    for (const Ref<Component>& component : listeningComponents(*this))
        if (Component* c = component.get(); c && c->isActiveAndEnabled()) c->onApplicationPause(inBackground);
    inBackground_ = inBackground;
    for (EngineSystem* s : byPhase_)
        if (s) s->onAppBackground(*this, inBackground);
}

}  // namespace engine
