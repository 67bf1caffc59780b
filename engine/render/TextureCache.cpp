#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/platform/ProcessMemory.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace engine {

// SDL_DestroyRenderer frees the renderer's textures as well, so the cache must be destroyed or
// cleared while the renderer still exists.
TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    turned_.clear();
    for (auto& [key, e] : sprites_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : texts_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    sprites_.clear();
    texts_.clear();
}

namespace {

void mirrorSurface(SDL_Surface* s, int mirror) {
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    if (mirror & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
            std::reverse(row, row + s->w);
        }
    if (mirror & SDL_FLIP_VERTICAL)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(
                pixels + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                pixels + static_cast<size_t>(y) * static_cast<size_t>(s->pitch) + static_cast<size_t>(s->w) * 4,
                pixels + static_cast<size_t>(s->h - 1 - y) * static_cast<size_t>(s->pitch));
}

}  // namespace

bool TextureCache::isOpaque(const SDL_Surface& surface) {
    const SDL_Surface* s = &surface;
    const uint32_t alphaMask = s->format->Amask;
    if (alphaMask == 0) return true;
    const auto* pixels = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & alphaMask) != alphaMask) return false;
    }
    return true;
}

SurfacePtr TextureCache::inPixelOrder(SurfacePtr raster, Uint32 format) {
    if (!raster || raster->format->format == format) return raster;
    if (raster->format->format != SDL_PIXELFORMAT_RGBA32 || format != SDL_PIXELFORMAT_ARGB8888 ||
        raster->pitch != raster->w * 4)
        return SurfacePtr(SDL_ConvertSurfaceFormat(raster.get(), format, 0));
    auto* p = static_cast<uint32_t*>(raster->pixels);
    for (size_t i = 0, n = static_cast<size_t>(raster->w) * static_cast<size_t>(raster->h); i < n; ++i)
        p[i] = (p[i] & 0xff00ff00u) | ((p[i] >> 16) & 0xffu) | ((p[i] & 0xffu) << 16);
    // A surface of the new order over the same pixels takes them over: it frees them the way
    // the raster would have (SDL_FreeSurface looks at these two flags), the raster no longer does.
    SurfacePtr turned(
        SDL_CreateRGBSurfaceWithFormatFrom(raster->pixels, raster->w, raster->h, 32, raster->pitch, format));
    if (!turned) return nullptr;
    turned->flags =
        (turned->flags & ~static_cast<Uint32>(SDL_PREALLOC)) | (raster->flags & (SDL_PREALLOC | SDL_SIMD_ALIGNED));
    raster->flags |= SDL_PREALLOC;
    return turned;
}

namespace {

// The renderer's own pixel order for textures with alpha: drawing then never swaps channels.
Uint32 nativeFormatOf(SDL_Renderer* renderer) {
    // Takes the first 32-bit format with alpha that the renderer lists. ARGB8888 stands in when
    // there is no renderer, the query fails or no listed format fits.
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) && SDL_BITSPERPIXEL(info.texture_formats[i]) == 32)
                return info.texture_formats[i];
    return SDL_PIXELFORMAT_ARGB8888;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), nativeFormat_(nativeFormatOf(renderer)), software_(isSoftware(renderer)) {}

namespace {

// Rows of a picture copied into its texture at a time.
constexpr int kRowsCopiedAtOnce = 32;
// Pictures at least this large have their copied rows handed back as they go.
constexpr size_t kHandBackBytes = 1u << 20;

// Copies `surface`'s pixels into `texture` (of its size and pixel order); a large picture's rows
// are handed back to the system as soon as they are copied (the surface is freed right after),
// so that a background is not held whole twice, as picture and as texture, while it is copied.
bool copyHandingBack(SDL_Texture* texture, SDL_Surface& surface) {
    const size_t pitch = static_cast<size_t>(surface.pitch);
    if (pitch * static_cast<size_t>(surface.h) < kHandBackBytes)
        return SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) == 0;
    auto* pixels = static_cast<uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; y += kRowsCopiedAtOnce) {
        const SDL_Rect rows{0, y, surface.w, std::min(kRowsCopiedAtOnce, surface.h - y)};
        uint8_t* band = pixels + static_cast<size_t>(y) * pitch;
        if (SDL_UpdateTexture(texture, &rows, band, surface.pitch) != 0) return false;
        releasePages(band, static_cast<size_t>(rows.h) * pitch);  // the pages wholly inside the band
    }
    return true;
}

}  // namespace

