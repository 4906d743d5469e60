/*
 * Turns the command line into an Invocation and runs the mode it names. parse_arguments looks at
 * the first argument to pick the mode, then reads the rest by that mode's own rules; a line that
 * fits none of them ends as a Usage invocation, with an error text when one option can be blamed.
 * run_invocation maps the mode to the function that does the work and passes back its exit status.
 * No mode is run while parsing, so a bad option late in the line is found before any work begins.
 */
#include "app/cli.h"

#include <charconv>
#include <ostream>

#include "app/check.h"
#include "app/doc.h"
#include "app/new_game.h"
#include "app/paths.h"
#include "app/replay.h"
#include "app/scenario.h"
#include "platform/registry.h"

namespace saga {

namespace {

// True only when the whole text is one number in range for the type: "12x" fails because parsing
// stops before the end, and "+5" or " 5" because from_chars takes neither a plus sign nor leading
// space. `number` may have been written even when this is false, as with "12x", so a caller must
// not use it then.
template <class Number>
bool parse_number(const std::string& text, Number& number) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool parse_count(const std::string& text, int& count) { return parse_number(text, count) && count >= 0; }

// Starts from a fresh Invocation, so options read before the fault are dropped.
Invocation usage(std::string error = {}) {
    Invocation inv;
    inv.mode = Invocation::Mode::Usage;
    inv.error = std::move(error);
    return inv;
}

// The window's options, and the headless run's, which share the scene, spawn and replay file.
// Returns false (with `error` set when one option was at fault) on anything else.
bool parse_play_options(const std::vector<std::string>& args, std::size_t from, bool window, Invocation& inv) {
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option in last place that needs a value matches no branch below and falls to the last
        // else, which fails without an error text.
        bool has_value = i + 1 < args.size();
        if (a == "--verbose") {
            inv.headless.verbose = true;
        } else if (a == "--new-game" && window) {
            inv.desktop.new_game = true;
        } else if (a == "--scene" && has_value && !args[i + 1].empty()) {
            inv.headless.scene = args[++i];
        } else if (a == "--spawn" && has_value) {
            // The comma stores the message and then yields false as the return value.
            if (!(inv.headless.spawn = parse_point(args[++i]))) return inv.error = "--spawn: not a point X,Y: " + args[i], false;
        } else if (a == "--record" && has_value && !args[i + 1].empty()) {
            inv.headless.record = args[++i];
        } else if (a == "--frames" && has_value && !window) {
            if (!parse_count(args[++i], inv.headless.frames)) return inv.error = "--frames: not a frame count: " + args[i], false;
        } else if (a == "--without" && has_value && window && (args[i + 1] == "lights" || args[i + 1] == "particles")) {
            (args[++i] == "lights" ? inv.desktop.lights : inv.desktop.particles) = false;
        } else if (a == "--screenshot" && i + 2 < args.size() && window) {
            int& n = inv.desktop.screenshot_frames;
            if (!parse_number(args[i + 1], n) || n < 1 || n > 1000000)
                return inv.error = "--screenshot: not a frame count: " + args[i + 1], false;
            inv.desktop.screenshot_file = args[i + 2];
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

bool parse_map(const std::vector<std::string>& args, MapOptions& map) {
    if (args.size() != 3 && args.size() != 5) return false;
    map.scene = args[1];
    map.file = args[2];
    if (args.size() == 3) return true;
    // NaN, which from_chars can read, fails the comparison with 0, and infinity fails the upper
    // bound.
    return args[3] == "--scale" && parse_number(args[4], map.scale) && map.scale > 0 && map.scale <= 256;
}

}  // namespace

Invocation parse_arguments(const std::vector<std::string>& args) {
    Invocation inv;
    const std::string mode = args.empty() ? "" : args[0];
    // The window has no mode word: its options start at index 0, so a leading "--" word that is
    // not one of the four modes is read as a window option. The four go on to their branches
    // below; one with the wrong number of arguments, such as "--compare a.png", matches no branch
    // and reaches the final usage().
    if (mode.empty() || (mode.rfind("--", 0) == 0 && mode != "--headless" && mode != "--replay" && mode != "--pixel" &&
                          mode != "--compare"))
        return parse_play_options(args, 0, true, inv) ? inv : usage(inv.error);
    if (mode == "--headless") {
        inv.mode = Invocation::Mode::Headless;
        return parse_play_options(args, 1, false, inv) ? inv : usage(inv.error);
    }
    if (mode == "--replay" && (args.size() == 2 || (args.size() == 3 && args[2] == "--verbose"))) {
        inv.mode = Invocation::Mode::Replay;
        inv.files = {args[1]};
        inv.headless.verbose = args.size() == 3;
        return inv;
    }
    if (mode == "--pixel" && (args.size() == 4 || args.size() == 6)) {
        inv.mode = Invocation::Mode::Pixel;
        inv.pixel.file = args[1];
        if (!parse_number(args[2], inv.pixel.x) || !parse_number(args[3], inv.pixel.y) || inv.pixel.x < 0 || inv.pixel.y < 0)
            return usage("--pixel: not a pixel: " + args[2] + " " + args[3]);
        // Four arguments leave the box at its default of 1 by 1, the single pixel.
        if (args.size() == 6 &&
            (!parse_number(args[4], inv.pixel.w) || !parse_number(args[5], inv.pixel.h) || inv.pixel.w < 1 || inv.pixel.h < 1))
            return usage("--pixel: not a box size: " + args[4] + " " + args[5]);
        return inv;
    }
    if (mode == "--compare" && args.size() == 3) {
        inv.mode = Invocation::Mode::Compare;
        inv.files = {args[1], args[2]};
        return inv;
    }
    if (mode == "doc" && args.size() == 2) {
        inv.mode = Invocation::Mode::Doc;
        inv.files = {args[1]};
        return inv;
    }
    if (mode == "rerecord" && args.size() >= 2) {
        inv.mode = Invocation::Mode::Rerecord;
        inv.files.assign(args.begin() + 1, args.end());
        return inv;
    }
    if (mode == "scenario" && args.size() >= 2) {
        inv.mode = Invocation::Mode::Scenario;
        // "scenario a --record r b" gives the files a and b and the replay r: --record may stand
        // anywhere, and a repeated one replaces the earlier.
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] != "--record") {
                inv.files.push_back(args[i]);
                continue;
            }
            if (i + 1 >= args.size() || args[i + 1].empty()) return usage("--record: expected a file");
            inv.headless.record = args[++i];
        }
        if (inv.files.empty()) return usage("scenario: expected a scenario file");
        return inv;
    }
    if (mode == "check" && args.size() <= 2) {
        inv.mode = Invocation::Mode::Check;
        if (args.size() == 2) inv.check_path = args[1];
        return inv;
    }
    if (mode == "map") {
        inv.mode = Invocation::Mode::Map;
        return parse_map(args, inv.map) ? inv : usage();
    }
    if (mode == "soak") {
        inv.mode = Invocation::Mode::Soak;
        // Whether each was given is kept apart from its value, so the pair can be refused once the
        // loop has seen the whole line, whichever came first.
        bool rounds = false, minutes = false;
        for (std::size_t i = 1; i < args.size(); i += 2) {
            if (i + 1 >= args.size()) return usage();
            const std::string& a = args[i];
            const std::string& value = args[i + 1];
            // A run that plays nothing would pass having tested nothing.
            if (a == "--rounds" || a == "--frames") {
                int& n = a == "--rounds" ? inv.soak.rounds : inv.soak.frames;
                if (!parse_number(value, n) || n < 1) return usage(a + ": not a count of 1 or more: " + value);
                rounds = rounds || a == "--rounds";
            } else if (a == "--minutes") {
                if (!parse_number(value, inv.soak.minutes) || inv.soak.minutes < 1 ||
                    inv.soak.minutes > SoakOptions::most_minutes)
                    return usage("--minutes: not a count of minutes from 1 to " +
                                 std::to_string(SoakOptions::most_minutes) + ": " + value);
                minutes = true;
            } else if (!(a == "--seed" && parse_number(value, inv.soak.seed))) {
                // Reached by an unknown option and by a seed that is not a number alike.
                return usage();
            }
        }
        if (rounds && minutes) return usage("--rounds and --minutes: give one of them, not both");
        return inv;
    }
    return usage();
}

