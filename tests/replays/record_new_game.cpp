// Writes tests/replays/new_game_to_the_troll.json: a new game whose hero runs right through the
// Valley (standing still while the first stone has knocked him down), jumping the gap and whenever
// he stops getting further, over the village's east wall and through the outskirts to the troll's
// bridge, which an unpaid toll keeps shut. `saga rerecord` plays the same input again after a
// change on purpose; run this (with the path of the file) when that input no longer reaches the
// bridge.
#include <cstdio>
#include <optional>

#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "app/replay.h"
#include "common/tags.h"
#include "platform/adverts.h"
#include "platform/registry.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: record_new_game FILE\n");
        return 2;
    }
    using namespace saga;
    Registry registry;
    register_all(registry);
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    const std::string assets = SAGA_SOURCE_DIR "/assets";
    GameSetup setup(registry, open_memory_store(log), log, adverts, browser, assets);
    Game& game = setup.game;
    ReplayStart start{true, "", std::nullopt};
    if (auto why = start_recorded_run(game, start, setup.scenes)) {
        std::fprintf(stderr, "%s\n", why->c_str());
        return 1;
    }
    Recorder recorder(game, start, setup.scenes);
    game.input().set_axis("Horizontal", 1);
    const float gap_edge = -1675;  // the ground's gap begins at -1672
    float furthest = -1e9f;
    const float bridge = -1580;  // the troll's wall stands at -1567
    int stuck = 0, after = -1;
    for (int frame = 0; frame < 3600 && after != 0; ++frame, after -= after > 0) {
        Object* hero = game.find_with_tag(tags::Player);
        if (hero && hero->position().x > bridge && after < 0) after = 120;  // two seconds at the bridge
        // The first stone knocks him down: he lets go until he is up again.
        if (frame == 130) game.input().set_axis("Horizontal", 0);
        if (frame == 280) game.input().set_axis("Horizontal", 1);
        if (hero && after < 0 && (frame < 130 || frame >= 280)) {
            float x = hero->position().x;
            stuck = x > furthest + 0.05f ? 0 : stuck + 1;
            if (x > gap_edge && furthest <= gap_edge) stuck = 20;  // jump the gap
            if (x > furthest) furthest = x;
            if (stuck == 20) game.input().key_down("space");
            if (stuck == 24) {
                game.input().key_up("space");
                stuck = 0;
            }
        }
        recorder.frame(frame_time);
    }
    Object* hero = game.find_with_tag(tags::Player);
    const bool at_bridge = hero && hero->position().x > bridge && game.active_scene() == "Valley";
    std::printf("%s after %lld frames\n", at_bridge ? "at the troll's bridge" : "short of the bridge", game.frame_count());
    std::string error;
    if (!recorder.write(argv[1], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return at_bridge ? 0 : 1;
}
