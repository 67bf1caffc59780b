#include "engine/render/Draw2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Font.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SlicedMesh.h"
#include "engine/render/SoftwareQuad.h"
#include "engine/render/Sprite.h"
#include "engine/render/TintedCopy.h"

namespace engine {

namespace {

// Clamping comes before scaling, so values beyond 0..1 saturate instead of wrapping; 0.5 gives
// lround(127.5) = 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// A colour that leaves every pixel as it was: fades that have run out are still drawn every
// frame, and blending a whole screen of nothing costs as much as blending something.
bool invisible(Color c) { return channel(c.a) == 0; }
bool invisible(std::span<const Vertex2D> vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [](const Vertex2D& v) { return invisible(v.color); });
}

// The renderer's clip rectangle, kept in `storage`; nullptr when drawing is not clipped.
const SDL_Rect* clipOf(SDL_Renderer* r, SDL_Rect& storage) {
    if (!SDL_RenderIsClipEnabled(r)) return nullptr;
    SDL_RenderGetClipRect(r, &storage);
    return &storage;
}

// The texels of a picture, locked for drawing in memory onto `surface`.
struct LockedTexels {
    void* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

// Locks a streaming texture of the surface's own 4-byte format; nothing for any other texture
// (SDL draws that one itself). The caller unlocks it.
std::optional<LockedTexels> lockTexels(SDL_Texture* texture, const SDL_Surface& surface) {
    Uint32 format = 0;
    int access = 0;
    LockedTexels t;
    SDL_QueryTexture(texture, &format, &access, &t.width, &t.height);
    if (access != SDL_TEXTUREACCESS_STREAMING || format != surface.format->format || SDL_BYTESPERPIXEL(format) != 4)
        return std::nullopt;
    if (SDL_LockTexture(texture, nullptr, &t.pixels, &t.pitch) != 0) return std::nullopt;
    return t;
}

}  // namespace

Draw2D::Draw2D(RenderTarget& target) : target_(target) {}

// The flush carries out a clear that no drawing followed. SDL's clip rectangle is state of the
// renderer and would outlast this object, so it is switched off when clips were left pushed.
Draw2D::~Draw2D() {
    flush();
    if (clips_.empty()) return;
    clips_.clear();
    applyClip();
}

Vec2 Draw2D::size() const { return {static_cast<float>(target_.width()), static_cast<float>(target_.height())}; }

void Draw2D::clear(Color color) {
    // Done before the next drawing, unless that drawing is an opaque picture over the whole
    // target (a place's background): then clearing first would only be undone.
    pendingClear_ = color;
}

void Draw2D::flush() {
    if (!pendingClear_) return;
    SDL_Renderer* r = target_.sdlRenderer();
    SDL_Color c = toSdl(*pendingClear_);
    // Reset before the renderer check, so a clear without a renderer is dropped and not kept for
    // later.
    pendingClear_.reset();
    if (!r) return;
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    // SDL_RenderClear ignores the clip rectangle, so a clear asked for inside a pushed clip still
    // fills the whole target.
    SDL_RenderClear(r);
}

void Draw2D::fillRect(const Rect& rect, Color color) {
    flush();
    SDL_Renderer* r = target_.sdlRenderer();
    if (!r || rect.width <= 0 || rect.height <= 0 || invisible(color)) return;
    SDL_Color c = toSdl(color);
    SDL_FRect f{rect.x, static_cast<float>(target_.height()) - rect.top(), rect.width, rect.height};
    if (SDL_Surface* surface = target_.softwareSurface(); surface && surface->format->BytesPerPixel == 4) {
        // The pixels SDL's software fill would cover (it cuts the corners to whole pixels).
        SDL_Rect area{static_cast<int>(f.x), static_cast<int>(f.y), std::max(static_cast<int>(f.w), 1),
                      std::max(static_cast<int>(f.h), 1)};
        SDL_Rect clip{};
        SDL_RenderFlush(r);  // what SDL has queued lies below
        fillSoftwareRect(surface, clipOf(r, clip), area, c);
        return;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &f);
}

namespace {

// Draws with `texture` blended even when it is opaque, while `blend` is true.
class BlendWhile {
public:
    // Leaves texture_ null, and so gives the destructor nothing to restore, unless an opaque
    // texture really has to be switched. The switch must be undone because drawRectangle reads the
    // blend mode to tell whether a picture is opaque.
    BlendWhile(SDL_Texture* texture, bool blend) {
        if (!texture || !blend || SDL_GetTextureBlendMode(texture, &mode_) != 0 || mode_ != SDL_BLENDMODE_NONE) return;
        texture_ = texture;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~BlendWhile() {
        if (texture_) SDL_SetTextureBlendMode(texture_, mode_);
    }
    BlendWhile(const BlendWhile&) = delete;
    BlendWhile& operator=(const BlendWhile&) = delete;

private:
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode mode_ = SDL_BLENDMODE_NONE;
};

// Does not flush, so a caller must have done so or a pending clear would later wipe these
// triangles. Without indices SDL takes the vertices three at a time in the order given.
void submit(RenderTarget& target, SDL_Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices) {
    SDL_Renderer* r = target.sdlRenderer();
    if (!r || vertices.empty()) return;
    float height = static_cast<float>(target.height());
    // Small batches live on the stack; meshes go to the heap.
    SDL_Vertex local[32];
    std::vector<SDL_Vertex> heap;
    SDL_Vertex* out = local;
    if (vertices.size() > std::size(local)) {
        heap.resize(vertices.size());
        out = heap.data();
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex2D& v = vertices[i];
        out[i].position = {v.position.x, height - v.position.y};
        out[i].color = toSdl(v.color);
        // Picture v runs up from the bottom while texture v runs down from the first row, hence 1
        // - v.
        out[i].tex_coord = {v.uv.x, 1.0f - v.uv.y};
    }
    // One see-through corner is enough to need blending for the whole batch: without it an opaque
    // texture would overwrite what lies below, whatever the alpha.
    bool seeThrough = std::any_of(vertices.begin(), vertices.end(), [](const Vertex2D& v) { return v.color.a < 1; });
    BlendWhile blend(texture, seeThrough);
    SDL_RenderGeometry(r, texture, out, static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

// How far from a whole number of pixels a copy's size is taken as that number.
constexpr float kWholePixelSlack = 1.0f / 64;
// Farther than this many pixels from the target a copy is drawn as it comes (its place is no
// whole number of pixels in an int).
constexpr float kFarOff = 1e7f;

// Pictures drawn larger than this are left out (their rasters and copies would take gigabytes
// in the software renderer); renderers of the world say so with their object's path.
bool drawableSize(Vec2 drawnPixels) {
    // A NaN size fails these comparisons and so counts as not drawable; a size of zero passes.
    return drawnPixels.x <= Renderer::kMaxDrawnPixels && drawnPixels.y <= Renderer::kMaxDrawnPixels &&
           drawnPixels.x >= 0 && drawnPixels.y >= 0;
}

}  // namespace

void Draw2D::fillTriangles(std::span<const Vertex2D> vertices, std::span<const int> indices) {
    if (invisible(vertices)) return;
    flush();
    if (SDL_Renderer* r = target_.sdlRenderer()) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    submit(target_, nullptr, vertices, indices);
}

void Draw2D::drawSprite(const Sprite& sprite, const Rect& rect, Color tint, bool flipX, bool flipY) {
    // A flip only swaps the ends of the uv range; the corners stay in place, and the later steps
    // read the mirror from uvMin being larger than uvMax.
    Vec2 uvMin{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f};
    Vec2 uvMax{flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f};
    drawSpriteQuad(sprite, {Vec2{rect.x, rect.y}, Vec2{rect.right(), rect.y}, Vec2{rect.right(), rect.top()}, Vec2{rect.x, rect.top()}},
                   tint, uvMin, uvMax);
}

void Draw2D::drawSpriteQuad(const Sprite& sprite, const std::array<Vec2, 4>& c, Color tint, Vec2 uvMin, Vec2 uvMax) {
    if (invisible(tint)) return;
    float uSpan = std::fabs(uvMax.x - uvMin.x), vSpan = std::fabs(uvMax.y - uvMin.y);
    Vec2 drawn{(c[1] - c[0]).length() / std::max(uSpan, 1e-3f), (c[3] - c[0]).length() / std::max(vSpan, 1e-3f)};
    if (drawRectangle(sprite, c, tint, uvMin, uvMax, drawn)) return;
    if (drawInMemory(sprite, c, tint, uvMin, uvMax, drawn)) return;
    Vertex2D v[4] = {{c[0], {uvMin.x, uvMin.y}, tint},
                     {c[1], {uvMax.x, uvMin.y}, tint},
                     {c[2], {uvMax.x, uvMax.y}, tint},
                     {c[3], {uvMin.x, uvMax.y}, tint}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(sprite, v, indices, drawn);
}

bool Draw2D::drawRectangle(const Sprite& sprite, const std::array<Vec2, 4>& c, Color tint, Vec2 uvMin, Vec2 uvMax,
                           Vec2 drawnPixels) {
    // An upright (perhaps mirrored or half-turned) rectangle is copied: SDL copies a rectangle
    // about ten times faster than it fills triangles in software. Mirrors use a mirrored texture.
    SDL_Renderer* r = target_.sdlRenderer();
    if (!r || !drawableSize(drawnPixels)) return true;
    float height = static_cast<float>(target_.height());
    SDL_FPoint p0{c[0].x, height - c[0].y}, p1{c[1].x, height - c[1].y}, p3{c[3].x, height - c[3].y};
    SDL_FPoint along{p1.x - p0.x, p1.y - p0.y}, up{p3.x - p0.x, p3.y - p0.y};
    float w = std::hypot(along.x, along.y), h = std::hypot(up.x, up.y);
    if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
    // Turned copies go through a rotated temporary picture in software, slower than triangles.
    if (std::fabs(along.y) > 1e-3f * w || std::fabs(up.x) > 1e-3f * h) return false;
    if (std::fabs(c[2].x - (c[1].x + c[3].x - c[0].x)) > 0.01f || std::fabs(c[2].y - (c[1].y + c[3].y - c[0].y)) > 0.01f)
        return false;

    int flip = SDL_FLIP_NONE;
    if (uvMin.x > uvMax.x) flip ^= SDL_FLIP_HORIZONTAL;
    if (uvMin.y > uvMax.y) flip ^= SDL_FLIP_VERTICAL;
    // Unmirrored, "up" points to smaller SDL y when "along" points to larger x: a negative cross product.
    if (along.x * up.y - along.y * up.x > 0) flip ^= SDL_FLIP_VERTICAL;
    // Half a turn is a mirror on both axes.
    if (along.x < 0) flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;

    SDL_Rect shown{};
    SDL_Texture* texture =
        target_.textures().spriteTexture(sprite, drawnPixels, flip, target_.softwareSurface() ? &shown : nullptr);
    if (!texture) return true;
    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    // The part of the picture to show, in the (mirrored) texture.
    float uLo = std::min(uvMin.x, uvMax.x), uHi = std::max(uvMin.x, uvMax.x);
    float vLo = std::min(uvMin.y, uvMax.y), vHi = std::max(uvMin.y, uvMax.y);
    if (flip & SDL_FLIP_HORIZONTAL) std::tie(uLo, uHi) = std::pair{1 - uHi, 1 - uLo};
    if (flip & SDL_FLIP_VERTICAL) std::tie(vLo, vHi) = std::pair{1 - vHi, 1 - vLo};
    SDL_Rect source{static_cast<int>(std::lround(uLo * static_cast<float>(texW))),
                    static_cast<int>(std::lround((1 - vHi) * static_cast<float>(texH))),
                    static_cast<int>(std::lround((uHi - uLo) * static_cast<float>(texW))),
                    static_cast<int>(std::lround((vHi - vLo) * static_cast<float>(texH)))};
    if (source.w <= 0 || source.h <= 0) return true;

    float left = std::min(std::min(p0.x, p1.x), std::min(p3.x, c[2].x));
    float top = std::min(std::min(p0.y, p1.y), std::min(p3.y, height - c[2].y));
    // SDL cuts a copy's place to whole pixels by dropping the fractions: a size a hair short of
    // the picture's own (1537.9998 for 1538, from float rounding far from the origin) would lose
    // a row or column of the picture and go through SDL's scaled copy, several times slower.
    const auto whole = [](float v, int pixels) {
        return std::fabs(v - static_cast<float>(pixels)) < kWholePixelSlack ? static_cast<float>(pixels) : v;
    };
    SDL_FRect dest{left, top, whole(std::fabs(along.x) + std::fabs(up.x), source.w),
                   whole(std::fabs(along.y) + std::fabs(up.y), source.h)};
    // In memory, a copy at the picture's own size leaves out its wholly see-through edges
    // (blending them changes no pixel): the part shown lands where it would in the whole copy,
    // which SDL puts at the whole pixels its corner's fractions are cut to (towards zero).
    if (target_.softwareSurface() && dest.w == static_cast<float>(source.w) && dest.h == static_cast<float>(source.h) &&
        std::fabs(dest.x) < kFarOff && std::fabs(dest.y) < kFarOff) {
        SDL_Rect part{};
        if (!SDL_IntersectRect(&source, &shown, &part)) return true;
        if (part.w != source.w || part.h != source.h) {
            dest = {static_cast<float>(static_cast<int>(dest.x) + part.x - source.x),
                    static_cast<float>(static_cast<int>(dest.y) + part.y - source.y), static_cast<float>(part.w),
                    static_cast<float>(part.h)};
            source = part;
        }
    }
    SDL_Color tintBytes = toSdl(tint);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    bool opaque = mode == SDL_BLENDMODE_NONE && tintBytes.a == 255;
    bool coversTarget = clips_.empty() && dest.x <= 0 && dest.y <= 0 && dest.x + dest.w >= static_cast<float>(target_.width()) &&
                        dest.y + dest.h >= height;
    if (opaque && coversTarget)
        pendingClear_.reset();  // every pixel is drawn over
    else
        flush();
    BlendWhile blend(texture, tintBytes.a < 255);
    SDL_SetTextureColorMod(texture, tintBytes.r, tintBytes.g, tintBytes.b);
    SDL_SetTextureAlphaMod(texture, tintBytes.a);
    SDL_RenderCopyF(r, texture, &source, &dest);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

bool Draw2D::drawInMemory(const Sprite& sprite, const std::array<Vec2, 4>& c, Color tint, Vec2 uvMin, Vec2 uvMax,
                          Vec2 drawnPixels) {
    SDL_Surface* surface = target_.softwareSurface();
    SDL_Renderer* r = target_.sdlRenderer();
    if (!surface || !r) return false;
    if (!drawableSize(drawnPixels)) return true;
    // Only a parallelogram maps the picture by one affine map.
    if (std::fabs(c[2].x - (c[1].x + c[3].x - c[0].x)) > 0.01f || std::fabs(c[2].y - (c[1].y + c[3].y - c[0].y)) > 0.01f)
        return false;
    SDL_Texture* texture = target_.textures().spriteTexture(sprite, drawnPixels);
    if (!texture) return true;
    std::optional<LockedTexels> locked = lockTexels(texture, *surface);
    if (!locked) return false;
    void* pixels = locked->pixels;
    const int pitch = locked->pitch, w = locked->width, h = locked->height;
    flush();
    SDL_RenderFlush(r);  // what SDL has queued lies below

    float height = static_cast<float>(target_.height());
    auto texelAt = [&](Vec2 uv) { return SDL_FPoint{uv.x * static_cast<float>(w), (1 - uv.y) * static_cast<float>(h)}; };
    SoftwareQuad quad;
    quad.corners = {SDL_FPoint{c[0].x, height - c[0].y}, SDL_FPoint{c[1].x, height - c[1].y},
                    SDL_FPoint{c[3].x, height - c[3].y}};
    quad.texelAtBottomLeft = texelAt(uvMin);
    quad.texelAtBottomRight = texelAt({uvMax.x, uvMin.y});
    quad.texelAtTopLeft = texelAt({uvMin.x, uvMax.y});
    quad.tint = toSdl(tint);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    quad.blend = mode != SDL_BLENDMODE_NONE || quad.tint.a < 255;
    SDL_Rect clip{};
    target_.textures().turnedPictures().draw(surface, clipOf(r, clip), texture, pixels, w, h, pitch, quad);
    SDL_UnlockTexture(texture);
    return true;
}

void Draw2D::drawSpriteSampled(const Sprite& sprite, const std::array<Vec2, 4>& c, Color tint, Vec2 drawnPixels) {
    if (invisible(tint)) return;
    if (drawInMemory(sprite, c, tint, {0, 0}, {1, 1}, drawnPixels)) return;
    Vertex2D v[4] = {{c[0], {0, 0}, tint}, {c[1], {1, 0}, tint}, {c[2], {1, 1}, tint}, {c[3], {0, 1}, tint}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(sprite, v, indices, drawnPixels);
}

void Draw2D::drawSpriteSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale) {
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    appendSlicedMesh(sprite, {rect.x, rect.y}, {rect.width, rect.height}, borderScale, tint, vertices, indices);
    // The border scale, not the stretched rectangle, picks the raster: a sprite 100 pixels wide at
    // scale 2 asks for 200.
    drawTriangles(sprite, vertices, indices, sprite.pixelSize() * borderScale);
}

void Draw2D::drawTriangles(const Sprite& sprite, std::span<const Vertex2D> vertices, std::span<const int> indices,
                           Vec2 drawnPixels) {
    if (invisible(vertices)) return;
    flush();
    if (!target_.sdlRenderer() || !drawableSize(drawnPixels)) return;
    SDL_Texture* texture = target_.textures().spriteTexture(sprite, drawnPixels);
    if (!texture) return;
    if (!drawTrianglesInMemory(texture, vertices, indices)) submit(target_, texture, vertices, indices);
}

bool Draw2D::drawTrianglesInMemory(SDL_Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices) {
    SDL_Surface* surface = target_.softwareSurface();
    SDL_Renderer* r = target_.sdlRenderer();
    if (!surface || !r || vertices.empty() || indices.empty()) return false;
    // One colour for the whole mesh is a tint; colours that differ per corner are SDL's to blend.
    const Color tint = vertices[0].color;
    for (const Vertex2D& v : vertices)
        if (v.color.r != tint.r || v.color.g != tint.g || v.color.b != tint.b || v.color.a != tint.a) return false;
    std::optional<LockedTexels> locked = lockTexels(texture, *surface);
    if (!locked) return false;
    void* pixels = locked->pixels;
    const int pitch = locked->pitch, w = locked->width, h = locked->height;
    SDL_RenderFlush(r);  // what SDL has queued lies below

    const float height = static_cast<float>(target_.height());
    std::vector<SoftwareVertex> corners(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        corners[i] = {{vertices[i].position.x, height - vertices[i].position.y},
                      {vertices[i].uv.x * static_cast<float>(w), (1 - vertices[i].uv.y) * static_cast<float>(h)}};
    SDL_Color tintBytes = toSdl(tint);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_Rect clip{};
    drawSoftwareTriangles(surface, clipOf(r, clip), pixels, w, h, pitch, corners, indices, tintBytes,
                          mode != SDL_BLENDMODE_NONE || tintBytes.a < 255);
    SDL_UnlockTexture(texture);
    return true;
}

void Draw2D::drawText(const std::string& utf8, const Rect& box, const TextStyle& style) {
    if (utf8.empty() || invisible(style.color)) return;
    flush();
    if (!target_.sdlRenderer()) return;
    const Font* font = style.font;
    std::shared_ptr<const Font> fallback;
    if (!font) {
        fallback = Font::defaultFont();
        font = fallback.get();
    }
    if (!font) return;
    int wrapWidth = style.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    Vec2 size;
    SDL_Texture* texture =
        target_.textures().textTexture(*font, style.pixelSize, wrapWidth, static_cast<int>(style.align), utf8, size);
    if (!texture) return;
    float x = box.x;
    if (style.align == TextAlign::Center) x = box.x + (box.width - size.x) * 0.5f;
    if (style.align == TextAlign::Right) x = box.right() - size.x;
    float y = box.top() - size.y;
    if (style.verticalAlign == TextVerticalAlign::Middle) y = box.y + (box.height - size.y) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) y = box.y;
    // Whole pixels keep the glyphs crisp.
    x = std::round(x);
    y = std::round(y);
    // Text is never turned or scaled: a rectangle copy, much faster than triangles in software.
    SDL_Renderer* r = target_.sdlRenderer();
    SDL_Color tint = toSdl(style.color);
    SDL_FRect dest{x, static_cast<float>(target_.height()) - y - size.y, size.x, size.y};
    // In memory, text in a colour is blended by drawTintedCopy: the arithmetic SDL uses for a
    // tint that changes the colour, without SDL's generic loop that costs several times a copy.
    if (SDL_Surface* surface = target_.softwareSurface();
        surface && (tint.r != 255 || tint.g != 255 || tint.b != 255)) {
        if (std::optional<LockedTexels> locked = lockTexels(texture, *surface)) {
            SDL_RenderFlush(r);  // what SDL has queued lies below
            SDL_Rect clip{};
            drawTintedCopy(surface, clipOf(r, clip), locked->pixels, locked->width, locked->height, locked->pitch,
                           static_cast<int>(dest.x), static_cast<int>(dest.y), tint);
            SDL_UnlockTexture(texture);
            return;
        }
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(r, texture, nullptr, &dest);
}

Vec2 Draw2D::measureText(const std::string& utf8, const TextStyle& style, float wrapWidth) const {
    const Font* font = style.font;
    std::shared_ptr<const Font> fallback;
    if (!font) {
        fallback = Font::defaultFont();
        font = fallback.get();
    }
    if (!font) return {};
    // Wrapping follows the wrapWidth argument and not style.wrap; a positive width below 1 becomes
    // 1, as in drawText.
    return font->measure(utf8, style.pixelSize, wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth)) : 0);
}

void Draw2D::pushClip(const Rect& rect) {
    flush();
    Rect clip = rect;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        float x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
        float x1 = std::min(clip.right(), outer.right()), y1 = std::min(clip.top(), outer.top());
        // Outer x 0..100 and new x 80..150 leave 80 with width 20. Rectangles that do not meet get
        // size 0, never a negative one.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Each entry is stored already cut by the ones below it, so popping needs no new calculation
    // and applyClip looks only at the last.
    clips_.push_back(clip);
    applyClip();
}

// A pop without a matching push is harmless: the stack stays empty and clipping stays off.
void Draw2D::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Draw2D::applyClip() {
    SDL_Renderer* r = target_.sdlRenderer();
    if (!r) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    // Edges are rounded outwards, so partly covered pixels stay visible: 10.4..20.2 becomes
    // 10..21.
    int x0 = static_cast<int>(std::floor(c.x)), x1 = static_cast<int>(std::ceil(c.right()));
    int top = static_cast<int>(std::floor(static_cast<float>(target_.height()) - c.top()));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(target_.height()) - c.y));
    SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    // An empty clip rectangle would mean "no clipping" to SDL: keep one pixel outside the target instead.
    if (rect.w == 0 || rect.h == 0) rect = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(r, &rect);
}

}  // namespace engine
