// Fades and dimmed backdrops fill the screen with a see-through colour. The software target
// fills them itself: every pixel must come out as SDL's own blended fill makes it, inside the
// rectangle and the clip only, whatever the rectangle's width. Text keeps its colour and alpha,
// and comes out as SDL's own tinted copy makes it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/Draw2D.h"
#include "engine/render/Font.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

using engine::Color;
using engine::Draw2D;
using engine::Rect;

class SeeThroughFill : public RenderFixture {};

Uint8 byteOf(float v) { return static_cast<Uint8>(std::lround(v * 255)); }

// Paints the same pattern of colours and alphas into both surfaces (of one size and format):
// what lies below the drawing.
void paintBelow(SDL_Surface* drawn, SDL_Surface* expected) {
    for (int y = 0; y < drawn->h; ++y)
        for (int x = 0; x < drawn->w; ++x) {
            Uint32 below = SDL_MapRGBA(drawn->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 5),
                                       static_cast<Uint8>(x ^ y), static_cast<Uint8>(128 + (x + y) % 128));
            static_cast<Uint32*>(drawn->pixels)[y * drawn->pitch / 4 + x] = below;
            static_cast<Uint32*>(expected->pixels)[y * expected->pitch / 4 + x] = below;
        }
}

TEST_F(SeeThroughFill, EveryPixelIsWhatSdlsBlendedFillMakesIt) {
    struct Case {
        const char* what;
        Rect rect;  // screen pixels, origin bottom left
        Color colour;
        std::optional<Rect> clip;
    } cases[] = {
        {"a half black fade over the whole target", {0, 0, kSize, kSize}, {0, 0, 0, 0.5f}, {}},
        {"a nearly clear colour", {0, 0, kSize, kSize}, {1, 0.5f, 0.25f, 1.0f / 255}, {}},
        {"a nearly opaque colour", {10, 10, 50, 50}, {0.2f, 0.9f, 0.4f, 254.0f / 255}, {}},
        {"an opaque colour covers", {10, 10, 50, 50}, {0.2f, 0.9f, 0.4f, 1}, {}},
        {"a clear colour leaves everything", {0, 0, kSize, kSize}, {1, 1, 1, 0}, {}},
        {"widths that are no multiple of four", {3, 5, 7, 3}, {1, 0, 1, 0.7f}, {}},
        {"one pixel wide", {100, 20, 1, 90}, {1, 1, 0, 0.3f}, {}},
        {"corners between pixels", {10.6f, 20.4f, 33.7f, 12.2f}, {0, 1, 1, 0.45f}, {}},
        {"partly beyond the target's edges", {-30, 150, 100, 100}, {0.5f, 0.5f, 1, 0.6f}, {}},
        {"wholly beyond them", {250, 250, 40, 40}, {1, 0, 0, 0.6f}, {}},
        {"inside a clip only", {0, 0, kSize, kSize}, {1, 0, 0, 0.4f}, Rect{50, 60, 33, 41}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::OffscreenTarget fresh(kSize, kSize);
        SDL_Surface* drawn = fresh.softwareSurface();
        ASSERT_NE(drawn, nullptr);
        SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, drawn->format->format);
        ASSERT_NE(expected, nullptr);
        paintBelow(drawn, expected);
        {
            Draw2D d(fresh);
            if (c.clip) d.pushClip(*c.clip);
            d.fillRect(c.rect, c.colour);
            if (c.clip) d.popClip();
        }
        SDL_RenderFlush(fresh.sdlRenderer());

        // SDL's own software fill of the same rectangle and clip (origin top left).
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
        ASSERT_NE(sdl, nullptr);
        if (c.clip) {
            SDL_Rect clip{static_cast<int>(c.clip->x), static_cast<int>(kSize - c.clip->top()),
                          static_cast<int>(c.clip->width), static_cast<int>(c.clip->height)};
            SDL_RenderSetClipRect(sdl, &clip);
        }
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, byteOf(c.colour.r), byteOf(c.colour.g), byteOf(c.colour.b), byteOf(c.colour.a));
        SDL_FRect area{c.rect.x, kSize - c.rect.top(), c.rect.width, c.rect.height};
        SDL_RenderFillRectF(sdl, &area);
        SDL_RenderFlush(sdl);
        SDL_DestroyRenderer(sdl);

        int wrong = 0;
        std::string first;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                Uint8 want[4], got[4];
                SDL_GetRGBA(static_cast<Uint32*>(expected->pixels)[y * expected->pitch / 4 + x], expected->format,
                            &want[0], &want[1], &want[2], &want[3]);
                SDL_GetRGBA(static_cast<Uint32*>(drawn->pixels)[y * drawn->pitch / 4 + x], drawn->format, &got[0],
                            &got[1], &got[2], &got[3]);
                for (int k = 0; k < 4; ++k)
                    if (std::abs(want[k] - got[k]) > 2) {  // SDL's products round down, twice
                        if (wrong++ == 0)
                            first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") channel " +
                                    std::to_string(k) + ": " + std::to_string(got[k]) + " instead of " +
                                    std::to_string(want[k]);
                        break;
                    }
            }
        EXPECT_EQ(wrong, 0) << "first at " << first;
        SDL_FreeSurface(expected);
    }
}

