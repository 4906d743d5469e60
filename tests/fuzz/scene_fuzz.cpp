// The scene loader on any bytes: the input is a scene file in an asset folder that also holds the
// shipped scenes, templates and animations, so it may name them. A file that checks out is loaded
// into a game, which then runs a few frames.
#include <cstddef>
#include <cstdint>

#include "app/game_setup.h"
#include "app/register_all.h"
#include "fuzz_folder.h"
#include "platform/adverts.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;

constexpr int frames_after_load = 3;

struct SceneTarget {
    SceneTarget() {
        register_all(registry);
        const fs::path shipped = fs::path(SAGA_SOURCE_DIR) / "assets";
        fs::create_directory_symlink(shipped / "templates", assets.path() / "templates");
        fs::create_directory_symlink(shipped / "animations", assets.path() / "animations");
        fs::create_directories(assets.path() / "scenes");
        for (const auto& scene : fs::directory_iterator(shipped / "scenes"))
            fs::create_symlink(scene.path(), assets.path() / "scenes" / scene.path().filename());
    }
    saga::Registry registry;
    saga::FuzzFolder assets{"scene"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SceneTarget target;
    const std::string file = target.assets.write("scenes/fuzz_input.json", data, size);
    saga::Log log;
    saga::FakeAdverts adverts;
    saga::FakeBrowser browser;
    saga::GameSetup setup(target.registry, saga::open_memory_store(log), log, adverts, browser,
                          target.assets.path().string());
    if (setup.scenes.check_scene(file)) return 0;
    if (setup.game.load_scene_now(file))
        for (int i = 0; i < frames_after_load; ++i) setup.game.frame(1.0f / 60.0f);
    return 0;
}