SDL_Texture* TextureCache::makeTexture(SDL_Surface* surface, std::optional<bool> opaque) {
    SDL_Surface* native = surface;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && nativeFormat_ == SDL_PIXELFORMAT_ARGB8888 &&
        surface->pitch == surface->w * 4) {
        // The usual case: red and blue swap places, in place (the raster is ours), so that no
        // second copy of a large picture is made.
        auto* p = static_cast<uint32_t*>(surface->pixels);
        for (size_t i = 0, n = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h); i < n; ++i)
            p[i] = (p[i] & 0xff00ff00u) | ((p[i] >> 16) & 0xffu) | ((p[i] & 0xffu) << 16);
        native = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32, surface->pitch,
                                                    SDL_PIXELFORMAT_ARGB8888);
    } else if (surface->format->format != nativeFormat_) {
        native = SDL_ConvertSurfaceFormat(surface, nativeFormat_, 0);
    }
    if (!native) return nullptr;
    // Known before the pixels are copied: a large picture's copied rows are handed back.
    // (Not value_or: its argument would scan the pixels even when the answer is given.)
    const bool noSeeThrough = opaque.has_value() ? *opaque : isOpaque(*native);
    SDL_Texture* texture = nullptr;
    if (software_) {
        // A software texture that can be locked is its pixels in memory: turned sprites are
        // drawn from them directly (SoftwareQuad.h).
        texture = SDL_CreateTexture(renderer_, nativeFormat_, SDL_TEXTUREACCESS_STREAMING, native->w, native->h);
        if (texture && !copyHandingBack(texture, *native)) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    if (!texture) texture = SDL_CreateTextureFromSurface(renderer_, native);
    if (texture) {
        // A picture without any see-through pixel is copied, not blended (Draw2D blends it
        // while a tint makes it see-through).
        SDL_SetTextureBlendMode(texture, noSeeThrough ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    if (native != surface) SDL_FreeSurface(native);
    return texture;
}

uint64_t TextureCache::keyOf(const Sprite& sprite, int width, int mirror) {
    return (sprite.id() * (Sprite::kMaxRasterSize + 1) + static_cast<uint64_t>(width)) * 4 +
           static_cast<uint64_t>(mirror);
}

void TextureCache::adoptRaster(const Sprite& sprite, int width, SurfacePtr raster, std::optional<bool> opaque) {
    const uint64_t key = keyOf(sprite, width, SDL_FLIP_NONE);
    if (!raster || raster->w != width || sprites_.contains(key)) return;
    SpriteEntry entry;
    entry.sprite = sprite.weak_from_this();
    entry.texture = makeTexture(raster.get(), opaque);
    entry.lastUsed = frame_;
    if (entry.texture) sprites_.emplace(key, entry);
}

SDL_Texture* TextureCache::spriteTexture(const Sprite& sprite, Vec2 drawnPixels, int mirror, SDL_Rect* shown) {
    int width = sprite.rasterWidthFor(drawnPixels);
    mirror &= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    const uint64_t key = keyOf(sprite, width, mirror);
    auto it = sprites_.find(key);
    if (it == sprites_.end() && gathering_) {
        if (auto shared = sprite.weak_from_this().lock()) gathering_->push_back({std::move(shared), width});
        return nullptr;
    }
    if (it == sprites_.end()) {
        SpriteEntry entry;
        entry.sprite = sprite.weak_from_this();
        if (SurfacePtr surface = sprite.rasterise(width)) {
            if (mirror) mirrorSurface(surface.get(), mirror);
            entry.texture = makeTexture(surface.get());
        }
        // A failed picture keeps an empty entry so that it is not rasterised again every frame.
        it = sprites_.emplace(key, entry).first;
    }
    it->second.lastUsed = frame_;
    if (shown && it->second.texture) {
        if (!it->second.shown) it->second.shown = shownPartOf(it->second.texture);
        *shown = *it->second.shown;
    }
    return it->second.texture;
}

SDL_Rect TextureCache::shownPartOf(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_QueryTexture(texture, &format, &access, &w, &h);
    const SDL_Rect whole{0, 0, w, h};
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &mode);
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, alphaMask = 0;
    SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &alphaMask);
    void* pixels = nullptr;
    int pitch = 0;
    if (mode == SDL_BLENDMODE_NONE || access != SDL_TEXTUREACCESS_STREAMING || bpp != 32 || alphaMask == 0 ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return whole;
    const auto row = [&](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) +
                                                 static_cast<size_t>(y) * static_cast<size_t>(pitch));
    };
    const auto rowShows = [&](int y) {
        return std::any_of(row(y), row(y) + w, [&](uint32_t p) { return (p & alphaMask) != 0; });
    };
    int top = 0, bottom = h - 1;
    while (top <= bottom && !rowShows(top)) ++top;
    while (bottom > top && !rowShows(bottom)) --bottom;
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint32_t* p = row(y);
        for (int x = 0; x < left; ++x)
            if (p[x] & alphaMask) {
                left = x;
                break;
            }
        for (int x = w - 1; x > right; --x)
            if (p[x] & alphaMask) {
                right = x;
                break;
            }
    }
    SDL_UnlockTexture(texture);
    if (right < left) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

