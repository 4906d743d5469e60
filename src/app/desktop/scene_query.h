#pragma once

#include <vector>

#include "app/desktop/view.h"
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

// The object's canvas: the Canvas on it or its nearest parent, or nullptr for world objects.
Canvas* canvas_of(const Object& o);

// Enabled canvases of active objects, in drawing order (back to front).
std::vector<Canvas*> canvases(const Game& game);

// The topmost UI widget (an interactable button, or an image that is not see-through) under a
// point in virtual pixels, or nullptr.
Object* ui_hit(const Game& game, Vec2 point);

// A world object whose collider lies under a world point, or nullptr.
Object* world_hit(Game& game, Vec2 world);

// A widget's centre in virtual pixels (origin bottom left) and its scaled size.
Vec2 widget_centre(const Object& o);
Vec2 widget_size(const Object& o, Vec2 size);

}  // namespace saga::desktop
