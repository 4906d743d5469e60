// The replay reader on any bytes. The input is what a replay file holds after its fingerprints;
// a header that names no class and no file is put in front, so that an input gets past the check
// of what the run depends on and reaches the frame loop.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/register_all.h"
#include "app/replay.h"
#include "platform/registry.h"
#include "fuzz_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr char header[] = R"({"format": 2, "classes": {}, "files": {}, )";

struct ReplayTarget {
    ReplayTarget() { register_all(registry); }
    saga::Registry registry;
    saga::FuzzFolder folder{"replay"};
    std::string assets = (fs::path(SAGA_SOURCE_DIR) / "assets").string();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ReplayTarget target;
    std::string text = header + std::string(reinterpret_cast<const char*>(data), size);
    const std::string file =
        target.folder.write("fuzz_input.json", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::ostringstream out, err;
    saga::run_replay(file, false, target.registry, target.assets, out, err);
    return 0;
}
