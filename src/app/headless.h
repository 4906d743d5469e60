#pragma once

#include <iosfwd>
#include <string>

namespace saga {

class Registry;

struct HeadlessOptions {
    int frames = 600;
    // A scene list name or a scene file path; empty: a new game, begun from the main menu.
    std::string scene;
};

// Runs the game without a window at 1/60 s a frame, on the save store file at `store_path` (in
// memory when empty) and the advert stand-in, echoing the debug log to standard error. Prints a
// summary to `out`: frames run, physics steps, the hero's position and health. Returns 1 when the
// scene does not load.
int run_headless(const HeadlessOptions& options, const Registry& registry, const std::string& assets,
                 const std::string& store_path, std::ostream& out);

}  // namespace saga
