/*
 * Draws each frame into an off-screen texture of the game's screen size, then copies it, scaled
 * and centred, into the window. beginFrame makes that texture the render target and endFrame turns
 * back to the window, so drawing belongs between the two. Both endFrame and windowToScreen use the
 * rectangle from letterbox, which keeps converted positions in step with the picture shown.
 */
#include "engine/render/WindowTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

WindowTarget::WindowTarget(SDL_Window* window, int width, int height) : window_(window) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) Log::error(std::string("The window cannot be drawn into: ") + SDL_GetError());
    // Clamped to at least 1 because letterbox divides by the size and SDL refuses empty textures.
    attach(r, std::max(1, width), std::max(1, height));
    makeFrameTexture(std::max(1, width), std::max(1, height));
}

WindowTarget::~WindowTarget() {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
}

void WindowTarget::makeFrameTexture(int width, int height) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (!sdlRenderer()) return;
    // Linear filtering when the frame is scaled into the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL reads the scale quality hint when a texture is created, so the hint has to be set before
    // this call.
    frame_ = SDL_CreateTexture(sdlRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!frame_) Log::error(std::string("The frame texture cannot be made: ") + SDL_GetError());
}

void WindowTarget::resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == this->width() && height == this->height()) return;
    // The renderer and its sprite textures stay; only the frame changes size.
    setSize(width, height);
    makeFrameTexture(width, height);
}

SDL_Rect WindowTarget::letterbox() const {
    int ww = 0, wh = 0;
    if (sdlRenderer()) SDL_GetRendererOutputSize(sdlRenderer(), &ww, &wh);
    // The smaller ratio fits both ways: 800 × 600 in a 1920 × 1080 output takes min(2.4, 1.8) =
    // 1.8, giving 1440 × 1080 at x = 240, y = 0. Without a renderer the result is an empty
    // rectangle.
    float scale = std::min(static_cast<float>(ww) / static_cast<float>(width()), static_cast<float>(wh) / static_cast<float>(height()));
    int w = static_cast<int>(std::lround(static_cast<float>(width()) * scale));
    int h = static_cast<int>(std::lround(static_cast<float>(height()) * scale));
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}

Vec2 WindowTarget::windowToScreen(Vec2 windowPixels) const {
    // Window coordinates are in window points; the renderer's output may be larger (high DPI).
    int pw = 0, ph = 0, ww = 0, wh = 0;
    if (sdlRenderer()) SDL_GetRendererOutputSize(sdlRenderer(), &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window 800 points wide with 1600 output pixels gives 2; the same factor serves both axes.
    float dpi = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1;
    SDL_Rect box = letterbox();
    if (box.w <= 0 || box.h <= 0) return {};
    // Not clamped: a position over the black bars comes out below 0 or beyond the screen size.
    float x = (windowPixels.x * dpi - static_cast<float>(box.x)) * static_cast<float>(width()) / static_cast<float>(box.w);
    float yTop = (windowPixels.y * dpi - static_cast<float>(box.y)) * static_cast<float>(height()) / static_cast<float>(box.h);
    return {x, static_cast<float>(height()) - yTop};
}

void WindowTarget::beginFrame() {
    if (sdlRenderer() && frame_) SDL_SetRenderTarget(sdlRenderer(), frame_);
}

void WindowTarget::endFrame() {
    SDL_Renderer* r = sdlRenderer();
    if (r && frame_) {
        // The frame cannot be copied while it is itself the target, and the clear has to reach the
        // window, where it paints the bars.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_Rect box = letterbox();
        SDL_RenderCopy(r, frame_, nullptr, &box);
        SDL_RenderPresent(r);
    }
    RenderTarget::endFrame();
}

// Reads the frame texture and not the window, so the result has the game's screen size and no
// bars. The earlier target is put back, which lets a call between beginFrame and endFrame leave
// drawing undisturbed.
bool WindowTarget::readPixels(std::vector<uint8_t>& rgba) {
    SDL_Renderer* r = sdlRenderer();
    if (!r || !frame_) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, frame_);
    // Rows are packed without padding, matching the pitch passed below: 800 × 600 takes 1,920,000
    // bytes.
    rgba.resize(static_cast<size_t>(width()) * static_cast<size_t>(height()) * 4);
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width() * 4) == 0;
    SDL_SetRenderTarget(r, previous);
    return ok;
}

}  // namespace engine
