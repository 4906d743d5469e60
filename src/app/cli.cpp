/*
 * Turns the program's arguments into an Invocation and then runs it. parse_arguments picks the
 * mode from the first argument alone and reads the rest by that mode's rules, giving up with Usage
 * at the first thing that does not fit. run_invocation passes the filled options to the matching
 * runner and returns its exit status. The two meet only in the Invocation, so the arguments are
 * settled before anything runs.
 */
#include "app/cli.h"

#include <charconv>
#include <ostream>

#include "app/check.h"
#include "app/new_game.h"
#include "app/paths.h"
#include "app/replay.h"
#include "app/scenario.h"

namespace saga {

namespace {

// from_chars takes neither leading spaces nor a plus sign and reports a number too large for an
// int, while the test on `end` refuses trailing text: "12" passes, "12x" and "" do not. A minus
// sign does parse for an int, so it needs its own test.
bool parse_count(const std::string& text, int& count) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    return ec == std::errc() && end == text.data() + text.size() && count >= 0;
}

bool parse_seed(const std::string& text, std::uint32_t& seed) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return ec == std::errc() && end == text.data() + text.size();
}

Invocation usage() { return {Invocation::Mode::Usage}; }

}  // namespace

Invocation parse_arguments(const std::vector<std::string>& args) {
    Invocation inv;
    if (args.empty()) return inv;
    const std::string& mode = args[0];
    // The window's own options; the desktop checks them. The scene also serves a headless run
    // when there is no display.
    if (mode == "--scene" || mode == "--new-game" || mode == "--record" || mode == "--screenshot" || mode == "--pixel") {
        // Steps by one, not two, because --new-game has no value and would put pairs out of step.
        // Stopping before the last argument keeps args[i + 1] in range.
        for (std::size_t i = 0; i + 1 < args.size(); ++i) {
            if (args[i] == "--scene") inv.headless.scene = args[i + 1];
            if (args[i] == "--spawn") inv.headless.spawn = parse_point(args[i + 1]);
            if (args[i] == "--record") inv.headless.record = args[i + 1];
        }
        return inv;
    }
    if (mode == "--headless") {
        inv.mode = Invocation::Mode::Headless;
        // Options come in pairs from index 1, so one without its value, as in "--headless
        // --frames", is Usage. A repeated option overwrites the earlier value.
        for (std::size_t i = 1; i < args.size(); i += 2) {
            if (i + 1 >= args.size()) return usage();
            if (args[i] == "--frames") {
                if (!parse_count(args[i + 1], inv.headless.frames)) return usage();
            } else if (args[i] == "--scene" && !args[i + 1].empty()) {
                inv.headless.scene = args[i + 1];
            } else if (args[i] == "--spawn") {
                if (!(inv.headless.spawn = parse_point(args[i + 1]))) return usage();
            } else if (args[i] == "--record" && !args[i + 1].empty()) {
                inv.headless.record = args[i + 1];
            } else {
                return usage();
            }
        }
        return inv;
    }
    if (mode == "--replay" && args.size() == 2) {
        inv.mode = Invocation::Mode::Replay;
        inv.files = {args[1]};
        return inv;
    }
    if (mode == "scenario" && args.size() >= 2) {
        inv.mode = Invocation::Mode::Scenario;
        inv.files.assign(args.begin() + 1, args.end());
        return inv;
    }
    if (mode == "check" && args.size() <= 2) {
        inv.mode = Invocation::Mode::Check;
        if (args.size() == 2) inv.check_path = args[1];
        return inv;
    }
    if (mode == "soak") {
        inv.mode = Invocation::Mode::Soak;
        for (std::size_t i = 1; i < args.size(); i += 2) {
            if (i + 1 >= args.size()) return usage();
            // For an unknown name the last && gives false before parse_seed runs, so a bad name
            // and a bad value leave by the same test.
            bool read = args[i] == "--rounds" ? parse_count(args[i + 1], inv.soak.rounds)
                        : args[i] == "--frames" ? parse_count(args[i + 1], inv.soak.frames)
                        : args[i] == "--minutes" ? parse_count(args[i + 1], inv.soak.minutes)
                        : args[i] == "--seed" && parse_seed(args[i + 1], inv.soak.seed);
            if (!read) return usage();
        }
        return inv;
    }
    return usage();
}

int run_invocation(const Invocation& inv, const Registry& registry, std::ostream& out, std::ostream& err) {
    switch (inv.mode) {
        case Invocation::Mode::Desktop:
        case Invocation::Mode::Headless:
            return run_headless(inv.headless, registry, assets_folder(), save_file_path(), out);
        case Invocation::Mode::Scenario: return run_scenarios(inv.files, registry, assets_folder(), out, err);
        case Invocation::Mode::Replay: return run_replay(inv.files[0], registry, assets_folder(), out, err);
        case Invocation::Mode::Check:
            return run_check(inv.check_path.empty() ? assets_folder() : inv.check_path, registry, out);
        case Invocation::Mode::Soak: return run_soak(inv.soak, registry, assets_folder(), out);
        case Invocation::Mode::Usage: break;
    }
    err << usage_line << '\n';
    return 2;
}

}  // namespace saga
