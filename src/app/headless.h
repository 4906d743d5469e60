#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/math.h"

namespace saga {

class Registry;

struct HeadlessOptions {
    int frames = 600;
    // A scene list name or a scene file path; empty: a new game, begun from the main menu.
    std::string scene;
    std::optional<Vec2> spawn;  // where the hero stands once the scene has started
    std::string record;         // a replay file to write (see app/replay.h); empty: none
    bool verbose = false;       // the log on the terminal as well as in its file
};

// Runs the game without a window at 1/60 s a frame, on the save store file at `store_path` (in
// memory when empty) and the advert stand-in, the debug log in its file (and on standard error when
// verbose). Prints a
// summary to `out`: frames run, physics steps, the hero's position and health. Returns 1 when the
// scene does not load. A recorded run uses an in-memory store whatever `store_path` says.
int run_headless(const HeadlessOptions& options, const Registry& registry, const std::string& assets,
                 const std::string& store_path, std::ostream& out);

}  // namespace saga
