#pragma once
// The textures of one SDL renderer: sprites at the raster sizes they are drawn at, and text.
//
// A texture made for a sprite at one raster width is reused while the sprite is drawn at sizes
// that pick the same width (Sprite::rasterWidthFor). Textures of sprites that are gone, and
// textures not drawn for a while, are dropped at the end of a frame; a text not drawn for a few
// frames is dropped sooner (a counting text makes a texture a frame). On a change of place the
// drawing system drops every texture the new place's first view does not draw (dropUndrawn).

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TurnedPictureCache.h"

namespace engine {

class Sprite;
class Font;

// A picture wanted at a raster width (Sprite::rasterWidthFor).
struct RasterRequest {
    std::shared_ptr<const Sprite> sprite;
    int width = 0;
};

class TextureCache {
public:
    // Frames a texture may go undrawn before it is dropped.
    static constexpr long kUnusedFramesBeforeDrop = 300;
    // Frames a text's texture may go undrawn before it is dropped.
    static constexpr long kUnusedTextFramesBeforeDrop = 30;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for drawing `sprite` `drawnPixels` large, or nullptr when it cannot be drawn.
    // Textures are in the renderer's own pixel order; those of pictures without a see-through
    // pixel have no blending (SDL_BLENDMODE_NONE), the others blend. On a software renderer
    // they are streaming textures, whose pixels SDL_LockTexture hands out at no cost.
    // `mirror` (SDL_RendererFlip bits) asks for a mirrored copy of the picture: copying a
    // mirrored texture is much faster in software than mirroring while copying.
    // `shown`, when given, is set to the part of the texture that is not wholly see-through: the
    // smallest rectangle holding every pixel with any alpha (empty for a picture with none;
    // the whole texture where its pixels cannot be read), found once per texture.
    SDL_Texture* spriteTexture(const Sprite& sprite, Vec2 drawnPixels, int mirror = SDL_FLIP_NONE,
                               SDL_Rect* shown = nullptr);
    // White text (tinted when drawn) and its size in pixels; nullptr for empty text.
    // `lineAlign` aligns wrapped lines (see Font::render).
    SDL_Texture* textTexture(const Font& font, int pixelSize, int wrapWidth, int lineAlign, const std::string& utf8,
                             Vec2& size);

    // Makes the texture for drawing `sprite` unmirrored at raster width `width` from `raster`,
    // that picture's pixels at that width (RGBA32 or nativeFormat()), unless it has one already.
    // `opaque` says whether every pixel is opaque, when that is known already.
    void adoptRaster(const Sprite& sprite, int width, SurfacePtr raster, std::optional<bool> opaque = {});
    // The pixel order of the textures: a raster in it is made into a texture by a plain copy.
    Uint32 nativeFormat() const { return nativeFormat_; }
    // `raster` (RGBA32) in the pixel order `format`: the usual case (ARGB8888) is turned in
    // place, so that no second copy of a large picture is made; others are converted. Nullptr
    // when it cannot be converted. Any thread.
    static SurfacePtr inPixelOrder(SurfacePtr raster, Uint32 format);
    // True when every pixel of `surface` (32 bits a pixel) is fully opaque. Any thread.
    static bool isOpaque(const SDL_Surface& surface);
    // While `requests` is set, a sprite texture that is not made yet is not made: the picture
    // and raster width are added to `requests` and nullptr is returned (the picture is not
    // drawn). Textures made already are returned as usual. nullptr ends it.
    void gatherRequests(std::vector<RasterRequest>* requests) { gathering_ = requests; }

    // Turned pictures drawn in memory again as they were, kept with their textures'
    // (TurnedPictureCache.h); what is kept for a texture goes with it.
    TurnedPictureCache& turnedPictures() { return turned_; }

    // Drops the textures of sprites that are gone and those unused for kUnusedFramesBeforeDrop frames.
    void endFrame();
    // Drops every texture not drawn (nor asked for while gathering) since this frame began.
    // Returns the bytes of pixels freed.
    size_t dropUndrawn();
    void clear();
    size_t spriteTextureCount() const { return sprites_.size(); }
    size_t textTextureCount() const { return texts_.size(); }

private:
    struct SpriteEntry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
        std::optional<SDL_Rect> shown;  // found when first asked for
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        Vec2 size;
        long lastUsed = 0;
    };

    // Leaves `surface`'s pixels undefined: a large picture's are handed back as they are copied.
    SDL_Texture* makeTexture(SDL_Surface* surface, std::optional<bool> opaque = {});
    static SDL_Rect shownPartOf(SDL_Texture* texture);
    static uint64_t keyOf(const Sprite& sprite, int width, int mirror);

    SDL_Renderer* renderer_;
    Uint32 nativeFormat_;
    bool software_;
    long frame_ = 0;
    std::unordered_map<uint64_t, SpriteEntry> sprites_;  // by sprite id and raster width
    std::unordered_map<std::string, TextEntry> texts_;
    std::vector<RasterRequest>* gathering_ = nullptr;
    TurnedPictureCache turned_;
};

}  // namespace engine
