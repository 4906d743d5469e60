#pragma once

#include <string>

#include "app/new_game.h"

namespace saga {

// What run_desktop returns when there is no display to open a window on (no DISPLAY or
// WAYLAND_DISPLAY, or the video system does not start). It has printed one line saying so; the
// caller runs the game headless instead.
inline constexpr int desktop_no_display = -1;

// The game in a window: loads the main menu (or the scene given as `--scene NAME`) and runs until
// the player quits; returns the process's exit code, or desktop_no_display.
//
// Other options:
//   --new-game                     start as a player pressing New Game in the main menu
//   --record FILE                  write the run as a replay when the window closes (app/replay.h)
//   --screenshot FRAMES FILE.png   run that many frames, write the virtual screen as a PNG and
//                                  print one line "screenshot FILE: hero at X Y colour R G B"
//                                  (pixels from the top left; "no hero" when there is none)
//   --pixel FILE.png X Y           print "R G B COLOURS": the pixel's colour and how many
//                                  different colours the picture holds (no window needed)
int run_desktop(int argc, char** argv);

}  // namespace saga
