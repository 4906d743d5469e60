/*
 * Plays the game for a set number of fixed-length frames with no window, then prints a summary.
 * Options decide the store, the starting scene and whether a Recorder drives the frames. Exit code
 * 1 means that the start or the writing of the replay failed.
 */
#include "app/headless.h"

#include <ostream>

#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/paths.h"
#include "app/replay.h"
#include "common/tags.h"
#include "platform/adverts.h"
#include "platform/codec.h"
#include "platform/registry.h"

namespace saga {

namespace {

// Appended piece by piece: GCC 12's optimiser takes `"(" + text` for an overlapping copy and, with
// warnings as errors, fails the Release build.
std::string vector_text(Vec3 p) {
    // z is left out: (3, 4, 5) prints as "(3, 4)".
    std::string text = "(";
    text.append(format_number(p.x)).append(", ").append(format_number(p.y)).append(")");
    return text;
}

void print_summary(Game& game, std::ostream& out) {
    out << "frames: " << game.frame_count() << "\nphysics steps: " << game.physics_steps() << '\n';
    Object* hero = game.find_with_tag(tags::Player);
    if (!hero) {
        out << "hero: none (no active object tagged Player)\n";
        return;
    }
    out << "hero: " << vector_text(hero->position());
    // Health is a class-wide value, read from the game rather than from the hero object; when the
    // class or value is not registered, the summary leaves it out.
    const ClassInfo* health = game.registry().find("Health");
    if (const ClassValueInfo* value = health ? health->value("health") : nullptr) {
        json v = read_value(*value, game.class_values(), game);
        out << ", health " << (v.is_number() ? format_number(v.get<double>()) : json_text(v));
    }
    out << '\n';
}

}  // namespace

int run_headless(const HeadlessOptions& options, const Registry& registry, const std::string& assets,
                 const std::string& store_path, std::ostream& out) {
    // The log, adverts and browser come before the setup, which keeps references to them, so they
    // are destroyed after it.
    Log log;
    log_to_file(log);
    log.set_echo(options.verbose);
    FakeAdverts adverts;
    FakeBrowser browser;
    bool recording = !options.record.empty();
    if (store_path.empty() && !recording) log.write("No data folder (HOME is not set): saves are kept in memory only");
    GameSetup setup(registry, store_path.empty() || recording ? open_memory_store(log) : open_file_store(store_path, log),
                    log, adverts, browser, assets);
    Game& game = setup.game;
    // An empty scene name selects a new game; otherwise the named scene is loaded.
    ReplayStart start{options.scene.empty(), options.scene, options.spawn};
    auto why = recording ? start_recorded_run(game, start, setup.scenes)
                         : start_game(game, start.new_game, start.scene, setup.scenes, start.spawn);
    if (why) {
        out << "saga: " << *why << '\n';
        return 1;
    }
    std::optional<Recorder> recorder;
    if (recording) recorder.emplace(game, start, setup.scenes);
    for (int i = 0; i < options.frames && !game.quit_requested(); ++i) {
        // Exactly one of the two advances the game, so a recorded run still gets one frame per
        // pass.
        recorder ? recorder->frame(frame_time) : game.frame(frame_time);
        log.flush();
    }
    print_summary(game, out);
    std::string error;
    // The summary is already printed here, so a replay that cannot be written still leaves it on
    // `out`, followed by the error.
    if (recorder && !recorder->write(options.record, error)) {
        out << "saga: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace saga
