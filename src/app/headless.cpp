#include "app/headless.h"

#include <ostream>

#include "app/game_setup.h"
#include "app/new_game.h"
#include "platform/adverts.h"

namespace saga {

namespace {

std::string vector_text(Vec3 p) { return "(" + format_number(p.x) + ", " + format_number(p.y) + ")"; }

void print_summary(Game& game, std::ostream& out) {
    out << "frames: " << game.frame_count() << "\nphysics steps: " << game.physics_steps() << '\n';
    Object* hero = game.find_with_tag("Player");
    if (!hero) {
        out << "hero: none (no active object tagged Player)\n";
        return;
    }
    out << "hero: " << vector_text(hero->position());
    const ClassInfo* health = game.registry().find("Health");
    if (const ClassValueInfo* value = health ? health->value("health") : nullptr) {
        json v = value->read(game);
        out << ", health " << (v.is_number() ? format_number(v.get<double>()) : v.dump());
    }
    out << '\n';
}

}  // namespace

int run_headless(const HeadlessOptions& options, const Registry& registry, const std::string& assets,
                 const std::string& store_path, std::ostream& out) {
    Log log;
    log.set_echo(true);
    FakeAdverts adverts;
    if (store_path.empty()) log.write("No data folder (HOME is not set): saves are kept in memory only");
    GameSetup setup(registry, store_path.empty() ? open_memory_store(log) : open_file_store(store_path, log), log, adverts,
                    assets);
    Game& game = setup.game;
    if (auto why = start_game(game, options.scene.empty(), options.scene, setup.scenes)) {
        out << "saga: " << *why << '\n';
        return 1;
    }
    for (int i = 0; i < options.frames && !game.quit_requested(); ++i) game.frame(frame_time);
    print_summary(game, out);
    return 0;
}

}  // namespace saga
