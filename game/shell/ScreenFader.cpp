/*
 * Holds the fade as one alpha value from 0 to 1. frameStep moves it in the current direction, and
 * the screen drawer, registered while the component is enabled, paints it over the whole screen.
 */
#include "game/shell/ScreenFader.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Draw2D.h"
#include "engine/render/DrawingSystem.h"

namespace playhouse {

engine::Ref<ScreenFader> ScreenFader::instance;
namespace {
const bool resetRegistered = engine::StaticReset::add([] { ScreenFader::instance.reset(); });
}

void ScreenFader::reflect(engine::ClassBuilder<ScreenFader>& c) {
    c.field("FadingTexture", &ScreenFader::FadingTexture);
    c.field("FadingSpeed", &ScreenFader::FadingSpeed);
    c.method("sceneLoaded", &ScreenFader::sceneLoaded);
}

float ScreenFader::fadingSpeedOrDefault() {
    ScreenFader* fader = instance.get();
    return fader ? fader->FadingSpeed : 0.8f;
}

void ScreenFader::onCreated() { instance = this; }

void ScreenFader::onEnabled() {
    auto& drawing = engine().system<engine::DrawingSystem>();
    // An id of 0 means no drawer is registered; removing an earlier one first keeps the fade from
    // being drawn twice.
    if (drawerId_) drawing.removeScreenDrawer(drawerId_);
    // A lower depth draws on top of the other overlays, so it goes later in the overlay stage.
    drawerId_ = drawing.addScreenDrawer(*this, engine::ScreenStage::Overlay, -Depth, [this](engine::Draw2D& d) {
        engine::Color tint{1, 1, 1, a};
        // A white tint leaves the texture's own colours alone, while the plain fill has to bring
        // the black itself.
        if (!FadingTexture) tint = {0, 0, 0, a};
        if (tint.a <= 0) return;
        engine::Rect whole{0, 0, d.size().x, d.size().y};
        if (FadingTexture)
            d.drawSprite(*FadingTexture, whole, tint);
        else
            d.fillRect(whole, tint);
    });
}

void ScreenFader::onDisabled() {
    if (!drawerId_) return;
    engine().system<engine::DrawingSystem>().removeScreenDrawer(drawerId_);
    drawerId_ = 0;
}

void ScreenFader::frameStep() {
    // Once a frame, on the frame's time, like the drawing it goes with.
    a += static_cast<float>(FadingDirection) * FadingSpeed * engine().time().deltaTime;
    // At speed 0.8 and direction -1, alpha falls from 1 to 0 in 1.25 seconds. The clamp holds it
    // there, so a turn to +1 darkens at once.
    a = engine::clamp01(a);
}

PLAYHOUSE_REGISTER_COMPONENT(ScreenFader)

}  // namespace playhouse
