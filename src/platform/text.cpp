/*
 * Registers Text's five fields with the class builder, pairing each name with the member that
 * holds its value and a short description of it.
 */
#include "platform/text.h"


#include "platform/class_builder.h"
namespace saga {

void Text::bind(ClassBuilder<Text>& c) {
    c.field("text", &Text::text, "the words shown")
        .field("size", &Text::size, "\"title\", \"body\" or \"small\"")
        .field("color", &Text::color, "the letters' colour")
        .field("align", &Text::align, "\"left\", \"center\" or \"right\"")
        .field("width", &Text::width, "virtual pixels the lines wrap to at word boundaries; 0: no wrapping");
}

}  // namespace saga
