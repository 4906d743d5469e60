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
    Color ambient{1, 1, 1, 1};  // the scene's darkness where no light reaches
};
// From the first active camera; with none, centred on the hero ("Player"). Dark inside the first
// dark area that holds the view's centre.
CameraView camera_view(const Game& game);

}  // namespace saga::desktop
