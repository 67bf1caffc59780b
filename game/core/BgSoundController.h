#pragma once
// Keeps the first background-music keeper alive through every later scene; later copies remove
// themselves at once.

#include "engine/core/Reflection.h"

namespace playhouse {

class BgSoundController : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<BgSoundController>&) {}
    // The surviving instance.
    static BgSoundController* Instance() { return instance.get(); }

    void onCreated() override;

private:
    friend struct BgSoundControllerReset;
    static engine::Ref<BgSoundController> instance;
};

}  // namespace playhouse
