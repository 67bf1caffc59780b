/*
 * Translates the property names of clip files into channels and moves values between a scene
 * object and the curves that drive it. parsePropertyName turns a name into a target kind and a
 * list of channels; from there the number functions address a value by its AnimChannel alone.
 * readChannel and writeChannel find the component inside a vector or colour by subtracting the
 * first enumerator of its group, so the order of the enum is part of the logic. Sprites have their
 * own read and write pair, which pick the component to use in the same order.
 */
#include "engine/anim/AnimatedProperty.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

struct NamedChannels {
    const char* name;
    std::vector<AnimChannel> channels;
    bool isColor;
};

const std::vector<NamedChannels>& namedChannels() {
    using C = AnimChannel;
    // The order inside a channel list is the order of the numbers in a key. "rotation" and
    // "localEulerAngles.z" both drive EulerZ. Only the whole "color" is marked as a colour, so
    // "color.r" takes a plain number.
    static const std::vector<NamedChannels> table = {
        {"localPosition", {C::PositionX, C::PositionY, C::PositionZ}, false},
        {"localPosition.x", {C::PositionX}, false},
        {"localPosition.y", {C::PositionY}, false},
        {"localPosition.z", {C::PositionZ}, false},
        {"localScale", {C::ScaleX, C::ScaleY, C::ScaleZ}, false},
        {"localScale.x", {C::ScaleX}, false},
        {"localScale.y", {C::ScaleY}, false},
        {"localScale.z", {C::ScaleZ}, false},
        {"rotation", {C::EulerZ}, false},
        {"localEulerAngles.x", {C::EulerX}, false},
        {"localEulerAngles.y", {C::EulerY}, false},
        {"localEulerAngles.z", {C::EulerZ}, false},
        {"color", {C::ColorR, C::ColorG, C::ColorB, C::ColorA}, true},
        {"color.r", {C::ColorR}, false},
        {"color.g", {C::ColorG}, false},
        {"color.b", {C::ColorB}, false},
        {"color.a", {C::ColorA}, false},
    };
    return table;
}

// Holds because the four colour channels come last in AnimChannel; an enumerator added after
// ColorA would count as a colour too.
bool isColorChannel(AnimChannel c) { return c >= AnimChannel::ColorR; }

Renderer* rendererOf(const SceneObject& o) { return o.getComponent<Renderer>(); }

// Returns a reference into the caller's vector, so assigning to it changes that vector. An index
// other than 0 or 1 means z.
float& component(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float& component(Color& c, int index) { return index == 0 ? c.r : index == 1 ? c.g : index == 2 ? c.b : c.a; }

// Euler angles as the object has them, with angles kept in (-180, 180] so that a read-back of
// a key of -30 compares equal to -30 rather than 330.
Vec3 signedEuler(const SceneObject& o) {
    Vec3 e = o.localEulerAngles();
    // One subtraction is enough for an angle in [0, 360): 270 becomes -90, while 180 stays as it
    // is.
    for (int i = 0; i < 3; ++i)
        if (component(e, i) > 180) component(e, i) -= 360;
    return e;
}

}  // namespace

std::optional<PropertyName> parsePropertyName(const std::string& name) {
    if (name == "sprite") return PropertyName{AnimTarget::Sprite, {}, false};
    if (name == "active") return PropertyName{AnimTarget::Active, {}, false};
    for (const NamedChannels& n : namedChannels())
        if (name == n.name) return PropertyName{AnimTarget::Channel, n.channels, n.isColor};
    return std::nullopt;
}

const char* channelName(AnimChannel channel) {
    // Each name returned here parses back to exactly this channel, which is why EulerZ gives
    // "localEulerAngles.z" and not "rotation".
    switch (channel) {
        case AnimChannel::PositionX: return "localPosition.x";
        case AnimChannel::PositionY: return "localPosition.y";
        case AnimChannel::PositionZ: return "localPosition.z";
        case AnimChannel::EulerX: return "localEulerAngles.x";
        case AnimChannel::EulerY: return "localEulerAngles.y";
        case AnimChannel::EulerZ: return "localEulerAngles.z";
        case AnimChannel::ScaleX: return "localScale.x";
        case AnimChannel::ScaleY: return "localScale.y";
        case AnimChannel::ScaleZ: return "localScale.z";
        case AnimChannel::ColorR: return "color.r";
        case AnimChannel::ColorG: return "color.g";
        case AnimChannel::ColorB: return "color.b";
        case AnimChannel::ColorA: return "color.a";
    }
    return "?";
}

