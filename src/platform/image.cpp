#include "platform/image.h"


#include "platform/class_builder.h"
namespace saga {

void Image::bind(ClassBuilder<Image>& c) {
    c.field("size", &Image::size)
        .field("color", &Image::color)
        .field("fill", &Image::fill)
        .field("fill_direction", &Image::fill_direction)
        .field("shape", &Image::shape);
}

}  // namespace saga
