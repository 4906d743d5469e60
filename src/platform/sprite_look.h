#pragma once

#include <string>

#include "platform/enum_names.h"
#include "platform/math.h"

namespace saga {

enum class SpriteShape { Rect, Round, Circle, Spikes, Figure };
template <>
struct EnumNames<SpriteShape> {
    static constexpr EnumName<SpriteShape> table[] = {{SpriteShape::Rect, "rect"},
                                                      {SpriteShape::Round, "round"},
                                                      {SpriteShape::Circle, "circle"},
                                                      {SpriteShape::Spikes, "spikes"},
                                                      {SpriteShape::Figure, "figure"}};
};

// A sprite's look: the game ships no art, so a sprite is drawn from this data.
struct SpriteLook {
    SpriteShape shape = SpriteShape::Rect;
    Color color;
    Vec2 size{1, 1};  // world units
    Color outline{0, 0, 0, 0};
    std::string label;
    friend bool operator==(const SpriteLook&, const SpriteLook&) = default;
};

}  // namespace saga
