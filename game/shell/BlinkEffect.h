#pragma once
// A sprite that blinks by itself (a star, a twinkle, a sleepy lion's eyelids): the blink loop of
// BlinkingPicture on the own sprite renderer, started when the component starts.

#include "game/shell/BlinkingPicture.h"

namespace playhouse {

class BlinkEffect : public BlinkingPicture {
public:
    static void reflect(engine::ClassBuilder<BlinkEffect>& c) { reflectCommon(c); }

    void onStart() override { blinkEffect(); }

protected:
    engine::Renderer* picture() override;
    const char* pictureKind() const override { return "sprite renderer"; }
};

}  // namespace playhouse
