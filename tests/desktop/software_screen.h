/*
 * Lets tests draw with the real renderer and read back single pixels, with no window, by pointing
 * SDL's software renderer at a surface the size of the virtual screen.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "app/desktop/renderer.h"
#include "platform/log.h"

namespace saga::desktop {

// A virtual screen of its own in memory, drawn by SDL's software renderer through the game's.
struct SoftwareScreen {
    explicit SoftwareScreen(Log& log) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, virtual_width, virtual_height, 32, SDL_PIXELFORMAT_RGBA8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl, log);
    }
    ~SoftwareScreen() {
        // The order matters: the game's renderer goes before the SDL renderer it draws with, and
        // that before the surface it draws into.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    SDL_Color pixel(int x, int y) const {
        // The pitch is in bytes, so it is divided by 4 to step in 32-bit pixels.
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        SDL_Color c{};
        SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace saga::desktop
