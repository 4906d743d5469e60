// The scenario parser and runner on any bytes: the input is a scenario file, run on the shipped
// assets with a frame limit so that every run ends soon.
#include <cstddef>
#include <cstdint>
#include <ostream>

#include "app/register_all.h"
#include "app/scenario.h"
#include "platform/registry.h"
#include "fuzz_folder.h"

namespace {

// A few seconds of game time: enough to reach what a short scenario checks, yet many runs a second.
constexpr long long frame_limit = 300;

struct ScenarioTarget {
    ScenarioTarget() { register_all(registry); }
    saga::Registry registry;
    saga::FuzzFolder folder{"scenario"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScenarioTarget target;
    const std::string file = target.folder.write("fuzz_input.scenario", data, size);
    std::ostream discard(nullptr);  // what a run prints is of no interest here
    saga::run_scenarios({file}, target.registry, std::string(SAGA_SOURCE_DIR) + "/assets", discard, discard,
                        frame_limit);
    return 0;
}
