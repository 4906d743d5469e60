#pragma once

#include <string>

namespace saga {

struct Invocation;
struct PixelOptions;

// What run_desktop returns when there is no display to open a window on (no DISPLAY or
// WAYLAND_DISPLAY, or the video system does not start). It has printed one line saying so; the
// caller runs the game headless instead.
inline constexpr int desktop_no_display = -1;

// The game in a window (Invocation::Mode::Desktop): loads the main menu (or the scene asked for)
// and runs until the player quits; returns the process's exit code, or desktop_no_display.
// With a screenshot asked for, runs that many frames, writes the virtual screen as a PNG and
// prints one line "screenshot FILE: hero at X Y colour R G B; background R G B; still for N
// frames" (pixels from the top left; "no hero" when there is none; N: the last frames in a row
// not drawn, for they would have shown the same picture).
int run_desktop(const Invocation& invocation);

// `saga --pixel FILE.png X Y`: prints "R G B COLOURS", the pixel's colour and how many different
// colours the picture holds (no window needed).
int print_pixel(const PixelOptions& pixel);

// `saga --compare A.png B.png`: prints "N pixels differ" for two pictures of one size (a picture
// drawn with and without lights or particles shows where they were drawn).
int compare_pictures(const std::string& a, const std::string& b);

}  // namespace saga
