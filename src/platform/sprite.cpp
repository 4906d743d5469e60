/*
 * Registers what a sprite draws and how it is layered and moved, each field with its name and
 * description.
 */
#include "platform/sprite.h"


#include "platform/class_builder.h"
namespace saga {

// The layer is decided before order: order 100 in "Ground" stays behind order 0 in "Hero". With
// parallax 0.25, a camera move of 8 units carries the sprite 2.
void Sprite::bind(ClassBuilder<Sprite>& c) {
    c.field("look", &Sprite::look, "what it draws: shape, colour, size (world units), outline colour, label")
        .field("sorting_layer", &Sprite::sorting_layer, "the sorting layer it draws in")
        .field("order", &Sprite::order, "within the sorting layer; higher draws in front")
        .field("parallax", &Sprite::parallax, "the share of the camera's movement it follows (0: none, as the world; far scenery nearer 1); seen at its own place when the camera looks straight at its object tree's root")
        .field("pulse", &Sprite::pulse, "it swells and shrinks gently, as a pickup catching the eye does")
        .field("top_band", &Sprite::top_band, "a rect look gets a lighter band along its top (snow, moss): a side to walk on");
}

}  // namespace saga
