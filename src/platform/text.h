/*
 * Declares the component that holds a piece of text with its size, colour, alignment and wrap
 * width, as plain data. Each of the two enums has an EnumNames table pairing its values with
 * lower-case names.
 */
#pragma once

#include <string>

#include "platform/enum_names.h"
#include "platform/object.h"

namespace saga {

enum class TextSize { Title, Body, Small };
template <>
struct EnumNames<TextSize> {
    static constexpr EnumName<TextSize> table[] = {
        {TextSize::Title, "title"}, {TextSize::Body, "body"}, {TextSize::Small, "small"}};
};

// Where the text stands against its object's position.
enum class TextAlign { Left, Center, Right };
template <>
struct EnumNames<TextAlign> {
    static constexpr EnumName<TextAlign> table[] = {
        {TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}};
};

class Text : public Component {
    SAGA_CLASS(Text, Component)
public:
    static void bind(ClassBuilder<Text>& c);
    std::string text;
    TextSize size = TextSize::Body;
    Color color{236 / 255.f, 228 / 255.f, 210 / 255.f, 1};
    TextAlign align = TextAlign::Center;
    // In virtual pixels; the default 0 leaves lines unwrapped.
    float width = 0;
};

}  // namespace saga
