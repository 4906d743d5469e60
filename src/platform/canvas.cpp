/*
 * Registers a canvas's fields by name, each with its help text.
 */
#include "platform/canvas.h"


#include "platform/class_builder.h"
namespace saga {

void Canvas::bind(ClassBuilder<Canvas>& c) {
    // At the default of 100 pixels_per_unit, a widget 250 canvas pixels from a world canvas's
    // object stands 2.5 units away, before the object's own scale.
    c.field("enabled", &Canvas::enabled, "a disabled canvas draws nothing and takes no pointer input")
        .field("order", &Canvas::order, "screen canvases draw in this order; a world canvas's within its sorting layer")
        .field("world", &Canvas::world, "stands in the world at its object, among the sprites, rather than on the screen")
        .field("pixels_per_unit", &Canvas::pixels_per_unit, "world canvas: canvas pixels per world unit")
        .field("sorting_layer", &Canvas::sorting_layer, "world canvas: the sorting layer it draws in");
}

}  // namespace saga
