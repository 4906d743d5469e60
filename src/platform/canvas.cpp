#include "platform/canvas.h"


#include "platform/class_builder.h"
namespace saga {

void Canvas::bind(ClassBuilder<Canvas>& c) {
    c.field("enabled", &Canvas::enabled)
        .field("order", &Canvas::order)
        .field("world", &Canvas::world)
        .field("pixels_per_unit", &Canvas::pixels_per_unit)
        .field("sorting_layer", &Canvas::sorting_layer);
}

}  // namespace saga
