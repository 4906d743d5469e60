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
    std::string sorting_layer = "Objects";  // one of sorting_layers()
    int order = 0;                          // within the sorting layer; higher draws in front
    // The share of the camera's movement the sprite follows (0: none, as the world; far scenery
    // nearer 1). Seen at its own place when the camera looks straight at its object tree's root.
    float parallax = 0;
    bool pulse = false;     // it swells and shrinks gently, as a pickup catching the eye does
    bool top_band = false;  // a rect look gets a lighter band along its top (snow, moss): a side to walk on
};

}  // namespace saga
