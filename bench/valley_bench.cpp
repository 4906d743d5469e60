// The Valley, the game's largest level, as the game meets it:
// - a cold load (fresh scene files, so every template and animation it names is read from disk)
//   against parsing the JSON of the files that load reads, which is the floor of any load;
// - the level running headless with the hero standing at a point of it, against real time.
// Nothing here fails on a time.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "bench_support.h"
#include "platform/codec.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

const std::string assets = std::string(SAGA_SOURCE_DIR) + "/assets";
constexpr const char* level = "Valley";
constexpr int headless_frames = 600;  // ten seconds of play
// On the ground near the level's start (where the recorded Valley run begins): without a saved
// restart point the hub puts the hero where the level has no ground under it.
constexpr Vec2 hero_at{-1660, -183};

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files a load of the level reads: the scene, and every template and animation named in it
// or in them in turn ("template" keys, "#NAME" values, animation names), found by name.
std::vector<std::string> files_read() {
    std::vector<std::string> files{assets + "/scenes/" + level + ".json"};
    std::set<std::string> seen(files.begin(), files.end());
    auto note = [&](const std::string& folder, const std::string& name) {
        std::string file = assets + "/" + folder + "/" + name + ".json";
        if (name.empty() || name.find('/') != std::string::npos || seen.count(file) || !fs::is_regular_file(file)) return;
        seen.insert(file);
        files.push_back(file);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::vector<const json*> stack;
        json doc = json::parse(read_file(files[i]));
        stack.push_back(&doc);
        while (!stack.empty()) {
            const json* j = stack.back();
            stack.pop_back();
            if (j->is_string()) {
                const auto& s = j->get_ref<const std::string&>();
                note("templates", s.starts_with('#') ? s.substr(1) : s);
                note("animations", s);
            }
            if (j->is_structured())
                for (auto& item : j->items()) stack.push_back(&item.value());
        }
    }
    return files;
}

// A parse of the files and a cold load, taken in turn so that a shared machine's changing load
// falls on both alike; each is the median of its runs.
void BM_ValleyColdLoad(benchmark::State& state) {
    std::vector<std::string> files = files_read();
    GameFixture s(register_all);
    std::vector<double> parses, loads;
    for (auto _ : state) {
        parses.push_back(timed([&] {
            for (auto& f : files) benchmark::DoNotOptimize(json::parse(read_file(f)));
        }));
        GameSetup setup(s.registry, open_memory_store(s.log), s.log, s.adverts, s.browser, assets);
        bool loaded = false;
        loads.push_back(timed([&] { loaded = setup.game.load_scene_now(level); }));
        if (!loaded) state.SkipWithError(s.log.lines().empty() ? "the level does not load" : s.log.lines().back().c_str());
    }
    double parse_ms = median(parses) * 1e3, load_ms = median(loads) * 1e3;
    state.counters["parse_ms"] = parse_ms;
    state.counters["load_ms"] = load_ms;
    state.counters["load_over_parse"] = load_ms / parse_ms;
    state.counters["files"] = static_cast<double>(files.size());
}

void BM_ValleyHeadless(benchmark::State& state) {
    GameFixture s(register_all);
    GameSetup setup(s.registry, open_memory_store(s.log), s.log, s.adverts, s.browser, assets);
    if (auto why = start_game(setup.game, false, level, setup.scenes, hero_at)) {
        state.SkipWithError(why->c_str());
        return;
    }
    double total = 0;
    for (auto _ : state)
        total += timed([&] {
            for (int i = 0; i < headless_frames; ++i) setup.game.frame(frame_time);
        });
    double played = headless_frames * frame_time * static_cast<double>(state.iterations());
    state.counters["times_real_time"] = played / total;
    state.counters["objects"] = static_cast<double>(setup.game.objects().size());
}

BENCHMARK(BM_ValleyColdLoad)->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValleyHeadless)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace saga
