#pragma once
// A UI button: a press that starts and ends over it (while it is interactable) is a click.
//
// A click plays the button's own audio source (when set) and calls its listeners: first those of
// the scene (each names an object, optionally a component class, a method and an argument,
// called through the reflection registry), then those added at run time to `onClick`.
// The target graphic (the Image on the button's object unless set) is tinted with the
// transition colours: normal, pressed while held, disabled while not interactable.
//
// Scene fields: "interactable", "onClickCalls" ([{"target": PATH, "component": CLASS,
// "method": NAME, "argument": VALUE}]), "audioSource", "targetGraphic", "normalColor",
// "pressedColor", "disabledColor".

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Graphic.h"

namespace engine {

// One listener set in the scene.
struct ButtonCall {
    Ref<SceneObject> target;
    std::string component;  // class name; empty = every component of the target that has the method
    std::string method;
    nlohmann::json argument;
};

template <>
struct FieldCodec<ButtonCall> {
    static bool read(const nlohmann::json& j, ButtonCall& v, LoadContext& ctx, const std::string& f);
    static nlohmann::json write(const ButtonCall& v, const DumpContext& ctx);
};

class Button : public Component {
public:
    bool interactable = true;
    std::vector<ButtonCall> onClickCalls;
    Ref<AudioSource> audioSource;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Listeners added at run time, after those of the scene.
    Event<> onClick;

    static void reflect(ClassBuilder<Button>& c);

    void onStart() override;
    void frameStep() override;

    // What a click does (the event system calls it; tests and code may too).
    void click();
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }

private:
    Graphic* graphic() const;
    bool pressed_ = false;
};

}  // namespace engine