SDL_Texture* TextureCache::textTexture(const Font& font, int pixelSize, int wrapWidth, int lineAlign,
                                       const std::string& utf8, Vec2& size) {
    size = {};
    if (utf8.empty()) return nullptr;
    std::string key = font.file().string() + '\n' + std::to_string(pixelSize) + '\n' + std::to_string(wrapWidth) +
                      '\n' + std::to_string(lineAlign) + '\n' + utf8;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry entry;
        if (SDL_Surface* surface = font.render(utf8, pixelSize, wrapWidth, lineAlign)) {
            // Made as pictures are (in software: lockable, in the renderer's pixel order), so
            // that text can be blended in memory (TintedCopy.h).
            entry.texture = makeTexture(surface, false);
            entry.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
            SDL_FreeSurface(surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        it = texts_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = frame_;
    size = it->second.size;
    return it->second.texture;
}

namespace {

size_t bytesOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return 0;
    return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}

}  // namespace

size_t TextureCache::dropUndrawn() {
    size_t freed = turned_.dropUndrawn();
    auto drop = [&](auto& entries) {
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastUsed != frame_) {
                freed += bytesOf(it->second.texture);
                if (it->second.texture) {
                    turned_.forget(it->second.texture);
                    SDL_DestroyTexture(it->second.texture);
                }
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    };
    drop(sprites_);
    drop(texts_);
    return freed;
}

void TextureCache::endFrame() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        bool unused = frame_ - it->second.lastUsed > kUnusedFramesBeforeDrop;
        if (unused || it->second.sprite.expired()) {
            if (it->second.texture) {
                turned_.forget(it->second.texture);
                SDL_DestroyTexture(it->second.texture);
            }
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedTextFramesBeforeDrop) {
            if (it->second.texture) {
                turned_.forget(it->second.texture);  // a text drawn turned keeps samples too
                SDL_DestroyTexture(it->second.texture);
            }
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    turned_.endFrame();
    ++frame_;
}

}  // namespace engine
