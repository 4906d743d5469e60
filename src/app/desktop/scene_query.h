#pragma once

#include <vector>

#include "app/desktop/view.h"
#include "platform/canvas_space.h"
#include "platform/math.h"

namespace saga {
class Game;
class Object;
class Canvas;
}  // namespace saga

namespace saga::desktop {

inline constexpr Color sky_far{24 / 255.f, 34 / 255.f, 58 / 255.f, 1};

struct CameraView {
    View view;
    Color background = sky_far;
};
// From the first active camera; with none, centred on the hero ("Player").
CameraView camera_view(const Game& game);

}  // namespace saga::desktop