bool hasChannel(const SceneObject& object, AnimChannel channel) {
    return !isColorChannel(channel) || rendererOf(object) != nullptr;
}

float readChannel(const SceneObject& o, AnimChannel channel) {
    using C = AnimChannel;
    switch (channel) {
        case C::PositionX: case C::PositionY: case C::PositionZ: {
            Vec3 p = o.localPosition();
            return component(p, static_cast<int>(channel) - static_cast<int>(C::PositionX));
        }
        case C::EulerX: case C::EulerY: case C::EulerZ: {
            Vec3 e = signedEuler(o);
            return component(e, static_cast<int>(channel) - static_cast<int>(C::EulerX));
        }
        case C::ScaleX: case C::ScaleY: case C::ScaleZ: {
            Vec3 s = o.localScale();
            return component(s, static_cast<int>(channel) - static_cast<int>(C::ScaleX));
        }
        case C::ColorR: case C::ColorG: case C::ColorB: case C::ColorA: {
            Renderer* r = rendererOf(o);
            // Without a renderer a colour channel reads as 1, the full value, rather than as 0.
            if (!r) return 1;
            Color c = r->color;
            return component(c, static_cast<int>(channel) - static_cast<int>(C::ColorR));
        }
    }
    return 0;
}

void writeChannel(SceneObject& o, AnimChannel channel, float value) {
    using C = AnimChannel;
    switch (channel) {
        case C::PositionX: case C::PositionY: case C::PositionZ: {
            Vec3 p = o.localPosition();
            float& slot = component(p, static_cast<int>(channel) - static_cast<int>(C::PositionX));
            // The comparison is exact, so the smallest difference is written. The setter takes a
            // whole vector, so the other two components go back as they were read.
            if (slot == value) return;
            slot = value;
            o.setLocalPosition(p);
            return;
        }
        case C::EulerX: case C::EulerY: case C::EulerZ: {
            Vec3 e = signedEuler(o);
            float& slot = component(e, static_cast<int>(channel) - static_cast<int>(C::EulerX));
            // Angles are compared around the circle: -30 and 330 lie 360 apart, fmod turns that
            // into 0 and nothing is written. The second test below catches a pair just short of a
            // full turn, such as 359.99995 degrees apart.
            float apart = std::fmod(std::fabs(slot - value), 360.0f);
            if (apart < 1e-4f || apart > 360.0f - 1e-4f) return;
            slot = value;
            o.setLocalEulerAngles(e);
            return;
        }
        case C::ScaleX: case C::ScaleY: case C::ScaleZ: {
            Vec3 s = o.localScale();
            float& slot = component(s, static_cast<int>(channel) - static_cast<int>(C::ScaleX));
            if (slot == value) return;
            slot = value;
            o.setLocalScale(s);
            return;
        }
        case C::ColorR: case C::ColorG: case C::ColorB: case C::ColorA: {
            // The tint is a plain field with no setter to spare, so it is assigned without a
            // comparison. An object without a renderer is left alone.
            if (Renderer* r = rendererOf(o)) component(r->color, static_cast<int>(channel) - static_cast<int>(C::ColorR)) = value;
            return;
        }
    }
}

bool hasSpriteTarget(const SceneObject& o) {
    return o.getComponent<SpriteRenderer>() != nullptr || o.getComponent<MeshSprite>() != nullptr;
}

std::shared_ptr<const Sprite> readSprite(const SceneObject& o) {
    // A SpriteRenderer wins over a MeshSprite when an object has both. writeSprite must keep this
    // order, or a sprite read from one component would be put back into the other.
    if (auto* s = o.getComponent<SpriteRenderer>()) return s->sprite;
    if (auto* m = o.getComponent<MeshSprite>()) return m->sprite;
    return nullptr;
}

void writeSprite(SceneObject& o, const std::shared_ptr<const Sprite>& sprite) {
    if (auto* s = o.getComponent<SpriteRenderer>()) s->sprite = sprite;
    else if (auto* m = o.getComponent<MeshSprite>()) m->sprite = sprite;
}

}  // namespace engine
