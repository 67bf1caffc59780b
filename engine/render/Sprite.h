#pragma once
// A picture to draw: an SVG from the art folder (rasterised at the size it is shown, so it stays
// sharp) or a PNG (drawn from its pixels, scaled).
//
// Units: a sprite's natural size is in pixels (an SVG's width and height, or its viewBox); 100
// pixels make one world unit. The pivot is the point of the picture that sits at its object's
// position, as a fraction of the size from the bottom-left corner (the centre by default).
//
// Optional settings sit next to the picture in "<picture>.json", e.g. art/panel.svg.json:
//   { "pivot": [0.5, 0], "border": [left, bottom, right, top], "pixelsPerUnit": 100 }
// (the border, in natural pixels, is what sliced drawing keeps unstretched).
//
// Loading needs no window: the file is read and measured; pixels are made when first drawn.
// Sprites are immutable once loaded and shared by content path. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/render/SvgBands.h"

struct SDL_Surface;

namespace engine {

// Edges of a sprite kept unstretched by sliced drawing, in natural pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
// An SDL surface in RGBA byte order (SDL_PIXELFORMAT_RGBA32) that frees itself.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;
    // Rasters never exceed this many pixels on their longer side.
    static constexpr int kMaxRasterSize = 4096;
    // A picture may declare at most this many pixels a side (a larger one is refused: drawing it
    // at its own size would take gigabytes).
    static constexpr float kMaxPictureSize = 8192;

    // The content path as written in scene files ("art/cup.svg"); what a dump writes back.
    std::string path;

    // The reflection's asset hook: loads `path` from the content folder of `ctx`.
    static std::shared_ptr<const Sprite> loadAsset(const std::string& path, LoadContext& ctx);
    // Loads the content path `path` of `content`, with its settings file. A sprite already loaded
    // from the same file is shared. Returns nullptr and a reason in `error` when the file is
    // missing or is not a readable SVG or PNG.
    static std::shared_ptr<const Sprite> load(const ContentFiles& content, const std::string& path,
                                              std::string* error = nullptr);
    // The same from the content folder or archive at `contentDir`; an absolute `path` is a
    // picture on disk.
    static std::shared_ptr<const Sprite> load(const std::filesystem::path& contentDir, const std::string& path,
                                              std::string* error = nullptr);
    // A sprite from SVG text (generated pictures, tests). Nullptr when the text has no size.
    static std::shared_ptr<Sprite> fromSvgText(std::string svgText, std::string path, std::string* error = nullptr);
    // A sprite from RGBA pixels, rows from the top, `width` × `height`.
    static std::shared_ptr<Sprite> fromPixels(int width, int height, const std::vector<uint8_t>& rgba,
                                              std::string path);

    Vec2 pixelSize() const { return pixelSize_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }
    // Size in world units at scale 1.
    Vec2 worldSize() const { return pixelSize_ * (1.0f / pixelsPerUnit_); }
    bool isVector() const { return !svgText_.empty(); }
    // Unique for the life of the process (caches key on it).
    uint64_t id() const { return id_; }

    // Settings for sprites made in code.
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    void setBorder(SpriteBorder border) { border_ = border; }
    void setPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : kDefaultPixelsPerUnit; }

    // The raster width for showing the sprite `drawnPixels` large: an SVG's natural width scaled
    // by the smallest step of 2^(1/4) that is at least the needed scale (so a sprite drawn at
    // slowly changing sizes reuses a few rasters); a PNG's own width.
    int rasterWidthFor(Vec2 drawnPixels) const;
    // The picture's pixels `width` wide (the height keeps the proportions); a PNG ignores `width`.
    // SVG rasters are kept (RasterCache.h): a picture is rasterised once per width.
    // Nullptr (logged once per sprite) when an SVG cannot be drawn.
    SurfacePtr rasterise(int width) const;
    // An SVG's pixels `width` wide (1 to kMaxRasterSize), drawn now, without looking in or
    // adding to any cache: the one part of rasterising that may run on any thread. Nullptr with
    // the reason in `error` when it cannot be drawn (or the sprite is no SVG).
    SurfacePtr drawSvg(int width, std::string* error = nullptr) const;
    // The height of drawSvg(width)'s raster.
    int svgRasterHeight(int width) const;
    // True when drawSvgRows can draw the picture in bands (SvgBands.h).
    bool drawsInBands() const { return bands_.has_value(); }
    // Rows [top, top + rows) of drawSvg(width), drawn on their own: the same pixels within
    // rounding, at a part of the cost. Any thread. Nullptr with the reason in `error` when the
    // picture does not draw in bands, the rows lie outside the raster, or it cannot be drawn.
    SurfacePtr drawSvgRows(int width, int top, int rows, std::string* error = nullptr) const;
    // The SVG text (empty for a PNG): what the raster caches know a picture by.
    const std::string& svgText() const { return svgText_; }

    // A convex outline of the picture's opaque pixels (alpha of one half or more), in world
    // units around the pivot, counter-clockwise, with at most `maxPoints` points (at least 3).
    // Empty when the picture has no opaque pixel.
    std::vector<Vec2> outlinePolygon(int maxPoints) const;

private:
    Sprite();
    // Reads "<picture>.json" text; `source` names it in messages.
    void readSettings(const std::string& text, const std::string& source);

    uint64_t id_;
    Vec2 pixelSize_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    SpriteBorder border_;
    std::string svgText_;                  // vector pictures
    std::optional<SvgBandLayout> bands_;   // set when the picture can be drawn in bands
    std::shared_ptr<SDL_Surface> pixels_;  // bitmap pictures (RGBA32)
    mutable bool reportedRasterError_ = false;
};

}  // namespace engine
