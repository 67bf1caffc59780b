#pragma once
// Draws a sprite at its object's transform.
//
// Simple drawing shows the whole sprite at its natural size (100 pixels per world unit, times
// the object's scale), its pivot at the object's position. Sliced drawing shows it `size`
// world units large (before the object's scale), keeping the sprite's border unstretched.
//
// The object's full 3D rotation counts: a turn about the vertical axis (a door on its hinge)
// narrows the picture by the cosine of the turn, shows it mirrored past 90 degrees (its back),
// and shades it a little as it turns edge on (72% of its colour at 90 degrees, all of it at 0
// and 180).
//
// Scene fields: those of Renderer, and "sprite", "flipX", "flipY", "drawMode" ("Simple" or
// "Sliced"), "size".

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

template <>
struct EnumNames<SpriteDrawMode> {
    static constexpr std::array values{std::pair{SpriteDrawMode::Simple, "Simple"},
                                       std::pair{SpriteDrawMode::Sliced, "Sliced"}};
};

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Drawn size in local world units for sliced drawing.
    Vec2 size{1, 1};

    static void reflect(ClassBuilder<SpriteRenderer>& c);

    Bounds worldBounds() const override;
    bool hasContent() const override { return sprite != nullptr; }
    void draw(Draw2D& draw, const WorldView& view) override;

private:
    // The drawn rectangle in local world units: bottom-left corner and size.
    void localRect(Vec2& origin, Vec2& extent) const;
};

}  // namespace engine
