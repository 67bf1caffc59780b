/*
 * Holds a renderer together with its size and textures, and turns the last frame into a pixel
 * colour, PNG bytes or a PNG file. These all rest on readPixels, which each kind of target
 * supplies. The offscreen kind draws in software into a surface it owns, and reads that surface
 * directly. Renderer and surface are replaced together on a resize, the renderer going first
 * because it draws into the surface.
 */
#include "engine/render/RenderTarget.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

RenderTarget::~RenderTarget() { detach(); }

void RenderTarget::attach(SDL_Renderer* renderer, int width, int height) {
    detach();
    renderer_ = renderer;
    width_ = width;
    height_ = height;
    textures_ = std::make_unique<TextureCache>(renderer);
}

// Clearing the pointer makes a second call harmless: OffscreenTarget's destructor detaches, then
// the base destructor does so again.
void RenderTarget::detach() {
    textures_.reset();  // textures belong to the renderer: free them first
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

Color RenderTarget::pixelAt(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::black();
    std::vector<uint8_t> rgba;
    if (!readPixels(rgba)) return Color::black();
    // Rows are stored from the top while y counts from the bottom. In a 4 × 3 frame, (1, 0) lies
    // in row 2, so its bytes start at (2 * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

bool RenderTarget::encodePng(std::string& bytes, std::string* error) {
    std::vector<uint8_t> rgba;
    if (!readPixels(rgba)) {
        if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    // The surface borrows the memory of `rgba`, which must stay alive and unresized until the
    // surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // The picture is made in memory, so that writing it is checked like any other file's.
    SDL_RWops* out = SDL_AllocRW();
    if (!out) {
        SDL_FreeSurface(s);
        if (error) *error = SDL_GetError();
        return false;
    }
    bytes.clear();
    out->hidden.unknown.data1 = &bytes;
    out->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(context->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Bytes are only ever appended, so the position is the length so far, whatever offset is asked
    // for.
    out->seek = [](SDL_RWops* context, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(context->hidden.unknown.data1)->size());
    };
    out->close = [](SDL_RWops* context) -> int {
        SDL_FreeRW(context);
        return 0;
    };
    // With freedst set, this call closes `out` through the callback above, so it is not freed
    // again here.
    bool ok = IMG_SavePNG_RW(s, out, /*freedst=*/1) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

bool RenderTarget::savePng(const std::filesystem::path& file, std::string* error) {
    std::string bytes;
    return encodePng(bytes, error) && writeRequestedFile(file, bytes, error);
}

OffscreenTarget::OffscreenTarget(int width, int height) { resize(width, height); }

OffscreenTarget::~OffscreenTarget() {
    detach();
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::resize(int width, int height) {
    // A zero or negative size becomes 1, so resize(0, -5) makes a 1 × 1 target.
    width = std::max(1, width);
    height = std::max(1, height);
    detach();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!r) Log::error(std::string("The offscreen drawing target cannot be made: ") + SDL_GetError());
    // Attached even when null, so that the size and the texture cache exist after a failure.
    attach(r, width, height);
    if (r) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
}

bool OffscreenTarget::readPixels(std::vector<uint8_t>& rgba) {
    if (!surface_) return false;
    rgba.resize(static_cast<size_t>(width()) * static_cast<size_t>(height()) * 4);
    return SDL_ConvertPixels(width(), height(), surface_->format->format, surface_->pixels, surface_->pitch,
                             SDL_PIXELFORMAT_RGBA32, rgba.data(), width() * 4) == 0;
}

}  // namespace engine
