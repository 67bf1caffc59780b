/*
 * Loads, saves and runs a button's scene-set click calls and keeps its graphic tinted to match its
 * state. The event system sets the pressed flag and calls click. frameStep turns that flag and
 * interactable into a tint, while click plays the sound, runs the scene's calls by name through
 * Reflection and then raises onClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

bool FieldCodec<ButtonCall>::read(const nlohmann::json& j, ButtonCall& v, LoadContext& ctx, const std::string& f) {
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) {
        ctx.error(f, "a click call needs {\"target\": PATH, \"method\": NAME}");
        return false;
    }
    v.method = j["method"].get<std::string>();
    v.component = codec_detail::textOr(j, "component", "");
    // A missing argument or target is treated like an explicit null. The reference codec then
    // decides the result for the target, after the other members are already filled.
    v.argument = j.contains("argument") ? j["argument"] : nlohmann::json(nullptr);
    return FieldCodec<Ref<SceneObject>>::read(j.contains("target") ? j["target"] : nlohmann::json(nullptr), v.target,
                                              ctx, f + ".target");
}

nlohmann::json FieldCodec<ButtonCall>::write(const ButtonCall& v, const DumpContext& ctx) {
    nlohmann::json j;
    j["target"] = FieldCodec<Ref<SceneObject>>::write(v.target, ctx);
    if (!v.component.empty()) j["component"] = v.component;
    j["method"] = v.method;
    if (!v.argument.is_null()) j["argument"] = v.argument;
    return j;
}

void Button::reflect(ClassBuilder<Button>& c) {
    c.field("interactable", &Button::interactable)
        .field("onClickCalls", &Button::onClickCalls)
        .field("audioSource", &Button::audioSource)
        .field("targetGraphic", &Button::targetGraphic)
        .field("normalColor", &Button::normalColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor);
    c.method("click", &Button::click);
}

void Button::onStart() {
    if (!targetGraphic) targetGraphic = sceneObject().getComponent<Graphic>();
}

Graphic* Button::graphic() const { return targetGraphic.get(); }

void Button::frameStep() {
    // Not interactable wins over pressed, and the tint is rewritten at each frame step, so a value
    // set elsewhere does not last.
    if (Graphic* g = graphic()) g->tint = !interactable ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    if (AudioSource* a = audioSource.get()) a->play();
    // Copying the list keeps the loop valid if a listener edits onClickCalls or destroys the
    // button, and self tells afterwards whether members may still be touched.
    Ref<Button> self(this);
    // The listeners may destroy this button or switch the scene; each call is checked.
    std::vector<ButtonCall> calls = onClickCalls;
    for (const ButtonCall& call : calls) {
        SceneObject* target = call.target.get();
        if (!target) {
            Log::warning("a click call of \"" + (self ? sceneObject().path() : std::string("a button")) +
                         "\" has no target");
            continue;
        }
        if (call.component.empty()) {
            Reflection::callOnObject(*target, call.method, call.argument);
            continue;
        }
        bool found = false;
        for (const auto& comp : target->components()) {
            if (!comp->isAlive() || comp->className() != call.component) continue;
            found = true;
            Reflection::call(*comp, call.method, call.argument);
            // Only the first live match is called. Leaving at once also avoids walking on through
            // a component list that the call may have changed.
            break;
        }
        if (!found) Log::error("\"" + target->path() + "\" has no " + call.component + " for a click call");
    }
    if (self) onClick.raise();
}

PLAYHOUSE_REGISTER_COMPONENT(Button)

}  // namespace engine
