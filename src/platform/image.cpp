/*
 * Ties the text name of each Image property to its member and a description, in one chain of
 * builder calls; defaults stay with the class's member initialisers.
 */
#include "platform/image.h"


#include "platform/class_builder.h"
namespace saga {

void Image::bind(ClassBuilder<Image>& c) {
    c.field("size", &Image::size, "virtual pixels")
        .field("color", &Image::color, "fill colour")
        .field("fill", &Image::fill, "share shown, 0..1")
        .field("fill_direction", &Image::fill_direction, "\"horizontal\": from the left edge; \"radial\": as a pie from the top, clockwise")
        .field("shape", &Image::shape, "the outline of the box: \"rect\", \"round\" (rounded corners) or \"circle\"");
}

}  // namespace saga
