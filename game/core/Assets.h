#pragma once
// Short names for the asset handles that game components hold as scene fields.

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace playhouse {

using AudioClipRef = std::shared_ptr<const engine::AudioClip>;
using SpriteRef = std::shared_ptr<const engine::Sprite>;
using AnimationClipRef = std::shared_ptr<const engine::AnimationClip>;

}  // namespace playhouse
