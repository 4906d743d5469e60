#pragma once

#include <string>

#include "platform/object.h"
#include "platform/sprite_look.h"

namespace saga {

// A sprite drawn from its own data, in world space.
class Sprite : public Component {
    SAGA_CLASS(Sprite, Component)
public:
    static void bind(ClassBuilder<Sprite>& c);
    SpriteLook look;
    std::string sorting_layer = "Objects";
    int order = 0;
    float parallax = 0;
    bool pulse = false;
    bool top_band = false;
};

}  // namespace saga
