#pragma once
// A small 2D drawing API on a render target, in screen pixels with the origin at the bottom
// left (the same screen coordinates as input and Camera::worldToScreenPoint).
//
// The drawing system hands one to renderers and to screen drawers (UI canvases, overlays) while
// it draws a frame; use it only inside those calls. Colours tint (multiply) pictures; alpha
// blends over what is already drawn (pictures without any see-through pixel are copied). Later
// calls draw on top of earlier ones.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Texture;

namespace engine {

class RenderTarget;
class Sprite;
class Font;

// An axis-aligned rectangle in screen pixels; (x, y) is its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float right() const { return x + width; }
    float top() const { return y + height; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
};

// A corner of a triangle: screen position, picture coordinate (0..1 across the sprite, (0, 0)
// at its bottom left) and colour.
struct Vertex2D {
    Vec2 position;
    Vec2 uv;
    Color color = Color::white();
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    const Font* font = nullptr;  // nullptr = Font::defaultFont()
    int pixelSize = 32;
    Color color = Color::black();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = false;  // break lines at the box's width
};

class Draw2D {
public:
    explicit Draw2D(RenderTarget& target);
    // Clip rectangles left pushed are dropped.
    ~Draw2D();
    Draw2D(const Draw2D&) = delete;
    Draw2D& operator=(const Draw2D&) = delete;

    Vec2 size() const;
    RenderTarget& target() const { return target_; }

    // Fills the whole target with `color` (the clip does not count). It is done before the next
    // drawing, or left out when that drawing is an opaque picture covering the whole target.
    void clear(Color color);
    // Does what is still pending (a clear): before the frame is shown or read.
    void flush();
    void fillRect(const Rect& rect, Color color);
    // Untextured triangles, three indices each.
    void fillTriangles(std::span<const Vertex2D> vertices, std::span<const int> indices);

    // The whole sprite stretched over `rect`, tinted.
    void drawSprite(const Sprite& sprite, const Rect& rect, Color tint, bool flipX = false, bool flipY = false);
    // Part of the sprite (uvMin..uvMax) on any four corners: bottom left, bottom right, top right, top left.
    void drawSpriteQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color tint, Vec2 uvMin = {0, 0},
                        Vec2 uvMax = {1, 1});
    // The sprite's border (Sprite::border) kept at `borderScale` screen pixels per sprite pixel,
    // the middle stretched over the rest of `rect`; borders shrink when the rect is too small.
    void drawSpriteSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale = 1);
    // The whole sprite on the parallelogram of `corners` (bottom left, bottom right, top right,
    // top left), each pixel sampled between the picture's pixels as textured triangles are,
    // never copied: a mesh that does not bend looks the same drawn this way, at a fraction of
    // the cost of its triangles. `drawnPixels` as for drawTriangles.
    void drawSpriteSampled(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color tint, Vec2 drawnPixels);
    // Textured triangles. `drawnPixels` is how large the whole sprite appears on screen; it picks
    // the raster size of SVG sprites.
    void drawTriangles(const Sprite& sprite, std::span<const Vertex2D> vertices, std::span<const int> indices,
                       Vec2 drawnPixels);

    // Text inside `box`, aligned as the style asks; lines break at the box width when wrapping.
    void drawText(const std::string& utf8, const Rect& box, const TextStyle& style);
    // Size of the text as drawText would draw it (`wrapWidth` 0 = no wrapping).
    Vec2 measureText(const std::string& utf8, const TextStyle& style, float wrapWidth = 0) const;

    // Drawing is limited to the intersection of the pushed rectangles until they are popped.
    void pushClip(const Rect& rect);
    void popClip();

private:
    void applyClip();
    // Draws the quad as a (turned, mirrored) rectangle copy when it is one; false when it is not.
    bool drawRectangle(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color tint, Vec2 uvMin, Vec2 uvMax,
                       Vec2 drawnPixels);
    // Draws a mesh's triangles straight into a software target's pixels; false when it cannot.
    bool drawTrianglesInMemory(SDL_Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices);
    // Draws a turned quad straight into a software target's pixels; false when it cannot.
    bool drawInMemory(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color tint, Vec2 uvMin, Vec2 uvMax,
                      Vec2 drawnPixels);

    RenderTarget& target_;
    std::vector<Rect> clips_;
    std::optional<Color> pendingClear_;
};

}  // namespace engine
