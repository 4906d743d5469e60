#include "platform/slider.h"


#include "platform/class_builder.h"
namespace saga {

void Slider::bind(ClassBuilder<Slider>& c) {
    c.field("size", &Slider::size)
        .field("min", &Slider::min)
        .field("max", &Slider::max)
        .field("value", &Slider::value)
        .field("color", &Slider::color);
}

}  // namespace saga
