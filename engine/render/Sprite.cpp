/*
 * Turns SVG and PNG files, or raw pixels, into sprites, and makes RGBA surfaces from them on
 * request. Loading checks a table of live sprites first, then reads the bytes, builds the sprite
 * by extension, applies its settings file and records it in the table. An SVG keeps only its text
 * and declared size until a raster is wanted, while a PNG is decoded at once. Rasterising an SVG
 * goes through the shared raster cache; drawing it whole or in rows directly skips that cache, and
 * both rely on the same height calculation so that their rows line up.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Polygon.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SpriteOutline.h"
#include "engine/render/SvgInfo.h"

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    if (s) SDL_FreeSurface(s);
}

namespace {

// Counts up from 1, so 0 is never the id of a sprite. The counter is not atomic, so sprites must
// be constructed on one thread.
uint64_t nextSpriteId() {
    static uint64_t next = 1;
    return next++;
}

// Loaded sprites by absolute file path; a sprite lives as long as something uses it.
std::unordered_map<std::string, std::weak_ptr<const Sprite>>& loadedSprites() {
    static std::unordered_map<std::string, std::weak_ptr<const Sprite>> cache;
    return cache;
}

// Only the file's extension is lowered, so `ext` has to be lower case and include the dot:
// "Cup.PNG" matches ".png".
bool hasExtension(const std::filesystem::path& file, const char* ext) {
    std::string e = file.extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e == ext;
}

// The first `width` × `height` pixels of `s`: the SVG rasteriser rounds its raster's size up
// from its scale, which can make it a column or row larger than asked for.
SurfacePtr cropped(SurfacePtr s, int width, int height) {
    // A null surface, or one smaller than asked for in either direction, passes through unchanged,
    // so a caller can still get a raster that is short of its request.
    if (!s || (s->w == width && s->h == height) || s->w < width || s->h < height) return s;
    SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, s->format->format));
    if (!part) return nullptr;
    // Rows are copied one at a time because the two surfaces may pad their rows differently. The 4
    // bytes a pixel hold because callers pass surfaces that toRgba32 made.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(part->pixels) + static_cast<ptrdiff_t>(y) * part->pitch,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                    static_cast<size_t>(width) * 4);
    return part;
}

// Takes ownership of `s`: it is either wrapped as it is or freed after conversion, so the caller
// must not touch it again. A failed conversion gives nullptr.
SurfacePtr toRgba32(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return SurfacePtr(s);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return SurfacePtr(converted);
}

}  // namespace

Sprite::Sprite() : id_(nextSpriteId()) {}

// A failed load becomes a warning and a null sprite, so a scene with a missing picture can go on
// loading.
std::shared_ptr<const Sprite> Sprite::loadAsset(const std::string& path, LoadContext& ctx) {
    std::string error;
    auto sprite = ctx.content ? load(*ctx.content, path, &error) : load(std::filesystem::path(), path, &error);
    if (!sprite) Log::warning("Sprite \"" + path + "\": " + error);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::load(const std::filesystem::path& contentDir, const std::string& path,
                                           std::string* error) {
    std::filesystem::path file(path);
    // A picture on disk by its full path (pictures the program wrote, tests) is read from its folder.
    if (file.is_absolute()) return load(*ContentFiles::folder(file.parent_path()), file.filename().string(), error);
    auto content = ContentFiles::open(contentDir);
    // When nothing opens at `contentDir`, it is treated as a plain folder, so the failure surfaces
    // below as an ordinary "no such file" message.
    return load(content ? *content : *ContentFiles::folder(contentDir), path, error);
}

std::shared_ptr<const Sprite> Sprite::load(const ContentFiles& content, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const Sprite> {
        if (error) *error = why;
        return nullptr;
    };
    if (path.empty()) return fail("no path given");
    const std::filesystem::path file(path);
    const std::string key = content.where(path);
    auto& cache = loadedSprites();
    // An entry can outlive its sprite, as the table holds weak pointers. lock() then gives null
    // and the file is read again.
    if (auto it = cache.find(key); it != cache.end())
        if (auto shared = it->second.lock()) return shared;

    auto read = content.read(path);
    if (!read) return fail("no such file " + key);
    std::string bytes = std::move(*read);

    std::shared_ptr<Sprite> sprite;
    if (hasExtension(file, ".svg")) {
        std::string why;
        sprite = fromSvgText(std::move(bytes), path, &why);
        if (!sprite) return fail(why);
    } else if (hasExtension(file, ".png")) {
        // The stream reads `bytes` in place without copying, so `bytes` must stay alive until
        // decoding ends. IMG_LoadPNG_RW leaves the stream open, hence the separate close.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SurfacePtr surface = toRgba32(IMG_LoadPNG_RW(rw));
        SDL_RWclose(rw);
        if (!surface) return fail(std::string("not a readable PNG: ") + IMG_GetError());
        // The constructor is private, which rules out std::make_shared here.
        sprite = std::shared_ptr<Sprite>(new Sprite());
        sprite->path = path;
        sprite->pixelSize_ = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        sprite->pixels_ = std::shared_ptr<SDL_Surface>(surface.release(), SurfaceDeleter{});
    } else {
        return fail("only .svg and .png pictures can be drawn");
    }

    const std::string settings = path + ".json";
    // A missing settings file is normal and passes silently. One that exists but cannot be read is
    // parsed as empty text, which logs a warning and keeps the defaults.
    if (content.isFile(settings)) sprite->readSettings(content.read(settings).value_or(""), content.where(settings));
    // Reached only on success, so a failed load leaves no entry and is tried afresh next time.
    // This also replaces an expired entry under the same key.
    cache[key] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::fromSvgText(std::string svgText, std::string path, std::string* error) {
    Vec2 size;
    if (!svgNaturalSize(svgText, size)) {
        if (error) *error = "not an SVG picture with a width and height or a viewBox";
        return nullptr;
    }
    // Written as a negated "all in range" test so that a NaN size, which fails every comparison,
    // is refused too.
    if (!(size.x <= kMaxPictureSize && size.y <= kMaxPictureSize && size.x >= 1 && size.y >= 1)) {
        char text[160];
        std::snprintf(text, sizeof text, "the SVG declares %.0f x %.0f pixels; a picture has 1 to %.0f pixels a side",
                      static_cast<double>(size.x), static_cast<double>(size.y), static_cast<double>(kMaxPictureSize));
        if (error) *error = text;
        return nullptr;
    }
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->path = std::move(path);
    sprite->pixelSize_ = size;
    sprite->svgText_ = std::move(svgText);
    // Must follow the move above: the layout is worked out from the text the sprite now holds, and
    // drawSvgRows uses the two together.
    sprite->bands_ = svgBandLayout(sprite->svgText_);
    return sprite;
}

// Sprites made here do not enter the table of loaded ones. When the data is too short for the
// size, the result is a 1 × 1 sprite instead of null: the first pixel if at least 4 bytes were
// given, otherwise a clear one.
std::shared_ptr<Sprite> Sprite::fromPixels(int width, int height, const std::vector<uint8_t>& rgba, std::string path) {
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->path = std::move(path);
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::error("Sprite \"" + sprite->path + "\": pixel data does not match its size");
        width = height = 1;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (rgba.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                        rgba.data() + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    else
        SDL_FillRect(s, nullptr, 0);
    sprite->pixelSize_ = {static_cast<float>(width), static_cast<float>(height)};
    sprite->pixels_ = std::shared_ptr<SDL_Surface>(s, SurfaceDeleter{});
    return sprite;
}

void Sprite::readSettings(const std::string& text, const std::string& source) {
    // Parsing is set not to throw and to accept comments. Malformed text yields a discarded value,
    // which fails the object test below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
    const std::string where = source + ": ";
    if (!j.is_object()) {
        Log::warning(where + "not a JSON object; the sprite keeps its default settings");
        return;
    }
    // Checks the whole list before writing anything, so a wrong length or a single non-number
    // leaves `out` as the caller filled it.
    auto numbers = [&](const char* key, size_t count, float* out) {
        if (!j.contains(key)) return;
        const auto& v = j[key];
        bool ok = v.is_array() && v.size() == count;
        for (size_t i = 0; ok && i < count; ++i) ok = v[i].is_number();
        if (!ok) {
            Log::warning(where + key + ": expected a list of " + std::to_string(count) + " numbers");
            return;
        }
        for (size_t i = 0; i < count; ++i) out[i] = v[i].get<float>();
    };
    float pivot[2] = {pivot_.x, pivot_.y};
    numbers("pivot", 2, pivot);
    pivot_ = {pivot[0], pivot[1]};
    float border[4] = {0, 0, 0, 0};
    numbers("border", 4, border);
    // Negative edges become 0. Without a valid "border" the zeros above are what is stored.
    border_ = {std::max(0.0f, border[0]), std::max(0.0f, border[1]), std::max(0.0f, border[2]),
               std::max(0.0f, border[3])};
    if (j.contains("pixelsPerUnit")) {
        if (j["pixelsPerUnit"].is_number() && j["pixelsPerUnit"].get<float>() > 0)
            pixelsPerUnit_ = j["pixelsPerUnit"].get<float>();
        else
            Log::warning(where + "pixelsPerUnit: expected a number above 0");
    }
}

int Sprite::rasterWidthFor(Vec2 drawnPixels) const {
    int natural = std::max(1, static_cast<int>(std::ceil(pixelSize_.x)));
    if (!isVector()) return natural;
    // The larger ratio decides, so neither direction has fewer raster pixels than the drawing
    // needs.
    float scale = std::max(drawnPixels.x / pixelSize_.x, drawnPixels.y / pixelSize_.y);
    if (!(scale > 0)) return 1;
    // Rounds the scale up to a quarter power of two; the small subtraction stops float error from
    // pushing an exact step to the next. A 100 × 50 picture drawn at 150 × 75 needs scale 1.5:
    // log2 × 4 is about 2.34, rounded up to 3, so the step is 2^0.75, about 1.68, and the width is
    // 169.
    float step = std::exp2(std::ceil(std::log2(scale) * 4.0f - 1e-4f) / 4.0f);
    float longer = std::max(pixelSize_.x, pixelSize_.y) * step;
    if (longer > kMaxRasterSize) step *= kMaxRasterSize / longer;
    return std::clamp(static_cast<int>(std::ceil(pixelSize_.x * step - 1e-3f)), 1, kMaxRasterSize);
}

// The caller owns the surface it gets. A bitmap is duplicated so that changes to the result cannot
// reach the sprite's own pixels.
SurfacePtr Sprite::rasterise(int width) const {
    if (!isVector()) {
        if (!pixels_) return nullptr;
        return SurfacePtr(SDL_DuplicateSurface(pixels_.get()));
    }
    width = std::clamp(width, 1, kMaxRasterSize);
    // The cache is keyed by text and width, so sprites with identical SVG text share rasters. The
    // width is clamped first to keep the key equal to the width really drawn.
    if (SurfacePtr kept = RasterCache::find(svgText_, width)) return kept;
    std::string why;
    SurfacePtr surface = drawSvg(width, &why);
    if (surface) RasterCache::store(svgText_, width, *surface);
    if (!surface && !reportedRasterError_) {
        reportedRasterError_ = true;
        Log::error("Sprite \"" + path + "\": the SVG cannot be drawn (" + why + ")");
    }
    return surface;
}

SurfacePtr Sprite::drawSvg(int width, std::string* error) const {
    if (!isVector()) {
        if (error) *error = "not an SVG picture";
        return nullptr;
    }
    width = std::clamp(width, 1, kMaxRasterSize);
    // The height is given too: from the width alone the rasteriser may round the raster a
    // column wider than asked (and a very narrow picture's height past the largest raster).
    const int height = svgRasterHeight(width);
    SDL_RWops* rw = SDL_RWFromConstMem(svgText_.data(), static_cast<int>(svgText_.size()));
    SurfacePtr surface = cropped(toRgba32(IMG_LoadSizedSVG_RW(rw, width, height)), width, height);
    SDL_RWclose(rw);
    if (!surface && error) *error = IMG_GetError();
    return surface;
}

int Sprite::svgRasterHeight(int width) const {
    width = std::clamp(width, 1, kMaxRasterSize);
    // As the SVG rasteriser works it out from the width, in single precision.
    const float scale = static_cast<float>(width) / pixelSize_.x;
    const double tall = std::ceil(static_cast<double>(pixelSize_.y * scale));
    // Very tall pictures are cut to the limit: 10 × 100 at width 1000 would be 10000 rows and gets
    // 4096.
    return tall > kMaxRasterSize ? kMaxRasterSize : static_cast<int>(tall);
}

SurfacePtr Sprite::drawSvgRows(int width, int top, int rows, std::string* error) const {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return SurfacePtr();
    };
    if (!bands_) return fail("the picture does not draw in bands");
    // The last test uses the uncapped height. Where svgRasterHeight had to cap it, the raster no
    // longer keeps the picture's proportions, so bands are refused.
    if (width < 1 || width > kMaxRasterSize || top < 0 || rows < 1 || top + rows > svgRasterHeight(width) ||
        static_cast<double>(width) * pixelSize_.y / pixelSize_.x > kMaxRasterSize)
        return fail("the rows lie outside the picture's raster");
    const std::string band = svgBandText(svgText_, *bands_, width, top, rows);
    SDL_RWops* rw = SDL_RWFromConstMem(band.data(), static_cast<int>(band.size()));
    SurfacePtr surface = cropped(toRgba32(IMG_LoadSizedSVG_RW(rw, width, rows)), width, rows);
    SDL_RWclose(rw);
    if (!surface && error) *error = IMG_GetError();
    return surface;
}

std::vector<Vec2> Sprite::outlinePolygon(int maxPoints) const {
    // A raster of moderate size is plenty for a collider's outline.
    int width = rasterWidthFor(pixelSize_);
    if (isVector()) {
        float longer = std::max(pixelSize_.x, pixelSize_.y);
        // Scales the longer side down to 256 pixels: a 300 × 600 picture is rasterised 128 wide.
        // Bitmaps keep their own size.
        if (longer > 256) width = std::max(1, static_cast<int>(std::ceil(pixelSize_.x * 256 / longer)));
    }
    SurfacePtr surface = rasterise(width);
    if (!surface) return {};
    std::vector<Vec2> hull =
        opaqueOutline(static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch, maxPoints);
    // Raster pixels (origin top left) to world units around the pivot.
    float sx = pixelSize_.x / static_cast<float>(surface->w) / pixelsPerUnit_;
    float sy = pixelSize_.y / static_cast<float>(surface->h) / pixelsPerUnit_;
    Vec2 pivotWorld = {pivot_.x * pixelSize_.x / pixelsPerUnit_, pivot_.y * pixelSize_.y / pixelsPerUnit_};
    // Raster y runs down and world y up, hence the subtraction from the height. For a 100 × 100
    // picture with a centred pivot and 100 pixels a unit, the raster's top-left corner (0, 0)
    // lands at (-0.5, 0.5).
    for (Vec2& p : hull) p = {p.x * sx - pivotWorld.x, (static_cast<float>(surface->h) - p.y) * sy - pivotWorld.y};
    // Flipping y turned the winding around; colliders want counter-clockwise.
    if (signedArea(hull) < 0) std::reverse(hull.begin(), hull.end());
    return hull;
}

}  // namespace engine
