#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/soak.h"

namespace saga {

class Registry;

inline constexpr const char* usage_line =
    "usage: saga [--scene NAME [--spawn X,Y] | --new-game] [--record FILE] | saga --headless [--frames N] [--scene NAME] [--spawn X,Y] [--record FILE] | saga --replay FILE | saga scenario FILE... | saga check [PATH] | saga map SCENE FILE.png [--scale S] | saga soak [--rounds N | --minutes N] [--frames N] [--seed N]";

// What the command line asks for.
struct Invocation {
    // Desktop: no argument, or the window's own options (--scene, --new-game, --record,
    // --screenshot, --pixel).
    enum class Mode { Desktop, Headless, Scenario, Check, Replay, Soak, Usage } mode = Mode::Desktop;
    HeadlessOptions headless;
    std::vector<std::string> files;  // scenario files; for Replay, the one replay file
    std::string check_path;          // empty: the asset folder
    SoakOptions soak;
};

// The arguments after the program's name.
Invocation parse_arguments(const std::vector<std::string>& args);

// Runs every mode but the window; Desktop runs headless (the desktop had no display). Returns the
// exit status (2 with the usage line on `err` for Usage).
int run_invocation(const Invocation& invocation, const Registry& registry, std::ostream& out, std::ostream& err);

}  // namespace saga
