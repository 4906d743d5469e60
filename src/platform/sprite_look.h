#pragma once

#include <string>

#include "platform/enum_names.h"
#include "platform/math.h"

namespace saga {

// A peak is one triangle standing on its base (a roof, a mountain, a spire; turned over, an icicle);
// crenels are a strip with square merlons along its top (battlements).
enum class SpriteShape { Rect, Round, Circle, Spikes, Figure, Peak, Crenels };
template <>
struct EnumNames<SpriteShape> {
    static constexpr EnumName<SpriteShape> table[] = {{SpriteShape::Rect, "rect"},
                                                      {SpriteShape::Round, "round"},
                                                      {SpriteShape::Circle, "circle"},
                                                      {SpriteShape::Spikes, "spikes"},
                                                      {SpriteShape::Figure, "figure"},
                                                      {SpriteShape::Peak, "peak"},
                                                      {SpriteShape::Crenels, "crenels"}};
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
