#pragma once
// A mesh sprite that blinks by itself (a character's eyelids): the blink loop of BlinkingPicture
// on the own mesh sprite, started when the component starts and started again from the hidden
// state each time it is enabled (the object or the component), so one loop runs at a time.

#include "game/shell/BlinkingPicture.h"

namespace playhouse {

class BlinkEffectMesh : public BlinkingPicture {
public:
    static void reflect(engine::ClassBuilder<BlinkEffectMesh>& c) { reflectCommon(c); }

    void onStart() override { blinkEffect(); }
    void onEnabled() override { blinkEffect(); }

protected:
    engine::Renderer* picture() override;
    const char* pictureKind() const override { return "mesh sprite"; }
};

}  // namespace playhouse
