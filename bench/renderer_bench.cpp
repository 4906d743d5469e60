// The cost of drawing one frame of a level: the Valley where a new game starts (the hero's rig,
// the walkers' figures, the scenery and the HUD), through the desktop renderer into a software
// surface the size of the virtual screen. Every shape is filled with a feathered rim and every
// outline is a feathered stroke, so this is where smooth drawing shows its price. The world and
// the interface are measured apart. Nothing here fails on a time.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/desktop/renderer.h"
#include "app/desktop/scene_query.h"
#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "platform/adverts.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/registry.h"

namespace saga {
namespace {

struct DrawnValley {
    Registry registry;
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    std::unique_ptr<GameSetup> setup;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<desktop::Renderer> renderer;

    DrawnValley() {
        register_all(registry);
        setup = std::make_unique<GameSetup>(registry, open_memory_store(log), log, adverts, browser,
                                            SAGA_SOURCE_DIR "/assets");
        if (start_game(setup->game, true, "", setup->scenes)) return;
        for (int i = 0; i < 30; ++i) setup->game.frame(frame_time);  // the hero has landed and stands
        surface = SDL_CreateRGBSurfaceWithFormat(0, desktop::virtual_width, desktop::virtual_height, 32,
                                                 SDL_PIXELFORMAT_RGBA8888);
        sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (sdl) renderer = std::make_unique<desktop::Renderer>(sdl, log);
    }
    ~DrawnValley() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

// Draws the part `Part` names of the Valley frame again and again.
template <void (*Part)(desktop::Renderer&, Game&)>
void draw_repeatedly(benchmark::State& state) {
    DrawnValley v;
    if (!v.renderer) {
        state.SkipWithError("the Valley or the software renderer could not be set up");
        return;
    }
    for (auto _ : state) {
        Part(*v.renderer, v.setup->game);
        v.renderer->end_frame();
    }
}

void world(desktop::Renderer& r, Game& game) { r.draw_world(game, desktop::camera_view(game)); }
void interface(desktop::Renderer& r, Game& game) { r.draw_ui(game); }

void BM_DrawValleyWorld(benchmark::State& state) { draw_repeatedly<world>(state); }
BENCHMARK(BM_DrawValleyWorld)->Unit(benchmark::kMillisecond);

void BM_DrawValleyInterface(benchmark::State& state) { draw_repeatedly<interface>(state); }
BENCHMARK(BM_DrawValleyInterface)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace saga
