#pragma once
// The values an animation clip can drive on a scene object, and how they are read and written.
//
// Names used in clip files ("property"):
//   "localPosition" [x, y] or [x, y, z], "localPosition.x" / ".y" / ".z"   world units
//   "localScale"    [x, y] or [x, y, z], "localScale.x" / ".y" / ".z"
//   "rotation" (the local z angle), "localEulerAngles.x" / ".y" / ".z"    degrees
//   "color" [r, g, b] or [r, g, b, a] or "#rrggbb(aa)", "color.r" / ".g" / ".b" / ".a"
//                                   the tint of the object's first renderer, 0..1
//   "sprite"                        a content path: the picture of its sprite renderer or mesh sprite
//   "active"                        true or false: the object's own active flag
// Numbers are interpolated between keys; sprites and active flags hold each key's value until
// the next key.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Sprite;

// One number of an object that a curve drives.
enum class AnimChannel {
    PositionX, PositionY, PositionZ,
    EulerX, EulerY, EulerZ,
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, ColorA,
};

// The kinds of target a curve has.
enum class AnimTarget { Channel, Sprite, Active };

// What a "property" name of a clip file drives: the channels of a number or vector property
// (in the order of the JSON array of a key's value), or a sprite or active flag.
struct PropertyName {
    AnimTarget target = AnimTarget::Channel;
    std::vector<AnimChannel> channels;
    bool isColor = false;  // a whole colour: keys may also be "#rrggbb" strings
};
std::optional<PropertyName> parsePropertyName(const std::string& name);
const char* channelName(AnimChannel channel);

// True when the object has somewhere to put the channel (colour needs a renderer).
bool hasChannel(const SceneObject& object, AnimChannel channel);
float readChannel(const SceneObject& object, AnimChannel channel);
// Writes only when the value differs, so objects that did not move are not marked as moved.
void writeChannel(SceneObject& object, AnimChannel channel, float value);

// The sprite of the object's sprite renderer or mesh sprite; false when it has neither.
bool hasSpriteTarget(const SceneObject& object);
std::shared_ptr<const Sprite> readSprite(const SceneObject& object);
void writeSprite(SceneObject& object, const std::shared_ptr<const Sprite>& sprite);

}  // namespace engine
