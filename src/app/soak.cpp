#include "app/soak.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <ostream>
#include <random>
#include <vector>

#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/replay.h"
#include "common/keys.h"
#include "common/tags.h"
#include "platform/adverts.h"
#include "platform/canvas.h"
#include "platform/canvas_space.h"
#include "platform/picking.h"
#include "platform/registry.h"

namespace saga {

namespace {

long long resident_bytes() {
    long long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

std::string megabytes(long long bytes) { return format_number(static_cast<double>(bytes) / (1 << 20)) + " MB"; }

// Half the world a window shows around the hero it follows (12 units high at 16:9).
constexpr Vec2 half_screen{10.7f, 6};

// Whether a player could see the object to touch it: a widget of a shown screen canvas, or a
// world object (or world canvas widget) within a screen of the hero.
bool on_screen(const Object& o, Vec2 centre) {
    if (const Canvas* canvas = canvas_of(o); canvas && !canvas->world) return canvas->enabled;
    Vec2 at = o.position().xy();
    return std::fabs(at.x - centre.x) <= half_screen.x && std::fabs(at.y - centre.y) <= half_screen.y;
}

Vec2 hero_position(Game& game) {
    Object* hero = game.find_with_tag(tags::Player);
    return hero ? hero->position().xy() : Vec2{};
}

// One frame's worth of a restless player: most frames change nothing, as with a person.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : draw_(seed) {}

    void act(Game& game) {
        switch (below(24)) {
            case 0:
            case 1: game.input().key_down(std::string(keys::all[below(keys::all.size())])); break;
            case 2:
            case 3: game.input().key_up(std::string(keys::all[below(keys::all.size())])); break;
            case 4: game.input().set_axis("Horizontal", between(-1, 1)); break;
            case 5: game.input().set_touch_axis("Horizontal", between(-1, 1)); break;
            case 6: game.input().set_touch_axis("Pause", below(4) == 0 ? 1.0f : 0.0f); break;
            case 7: click(game); break;
            case 8: tap(game); break;
            default: break;
        }
    }

private:
    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(draw_); }
    float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(draw_); }

    // A press and release on one of the shown objects that answer the pointer: buttons, levers,
    // doors and whatever else the scene lets the player touch.
    void click(Game& game) {
        Vec2 centre = hero_position(game);
        std::vector<Object*> shown;
        for (const auto& o : game.objects())
            if (o->active() && handles_pointer(*o) && on_screen(*o, centre)) shown.push_back(o.get());
        if (shown.empty()) return;
        Object* o = shown[below(shown.size())];
        game.pointer_down(o);
        game.pointer_up(o);
    }

    // A tap somewhere on the screen around the hero, landing on whatever is drawn there.
    void tap(Game& game) {
        Vec2 centre = hero_position(game);
        Vec2 at{centre.x + between(-half_screen.x, half_screen.x), centre.y + between(-half_screen.y, half_screen.y)};
        Object* o = pick(game, at);
        if (!o) return;
        game.pointer_down(o, tap_pointer);
        game.pointer_up(pick(game, at), tap_pointer);
    }

    static constexpr int tap_pointer = 1;
    std::mt19937 draw_;
};

}  // namespace

int run_soak(const SoakOptions& options, const Registry& registry, const std::string& assets, std::ostream& out) {
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    GameSetup setup(registry, open_memory_store(log), log, adverts, browser, assets);
    Game& game = setup.game;
    game.random().seed(options.seed);
    RandomPlayer player(options.seed);
    const std::vector<std::string>& scenes = setup.scenes.scene_list();
    if (scenes.empty()) {
        out << "soak: no scene list in " << assets << '\n';
        return 1;
    }
    auto enter = [&](const std::string& scene) {
        game.reset();
        auto why = start_game(game, false, scene, setup.scenes);
        if (why) out << "soak: " << *why << '\n';
        return !why;
    };
    auto begun = std::chrono::steady_clock::now();
    auto more = [&](int round) {
        if (options.minutes == 0) return round < options.rounds;
        return std::chrono::steady_clock::now() - begun < std::chrono::minutes(options.minutes);
    };
    long long first = 0, most = 0, frames = 0;
    int round = 0;
    for (; more(round); ++round) {
        for (const std::string& scene : scenes) {
            if (!enter(scene)) return 1;
            for (int i = 0; i < options.frames; ++i, ++frames) {
                player.act(game);
                game.frame(frame_time);
                log.flush();
                if (game.quit_requested() && !enter(scene)) return 1;
            }
        }
        long long now = resident_bytes();
        if (round == 0) first = now;
        most = std::max(most, now);
    }
    out << "soak: " << frames << " frames over " << scenes.size() << " scenes, seed " << options.seed << ", state "
        << state_hash(game);
    if (round < 2) {
        out << "; memory not compared (fewer than two passes)\n";
        return 0;
    }
    long long gain = most - first;
    out << "; memory " << megabytes(first) << " after the first pass, at most " << megabytes(most) << " later";
    if (gain > soak_memory_bound) {
        out << ": grew " << megabytes(gain) << ", more than " << megabytes(soak_memory_bound) << '\n';
        return 1;
    }
    out << '\n';
    return 0;
}

}  // namespace saga
