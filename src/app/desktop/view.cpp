/*
 * Converts between window pixels, the fixed virtual screen and world units. The letterbox fits the
 * virtual screen into the window, and a window position maps back through that box before a view
 * can turn it into a world point.
 */
#include "app/desktop/view.h"

#include <algorithm>

namespace saga::desktop {

Letterbox letterbox(int width, int height) {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    // Integer cross-multiplication keeps exact fits exact (1920 x 1080 fills the window).
    Letterbox box;
    // A window no wider than 16:9 is limited by its width: 1600 x 1200 gives a 1600 x 900 box at y
    // 150.
    if (static_cast<long long>(width) * virtual_height <= static_cast<long long>(height) * virtual_width) {
        box.w = width;
        box.h = static_cast<int>(static_cast<long long>(width) * virtual_height / virtual_width);
    } else {
        box.h = height;
        box.w = static_cast<int>(static_cast<long long>(height) * virtual_width / virtual_height);
    }
    box.x = (width - box.w) / 2;
    box.y = (height - box.h) / 2;
    return box;
}

Vec2 window_to_virtual(const Letterbox& box, float x, float y) {
    if (box.w <= 0 || box.h <= 0) return {-1, -1};
    float vx = (x - static_cast<float>(box.x)) * virtual_width / static_cast<float>(box.w);
    float vy = (y - static_cast<float>(box.y)) * virtual_height / static_cast<float>(box.h);
    return {vx, virtual_height - vy};
}

Vec2 View::to_screen(Vec2 world) const {
    float ppu = pixels_per_unit();
    return {virtual_width / 2.0f + (world.x - centre.x) * ppu, virtual_height / 2.0f - (world.y - centre.y) * ppu};
}

// Takes y up while to_screen gives y down, so a round trip must flip y in between.
Vec2 View::to_world(Vec2 p) const {
    float ppu = pixels_per_unit();
    return {centre.x + (p.x - virtual_width / 2.0f) / ppu, centre.y + (p.y - virtual_height / 2.0f) / ppu};
}

View parallax_view(View view, Vec2 at, float parallax) {
    // With the camera at 10, the sprite at 4 and a parallax of 0.5, the centre becomes 7.
    view.centre = view.centre - (view.centre - at) * parallax;
    return view;
}

}  // namespace saga::desktop