int run_invocation(const Invocation& inv, const Registry& registry, std::ostream& out, std::ostream& err) {
    switch (inv.mode) {
        case Invocation::Mode::Desktop:
        case Invocation::Mode::Headless:
            return run_headless(inv.headless, registry, assets_folder(), save_file_path(), out);
        case Invocation::Mode::Scenario:
            return run_scenarios(inv.files, registry, assets_folder(), out, err, no_frame_limit, inv.headless.record);
        case Invocation::Mode::Replay: return run_replay(inv.files[0], inv.headless.verbose, registry, assets_folder(), out, err);
        case Invocation::Mode::Doc: return run_doc(inv.files[0], registry, err);
        case Invocation::Mode::Rerecord: return record_again(inv.files, registry, assets_folder(), out, err);
        case Invocation::Mode::Check:
            return run_check(inv.check_path.empty() ? assets_folder() : inv.check_path, registry, out);
        case Invocation::Mode::Soak: return run_soak(inv.soak, registry, assets_folder(), out);
        case Invocation::Mode::Map:
        case Invocation::Mode::Pixel:
        case Invocation::Mode::Compare:
        case Invocation::Mode::Usage: break;
    }
    if (!inv.error.empty()) err << "saga: " << inv.error << '\n';
    err << usage_text << '\n';
    return 2;
}

}  // namespace saga
