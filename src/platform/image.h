#pragma once

#include "platform/enum_names.h"
#include "platform/object.h"

namespace saga {

// How a partly filled image shows its fill: from the left edge, or as a pie from the top, clockwise.
enum class FillDirection { Horizontal, Radial };
template <>
struct EnumNames<FillDirection> {
    static constexpr EnumName<FillDirection> table[] = {{FillDirection::Horizontal, "horizontal"},
                                                        {FillDirection::Radial, "radial"}};
};

enum class ImageShape { Rect, Round, Circle };
template <>
struct EnumNames<ImageShape> {
    static constexpr EnumName<ImageShape> table[] = {
        {ImageShape::Rect, "rect"}, {ImageShape::Round, "round"}, {ImageShape::Circle, "circle"}};
};

class Image : public Component {
    SAGA_CLASS(Image, Component)
public:
    static void bind(ClassBuilder<Image>& c);
    Vec2 size{100, 100};
    Color color;
    float fill = 1;
    FillDirection fill_direction = FillDirection::Horizontal;
    ImageShape shape = ImageShape::Rect;
};

}  // namespace saga
