// Every shipped level running headless from its start, as a frame's cost: the figure to hold
// before and after a change to the engine's frame (animation, physics sync, behaviours), built
// side by side from the two commits. Nothing here fails on a time.

#include <benchmark/benchmark.h>

#include <string>

#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "bench_support.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

const std::string assets = std::string(SAGA_SOURCE_DIR) + "/assets";
constexpr int frames = 600;  // ten seconds of play

void BM_LevelFrame(benchmark::State& state, const char* level) {
    GameFixture s(register_all);
    GameSetup setup(s.registry, open_memory_store(s.log), s.log, s.adverts, s.browser, assets);
    if (auto why = start_game(setup.game, false, level, setup.scenes)) {
        state.SkipWithError(why->c_str());
        return;
    }
    std::vector<double> runs;
    for (auto _ : state)
        runs.push_back(timed([&] {
            for (int i = 0; i < frames; ++i) setup.game.frame(frame_time);
        }));
    state.counters["us_per_frame"] = median(runs) / frames * 1e6;
    state.counters["objects"] = static_cast<double>(setup.game.objects().size());
}

BENCHMARK_CAPTURE(BM_LevelFrame, Valley, "Valley")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, VolvaCave, "VolvaCave")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, VolvaCave2, "VolvaCave2")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, Mirkwood, "Mirkwood")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, ElvenCity, "ElvenCity")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, JotunHall, "JotunHall")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, DeepLevel, "DeepLevel")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, TrainingYard, "TrainingYard")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace saga
