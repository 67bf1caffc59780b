#pragma once
// The full-screen fade of a scene: it begins black and clears at `FadingSpeed` per second;
// a transition turns `FadingDirection` to +1 so that the screen darkens again before the next
// scene loads. The picture is drawn over everything, the UI included.

#include "engine/core/Reflection.h"
#include "game/core/Assets.h"

namespace playhouse {

class ScreenFader : public engine::Component {
public:
    static engine::Ref<ScreenFader> instance;

    SpriteRef FadingTexture;
    // Alpha change per second; also the real seconds a transition waits before it loads.
    float FadingSpeed = 0.8f;

    static void reflect(engine::ClassBuilder<ScreenFader>& c);

    // Sets the direction of the fade: -1 towards clear, +1 towards black.
    void sceneLoaded(int direction) { FadingDirection = direction; }

    float alpha() const { return a; }
    int direction() const { return FadingDirection; }
    void setDirection(int direction) { FadingDirection = direction; }

    // The seconds a transition waits before loading: the scene's fader's speed, 0.8 without one.
    static float fadingSpeedOrDefault();

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void frameStep() override;

private:
    float a = 1;
    int Depth = -1000;
    int FadingDirection = -1;
    int drawerId_ = 0;
};

}  // namespace playhouse
