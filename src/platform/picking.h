#pragma once

#include <vector>

#include "platform/math.h"

namespace saga {

class Canvas;
class Game;
class Object;

// Whether a component of the object answers the pointer: a built-in handler or a behaviour with
// pointer hooks.
bool handles_pointer(const Object& o);

// The object a pointer press at a world point goes to, or nullptr: of the widgets of world
// canvases and the objects whose colliders lie under the point, the one drawn on top (by sorting
// layer, then order, then drawing order). So whatever is drawn over a button takes its press. A
// trigger takes the pointer only when it handles it: invisible zones never block. An object's
// sorting layer and order are its Sprite's ("Objects", 0 without one).
Object* pick(Game& game, Vec2 world);

// Enabled screen canvases of active objects, in drawing order (back to front). World canvases
// draw among the sprites.
std::vector<Canvas*> screen_canvases(const Game& game);

// The object a pointer press at a point of the screen (virtual pixels) goes to on the screen
// canvases, or nullptr: the topmost widget (an interactable button, or an image that is not
// transparent, which takes the press from what lies under it).
Object* pick_on_screen(const Game& game, Vec2 point);

}  // namespace saga
