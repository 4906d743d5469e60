/*
 * Registers the slider's size, range, value and colour with the class builder, pairing each member
 * with the name and description it is known by.
 */
#include "platform/slider.h"


#include "platform/class_builder.h"
namespace saga {

void Slider::bind(ClassBuilder<Slider>& c) {
    c.field("size", &Slider::size, "virtual pixels")
        .field("min", &Slider::min, "the value at the empty end")
        .field("max", &Slider::max, "the value at the full end")
        .field("value", &Slider::value, "the value shown, between min and max")
        .field("color", &Slider::color, "colour of the filled part");
}

}  // namespace saga
