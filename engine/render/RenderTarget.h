#pragma once
// Where a frame is drawn: an SDL renderer of a given size in screen pixels, with its textures.
//
// Two kinds exist: OffscreenTarget (software drawing into memory: headless runs, tests,
// screenshots) and WindowTarget (a desktop or phone window, letterboxed). The drawing system
// calls beginFrame() before it draws and endFrame() after.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureCache.h"

namespace engine {

class RenderTarget {
public:
    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // Drawing size in screen pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    TextureCache& textures() { return *textures_; }

    // Before drawing a frame: directs drawing at this target.
    virtual void beginFrame() {}
    // After drawing a frame: shows it (a window) or keeps it to be read back (offscreen).
    virtual void endFrame() { textures_->endFrame(); }

    // The last drawn frame as RGBA bytes, `width()` × `height()`, rows from the top.
    virtual bool readPixels(std::vector<uint8_t>& rgba) = 0;
    // The pixels drawn into, when they are a surface in memory that drawing code may write
    // straight into (after SDL_RenderFlush); nullptr otherwise.
    virtual SDL_Surface* softwareSurface() const { return nullptr; }
    // A pixel of the last frame in screen pixels (origin at the bottom left); black outside.
    Color pixelAt(int x, int y);
    // The last frame as the bytes of a PNG picture; false with a reason in `error` when it cannot be made.
    bool encodePng(std::string& bytes, std::string* error = nullptr);
    // The last frame as a PNG file (see engine::writeRequestedFile); false with a reason in `error`
    // when any of it cannot be written.
    bool savePng(const std::filesystem::path& file, std::string* error = nullptr);

protected:
    RenderTarget() = default;
    // Takes over `renderer` (destroyed with the target or by the next attach).
    void attach(SDL_Renderer* renderer, int width, int height);
    void detach();
    // A new drawing size for the same renderer (its textures stay valid).
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    std::unique_ptr<TextureCache> textures_;
};

// Software drawing into a surface in memory; needs no display. Pixels are the same on every
// machine, so tests compare them.
class OffscreenTarget : public RenderTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget() override;
    // A new size drops the frame and the textures.
    void resize(int width, int height);
    SDL_Surface* surface() const { return surface_; }
    bool readPixels(std::vector<uint8_t>& rgba) override;
    SDL_Surface* softwareSurface() const override { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
