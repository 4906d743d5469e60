#pragma once

#include "platform/math.h"

namespace saga {

class Canvas;
class Object;

// The object's canvas: the Canvas on it or its nearest parent, or nullptr for world objects.
Canvas* canvas_of(const Object& o);

// A widget's place in its canvas's space: virtual pixels on a screen canvas, world units on a
// world canvas.
struct WidgetBox {
    Vec2 centre;
    Vec2 size;
};

// Where a widget of `size` (canvas pixels) stands. The scale of the object and its parents applies
// without its sign, so a mirrored parent moves a widget of a world canvas but never flips it.
WidgetBox widget_box(const Canvas& canvas, const Object& widget, Vec2 size);

// The topmost widget of the canvas under `point` (in the canvas's space) that takes the pointer:
// an interactable button, or an image that is not see-through. Nested canvases are left out.
Object* widget_at(const Canvas& canvas, Vec2 point);

}  // namespace saga