TEST_F(SeeThroughFill, TextIsWhatSdlsTintedCopyMakesIt) {
    // Text in a colour is blended in memory: every pixel must be the one SDL's own tinted copy
    // of the same text makes, over colours and alphas of every kind, at the target's edges and
    // inside a clip.
    const auto font = engine::Font::defaultFont();
    ASSERT_TRUE(font) << "fonts-sil-andika is installed on this machine";
    struct Case {
        const char* what;
        Color colour;
        Rect box;  // screen pixels, origin bottom left; the text at its top left
        std::optional<Rect> clip;
    } cases[] = {
        {"dark brown", {0.36f, 0.25f, 0.2f, 1}, {10, 20, 180, 160}, {}},
        {"half see-through red", {1, 0, 0, 0.5f}, {10, 20, 180, 160}, {}},
        {"all but white", {254.0f / 255, 1, 1, 1}, {10, 20, 180, 160}, {}},
        {"white, half see-through (SDL's own copy)", {1, 1, 1, 0.5f}, {10, 20, 180, 160}, {}},
        {"partly beyond the target's edges", {0.1f, 0.6f, 0.3f, 0.8f}, {-40, -60, 300, 150}, {}},
        {"inside a clip only", {0.2f, 0.2f, 0.8f, 1}, {10, 20, 180, 160}, Rect{30, 90, 50, 40}},
    };
    const std::string text = "Wag";
    const int pixelSize = 90;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::OffscreenTarget fresh(kSize, kSize);
        SDL_Surface* drawn = fresh.softwareSurface();
        ASSERT_NE(drawn, nullptr);
        SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, drawn->format->format);
        ASSERT_NE(expected, nullptr);
        paintBelow(drawn, expected);
        engine::TextStyle style;
        style.font = font.get();
        style.pixelSize = pixelSize;
        style.color = c.colour;
        {
            Draw2D d(fresh);
            if (c.clip) d.pushClip(*c.clip);
            d.drawText(text, c.box, style);
            if (c.clip) d.popClip();
        }
        SDL_RenderFlush(fresh.sdlRenderer());

        // SDL's own tinted copy of the same text at the same place (origin top left).
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
        ASSERT_NE(sdl, nullptr);
        if (c.clip) {
            SDL_Rect clip{static_cast<int>(c.clip->x), static_cast<int>(kSize - c.clip->top()),
                          static_cast<int>(c.clip->width), static_cast<int>(c.clip->height)};
            SDL_RenderSetClipRect(sdl, &clip);
        }
        SDL_Surface* white = font->render(text, pixelSize, 0, 0);
        ASSERT_NE(white, nullptr);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, white);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, byteOf(c.colour.r), byteOf(c.colour.g), byteOf(c.colour.b));
        SDL_SetTextureAlphaMod(texture, byteOf(c.colour.a));
        SDL_Rect place{static_cast<int>(c.box.x), static_cast<int>(kSize - c.box.top()), white->w, white->h};
        SDL_RenderCopy(sdl, texture, nullptr, &place);
        SDL_RenderFlush(sdl);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(white);
        SDL_DestroyRenderer(sdl);

        int wrong = 0, changed = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Uint32 want = static_cast<Uint32*>(expected->pixels)[y * expected->pitch / 4 + x];
                const Uint32 got = static_cast<Uint32*>(drawn->pixels)[y * drawn->pitch / 4 + x];
                wrong += want != got ? 1 : 0;
                changed += got != SDL_MapRGBA(drawn->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 5),
                                              static_cast<Uint8>(x ^ y), static_cast<Uint8>(128 + (x + y) % 128))
                               ? 1
                               : 0;
            }
        EXPECT_EQ(wrong, 0) << "pixels unlike SDL's";
        EXPECT_GT(changed, 200) << "the text is drawn";
        SDL_FreeSurface(expected);
    }
}

TEST_F(SeeThroughFill, TextKeepsItsColourAndAlpha) {
    ASSERT_TRUE(engine::Font::defaultFont()) << "fonts-sil-andika is installed on this machine";
    auto& owner = make("Label");
    engine::TextStyle style;
    style.pixelSize = 120;
    style.color = {1, 0, 0, 0.5f};
    engine().system<engine::DrawingSystem>().addScreenDrawer(owner, engine::ScreenStage::Canvas, 0, [&](Draw2D& d) {
        d.fillRect({0, 0, kSize, kSize}, {0, 0, 1, 1});
        d.drawText("I", {0, 0, kSize, kSize}, style);
    });
    camera->setEnabled(false);
    step();
    // The reddest pixel is the middle of the letter's stroke: half red over the blue.
    Color reddest{0, 0, 0, 0};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (Color p = target.pixelAt(x, y); p.r > reddest.r) reddest = p;
    EXPECT_TRUE(colorNear(reddest, {0.5f, 0, 0.5f, 1}, 0.02f)) << reddest.r << " " << reddest.g << " " << reddest.b;
}

}  // namespace
}  // namespace playhouse::testing
