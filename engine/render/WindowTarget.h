#pragma once
// Drawing into a window: each frame is drawn at the game's screen size into a texture, then
// shown letterboxed (scaled to fit, centred, black bars) in the window, whatever its size.

#include <SDL.h>

#include "engine/render/RenderTarget.h"

namespace engine {

class WindowTarget : public RenderTarget {
public:
    // Draws into `window` (not owned) at `width` × `height` screen pixels. Prefers a GPU
    // renderer with vertical sync and falls back to SDL's software renderer.
    WindowTarget(SDL_Window* window, int width, int height);
    ~WindowTarget() override;

    bool valid() const { return sdlRenderer() != nullptr && frame_ != nullptr; }
    // A new screen size (the scene's reference resolution or orientation changed).
    void resize(int width, int height);
    // Where the frame is shown in the window, in window pixels (origin top left).
    SDL_Rect letterbox() const;
    // A window position (pixels, origin top left) as a screen position (origin bottom left).
    Vec2 windowToScreen(Vec2 windowPixels) const;

    void beginFrame() override;
    void endFrame() override;
    bool readPixels(std::vector<uint8_t>& rgba) override;

private:
    void makeFrameTexture(int width, int height);

    SDL_Window* window_;
    SDL_Texture* frame_ = nullptr;
};

}  // namespace engine
