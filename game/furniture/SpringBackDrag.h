#pragma once
// What ItemDrag and ItemsDrag share: an item pressed on its own collider follows the finger on
// the "Drag" sorting layer and, released anywhere, flies back in 0.5 s (`isTranslate`) or jumps
// back to where the press began, its collider off until it is back. An assembled piece
// (`isAssembling`) shows at `originalScale` while held and takes back its assembled scale on the
// way home. The two subclasses differ in the extras they switch (the hooks below).

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace playhouse {

class SpringBackDrag : public engine::Component {
public:
    // ---- scene values ----
    engine::Vec3 originalScale;
    engine::Vec3 originalPosition;  // world position at the last press: where the item returns
    bool isColide = false;          // held
    engine::Ref<engine::SceneObject> itemToAnimateOnTap;
    bool isAssembling = false;
    float assemblingScale = 0;
    bool isAnimate = false;
    bool showIndicator = false;
    engine::Ref<engine::SceneObject> ind;
    bool isTranslate = false;

    static constexpr float kReturnSeconds = 0.5f;

    void onStart() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    // An item switched off while held lets go of the camera pan.
    void onDisabled() override;

    // End of the return: collider on, "Default" layer, animation and breathing hint back.
    void OnMouseUpWokring();

    // Neither held nor on its way home: resting in its place.
    bool isResting() const { return !isColide && !returning; }

    void addActionDown(std::function<void()> f) { ActionDownEvent.add(std::move(f)); }
    void addActionMove(std::function<void()> f) { ActionMoveEvent.add(std::move(f)); }
    void addActionUp(std::function<void()> f) { ActionUpEvent.add(std::move(f)); }

protected:
    template <class T>
    static void reflectCommon(engine::ClassBuilder<T>& c) {
        c.field("originalScale", &T::originalScale)
            .field("originalPosition", &T::originalPosition)
            .field("isColide", &T::isColide)
            .field("itemToAnimateOnTap", &T::itemToAnimateOnTap)
            .field("isAssembling", &T::isAssembling)
            .field("assemblingScale", &T::assemblingScale)
            .field("isAnimate", &T::isAnimate)
            .field("showIndicator", &T::showIndicator)
            .field("ind", &T::ind)
            .field("isTranslate", &T::isTranslate)
            .method("OnMouseUpWokring", &T::OnMouseUpWokring);
    }

    // The own animation controller at press and at the end of the return (when `isAnimate`).
    virtual bool animateWhileHeld() const = 0;
    // Extras of the press (after the breathing hint is off) and of the release.
    virtual void pressExtras() {}
    virtual void releaseExtras() {}

    engine::SpriteRenderer* indicator() const;

private:
    void setAllSprites(const char* layer, bool whiten);
    void setOwnAnimation(bool enabled);
    void setHint(bool enabled);

    bool returning = false;  // from the release to the end of the return
    engine::Vec3 screenPoint;
    engine::Vec3 offset;
    engine::Event<> ActionDownEvent;
    engine::Event<> ActionMoveEvent;
    engine::Event<> ActionUpEvent;
};

}  // namespace playhouse
