#pragma once
// The audio tests read their clips from this folder: "clips/tone.wav" (0.5 s), "clips/pop.wav",
// "clips/click.wav", "clips/tune.ogg" (4 s), made by tools/soundgen from clips/sounds.txt.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldCodec.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

class AudioFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        useContentDir(std::string(PLAYHOUSE_SOURCE_DIR) + "/tests/engine/audio");
    }

    std::shared_ptr<const engine::AudioClip> clip(const std::string& path) {
        engine::LoadContext ctx;
        ctx.content = engine().sharedContent();
        return engine::AudioClip::loadAsset(path, ctx);
    }

    // An object with a source that does not play by itself.
    engine::AudioSource& source(const std::string& name, const std::string& clipPath = "clips/tone.wav") {
        auto& s = make(name).addComponent<engine::AudioSource>();
        s.setPlayOnAwake(false);
        if (!clipPath.empty()) s.setClip(clip(clipPath));
        return s;
    }
};

}  // namespace playhouse::testing
