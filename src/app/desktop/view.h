#pragma once

#include "platform/math.h"

namespace saga::desktop {

// The game draws at a fixed virtual resolution; the window shows it scaled to fit, with bars.
inline constexpr int virtual_width = 1280;
inline constexpr int virtual_height = 720;

// Where the virtual screen lands in a window or output of `width` x `height` pixels.
struct Letterbox {
    int x = 0;
    int y = 0;
    int w = virtual_width;
    int h = virtual_height;
};
Letterbox letterbox(int width, int height);

// A window pixel (origin top left, y down) in virtual pixels (origin bottom left, y up). Points in
// the bars map outside 0 .. 1280 x 0 .. 720.
Vec2 window_to_virtual(const Letterbox& box, float x, float y);

// The world as the camera sees it: `centre` at the middle of the screen, `view_height` world
// units from top to bottom.
struct View {
    Vec2 centre;
    float view_height = 12;

    float pixels_per_unit() const { return virtual_height / (view_height > 0.01f ? view_height : 0.01f); }
    // World point to virtual pixels with y down (the drawing convention).
    Vec2 to_screen(Vec2 world) const;
    // Virtual pixels (origin bottom left, y up) to the world point under them.
    Vec2 to_world(Vec2 virtual_point) const;
};

// The view a sprite at `at` is drawn through when it follows the share `parallax` of the camera's
// movement: the camera moved back towards the sprite by that share.
View parallax_view(View view, Vec2 at, float parallax);

}  // namespace saga::desktop
