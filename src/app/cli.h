#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/soak.h"

namespace saga {

class Registry;

// Every mode and every option the program takes.
inline constexpr const char* usage_text =
    "usage: saga [OPTION]...              the game in a window (headless when there is no display)\n"
    "         --scene NAME                  start in that scene (a scene list name or a file)\n"
    "         --spawn X,Y                   where the hero stands once the scene has started\n"
    "         --new-game                    start as a player pressing New Game in the main menu\n"
    "         --record FILE                 write the run as a replay when the window closes\n"
    "         --screenshot FRAMES FILE.png  run that many frames, write the screen, print where the hero is\n"
    "         --without lights|particles    draw no lights (nor darkness) or no particles, to compare pictures\n"
    "         --verbose                     echo the game's log on the terminal\n"
    "       saga --headless [--frames N] [--scene NAME] [--spawn X,Y] [--record FILE] [--verbose]\n"
    "       saga --replay FILE [--verbose]\n"
    "       saga rerecord FILE...           play each replay's input again and write it anew\n"
    "       saga --pixel FILE.png X Y [W H] print the pixel's colour (the box's mean from X Y, W by H) and\n"
    "                                       how many colours the picture holds\n"
    "       saga --compare A.png B.png      print how many pixels of two pictures of one size differ\n"
    "       saga scenario FILE... | saga scenario FILE --record REPLAY\n"
    "       saga check [PATH]\n"
    "       saga doc FILE                   write every class a scene may name, with its fields and defaults\n"
    "       saga map SCENE FILE.png [--scale S]   (S: pixels per world unit, above 0, at most 256)\n"
    "       saga soak [--rounds N | --minutes N] [--frames N] [--seed N]";

// The window's own options (the scene, spawn and replay file are the headless run's, which
// stands in when there is no display).
struct DesktopOptions {
    bool new_game = false;
    int screenshot_frames = 0;  // 0: no screenshot
    std::string screenshot_file;
    bool lights = true;     // drawn, with the darkness of dark areas
    bool particles = true;  // drawn
};

struct MapOptions {
    std::string scene, file;
    float scale = 0;  // pixels per world unit; 0: fit
};

struct PixelOptions {
    std::string file;
    int x = 0, y = 0;
    int w = 1, h = 1;  // the box whose mean colour is printed
};

// What the command line asks for.
struct Invocation {
    enum class Mode { Desktop, Headless, Scenario, Check, Replay, Rerecord, Doc, Soak, Map, Pixel, Compare, Usage } mode = Mode::Desktop;
    HeadlessOptions headless;
    DesktopOptions desktop;
    MapOptions map;
    PixelOptions pixel;
    std::vector<std::string> files;  // scenario or replay files; for Replay, the one replay file; for Compare, two pictures
    std::string check_path;          // empty: the asset folder
    SoakOptions soak;
    std::string error;     // for Usage: what was wrong, when one option was (empty: the line as a whole)
};

// The arguments after the program's name.
Invocation parse_arguments(const std::vector<std::string>& args);

// Runs every mode but the window and the map (which draw with the desktop's renderer); Desktop
// runs headless (the desktop had no display). Returns the exit status (2 with the error and the
// usage text on `err` for Usage).
int run_invocation(const Invocation& invocation, const Registry& registry, std::ostream& out, std::ostream& err);

}  // namespace saga
