/*
 * Fits the camera's half height to the screen's aspect and shifts or stretches the listed objects
 * to match. onStart records the designed sizes and positions, and fit() computes from those
 * records, not from the current values, so running it every frame adds up no drift.
 */
#include "game/minigames/common/KeepWidthInView.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"

namespace playhouse {

void KeepWidthInView::reflect(engine::ClassBuilder<KeepWidthInView>& c) {
    c.field("viewWidth", &KeepWidthInView::viewWidth).limits(0.1f, 1000);
    c.field("topObjects", &KeepWidthInView::topObjects).field("bottomObjects", &KeepWidthInView::bottomObjects);
    c.field("stretchObjects", &KeepWidthInView::stretchObjects);
}

void KeepWidthInView::onStart() {
    auto* camera = sceneObject().getComponent<engine::Camera>();
    if (!camera) {
        engine::Log::warning(sceneObject().path() + ": KeepWidthInView needs a Camera on its object");
        return;
    }
    designHalfHeight = camera->orthographicSize;
    // A missing object still gets an entry, which keeps the saved values at the same index as
    // their objects.
    for (auto& o : topObjects) topY.push_back(o ? o->localPosition().y : 0);
    for (auto& o : bottomObjects) bottomY.push_back(o ? o->localPosition().y : 0);
    for (auto& o : stretchObjects) stretchScaleY.push_back(o ? o->localScale().y : 1);
    fit();
}

// Every frame: the window may change its shape at any time on the desktop.
void KeepWidthInView::frameStep() { fit(); }

void KeepWidthInView::fit() {
    auto* camera = sceneObject().getComponent<engine::Camera>();
    // A half height of 0 means onStart has recorded nothing yet; it is also a divisor below, as
    // the aspect is.
    if (!camera || designHalfHeight <= 0 || camera->aspect() <= 0) return;
    // With a designed half height of 6.84 and a width of 10.24, an aspect of 0.5625 needs 5.12 /
    // 0.5625 = 9.10, so the view grows by 2.26 at each end. A wider screen of aspect 1 needs only
    // 5.12, and the design's 6.84 stays.
    float half = std::max(designHalfHeight, viewWidth * 0.5f / camera->aspect());
    camera->orthographicSize = half;
    float grown = half - designHalfHeight;
    auto place = [](std::vector<engine::Ref<engine::SceneObject>>& objects, const std::vector<float>& ys, float by) {
        for (size_t i = 0; i < objects.size() && i < ys.size(); ++i)
            if (engine::SceneObject* o = objects[i].get()) {
                engine::Vec3 p = o->localPosition();
                o->setLocalPosition({p.x, ys[i] + by, p.z});
            }
    };
    place(topObjects, topY, grown);
    place(bottomObjects, bottomY, -grown);
    for (size_t i = 0; i < stretchObjects.size() && i < stretchScaleY.size(); ++i)
        if (engine::SceneObject* o = stretchObjects[i].get()) {
            engine::Vec3 s = o->localScale();
            o->setLocalScale({s.x, stretchScaleY[i] * half / designHalfHeight, s.z});
        }
}

PLAYHOUSE_REGISTER_COMPONENT(KeepWidthInView)

}  // namespace playhouse
