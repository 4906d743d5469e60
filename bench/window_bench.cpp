// The cost of drawing a level's frame into a real 1280 x 720 window as the game does, against the
// floor: the same window only cleared and presented. Run it in a virtual display (Xvfb, whose
// OpenGL is Mesa's software rasteriser) with vsync off:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/saga_bench --benchmark_filter=Window
// For each level, started and played for a few seconds (past its fade and title card), the
// picture is drawn again and again unchanged: rounds of the floor, the frame with its particles
// and lights, and the frame without them, taken in turn so that a shared machine's load falls on
// all alike; each is the median of its rounds. Counters: milliseconds a frame (wall time, as the
// rasteriser works on threads of its own, and the processor time of all the process's threads,
// which a loaded machine disturbs less), the ratios to the floor and effects on / off, and the
// draw calls a frame. Nothing here fails on a time.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/renderer.h"
#include "app/desktop/scene_query.h"
#include "app/desktop/window.h"
#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "bench_support.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

using namespace desktop;

const std::string assets = std::string(SAGA_SOURCE_DIR) + "/assets";
constexpr int settle_frames = 240;  // four seconds: the fade and the level's title card are over
constexpr int frames_per_round = 40;
constexpr int rounds = 7;

struct Took {
    double wall = 0, cpu = 0;  // seconds
};
// What `f` takes: wall time, and the processor time of every thread of the process.
template <class F>
Took took(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    double c0 = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID);
    f();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
            cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - c0};
}

// The video system for the run, with vsync off whatever the window asks for.
// Without a display SDL falls back to drawing off screen, where presenting shows nothing and the
// floor costs nothing: that is no window to measure, so the run is skipped.
struct Video {
    bool up = false;
    std::string why;
    Video() {
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        up = SDL_Init(SDL_INIT_VIDEO) == 0;
        if (!up) {
            why = SDL_GetError();
        } else if (const char* driver = SDL_GetCurrentVideoDriver(); driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
            why = std::string("the video driver is \"") + driver + "\", not a display";
            SDL_Quit();
            up = false;
        }
    }
    ~Video() {
        if (up) SDL_Quit();
    }
};

void BM_WindowFrame(benchmark::State& state, const char* level) {
    Video video;
    if (!video.up) {
        state.SkipWithError(("no display: " + video.why).c_str());
        return;
    }
    GameFixture s(register_all);
    GameSetup setup(s.registry, open_memory_store(s.log), s.log, s.adverts, s.browser, assets);
    if (auto why = start_game(setup.game, false, level, setup.scenes)) {
        state.SkipWithError(why->c_str());
        return;
    }
    for (int i = 0; i < settle_frames; ++i) setup.game.frame(frame_time);
    Window window;
    if (!window.open(false)) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    Renderer renderer(window.renderer(), s.log);
    Game& game = setup.game;
    CameraView camera = camera_view(game);

    auto floor_round = [&] {
        for (int i = 0; i < frames_per_round; ++i) {
            SDL_SetRenderTarget(window.renderer(), nullptr);
            SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
            SDL_RenderClear(window.renderer());
            window.present();
        }
    };
    auto frame_round = [&](bool effects) {
        renderer.set_effects(effects);
        for (int i = 0; i < frames_per_round; ++i) {
            window.begin_frame();
            renderer.draw_world(game, camera);
            renderer.draw_ui(game);
            renderer.draw_transition(game);
            renderer.end_frame();
            window.present();
        }
        return renderer.draw_calls();
    };
    floor_round();  // warm: textures made, the rasteriser's threads started
    frame_round(true);
    frame_round(false);

    std::vector<double> floor, on, off, floor_cpu, on_cpu;
    int calls_on = 0, calls_off = 0;
    for (auto _ : state)
        for (int r = 0; r < rounds; ++r) {
            Took f = took(floor_round);
            Took with = took([&] { calls_on = frame_round(true); });
            Took without = took([&] { calls_off = frame_round(false); });
            floor.push_back(f.wall / frames_per_round);
            on.push_back(with.wall / frames_per_round);
            off.push_back(without.wall / frames_per_round);
            floor_cpu.push_back(f.cpu / frames_per_round);
            on_cpu.push_back(with.cpu / frames_per_round);
        }
    double f = median(floor), with = median(on), without = median(off);
    state.counters["floor_ms"] = f * 1e3;
    state.counters["frame_ms"] = with * 1e3;
    state.counters["x_floor"] = with / f;
    state.counters["no_fx_x_floor"] = without / f;
    state.counters["fx_on_off"] = with / without;
    state.counters["cpu_x_floor"] = median(on_cpu) / median(floor_cpu);
    state.counters["calls"] = calls_on;
    state.counters["calls_no_fx"] = calls_off;
}

#define SAGA_WINDOW_LEVEL(name) \
    BENCHMARK_CAPTURE(BM_WindowFrame, name, #name)->Iterations(1)->Unit(benchmark::kMillisecond)
SAGA_WINDOW_LEVEL(MainMenu);
SAGA_WINDOW_LEVEL(LevelScena);
SAGA_WINDOW_LEVEL(Valley);
SAGA_WINDOW_LEVEL(TrainingYard);
SAGA_WINDOW_LEVEL(VolvaCave);
SAGA_WINDOW_LEVEL(VolvaCave2);
SAGA_WINDOW_LEVEL(Mirkwood);
SAGA_WINDOW_LEVEL(ElvenCity);
SAGA_WINDOW_LEVEL(JotunHall);
SAGA_WINDOW_LEVEL(DeepLevel);

}  // namespace
}  // namespace saga
