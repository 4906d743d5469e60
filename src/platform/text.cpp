#include "platform/text.h"


#include "platform/class_builder.h"
namespace saga {

void Text::bind(ClassBuilder<Text>& c) {
    c.field("text", &Text::text)
        .field("size", &Text::size)
        .field("color", &Text::color)
        .field("align", &Text::align)
        .field("width", &Text::width);
}

}  // namespace saga
