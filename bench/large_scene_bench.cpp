// Checking a large generated scene against parsing its JSON, at two sizes: reading and checking
// must stay linear in a file's size, so both ratios stay alike, and the cost per object of the
// larger scene stays that of the smaller. Nothing here fails on a time.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/register_all.h"
#include "bench_support.h"
#include "platform/codec.h"
#include "platform/scene_file.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

constexpr int small_scene = 50'000, large_scene = 400'000;  // objects

// A flat list of small objects, each with a place and a look, as a level designer's props.
std::string generated_scene(int objects) {
    std::string text = R"({"name": "Large", "objects": [)";
    for (int i = 0; i < objects; ++i)
        text += (i ? ",\n" : "\n") + std::string(R"({"name": "Rock)") + std::to_string(i) + R"(", "position": [)" +
                std::to_string(i % 1000) + ", " + std::to_string(i / 1000) +
                R"(], "components": [{"class": "Sprite", "sorting_layer": "Scenery"}]})";
    return text + "\n]}";
}

struct Timings {
    std::vector<double> parse, check;
};

void BM_LargeSceneCheck(benchmark::State& state) {
    GameFixture s(register_all);
    SceneFiles files(s.registry, s.log, std::string(SAGA_SOURCE_DIR) + "/assets");
    const fs::path folder = fs::temp_directory_path() / ("saga_large_scene_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    struct Size {
        int objects;
        std::string text, file;
        Timings t;
    } sizes[] = {{small_scene, {}, {}, {}}, {large_scene, {}, {}, {}}};
    for (Size& z : sizes) {
        z.text = generated_scene(z.objects);
        z.file = (folder / ("Large" + std::to_string(z.objects) + ".json")).string();
        std::ofstream(z.file) << z.text;
    }
    // Every size in every round, so that a shared machine's changing load falls on all alike.
    for (auto _ : state)
        for (Size& z : sizes) {
            z.t.parse.push_back(timed([&] { benchmark::DoNotOptimize(json::parse(z.text)); }));
            std::optional<std::string> fault;
            z.t.check.push_back(timed([&] { fault = files.check_scene(z.file); }));
            if (fault) state.SkipWithError(fault->c_str());
        }
    fs::remove_all(folder);
    double per_object[2];
    for (int i = 0; i < 2; ++i) {
        const Size& z = sizes[i];
        double parse_ms = median(z.t.parse) * 1e3, check_ms = median(z.t.check) * 1e3;
        std::string n = std::to_string(z.objects);
        state.counters["parse_ms_" + n] = parse_ms;
        state.counters["check_ms_" + n] = check_ms;
        state.counters["check_over_parse_" + n] = check_ms / parse_ms;
        per_object[i] = check_ms / z.objects;
    }
    state.counters["check_per_object_large_over_small"] = per_object[1] / per_object[0];
}

BENCHMARK(BM_LargeSceneCheck)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace saga
