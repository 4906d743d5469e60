#pragma once

#include <iosfwd>
#include <string>

namespace saga {

class Registry;

// The scene a run starts in until the game has its menus.
inline constexpr const char* default_scene = "Valley";

struct HeadlessOptions {
    int frames = 600;
    std::string scene = default_scene;  // a scene list name or a scene file path
};

// Runs the game without a window at 1/60 s a frame, on the save store file at `store_path` (in
// memory when empty) and the advert stand-in, echoing the debug log to standard error. Prints a
// summary to `out`: frames run, physics steps, the hero's position and health. Returns 1 when the
// scene does not load.
int run_headless(const HeadlessOptions& options, const Registry& registry, const std::string& assets,
                 const std::string& store_path, std::ostream& out);

}  // namespace saga
