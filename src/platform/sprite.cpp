#include "platform/sprite.h"


#include "platform/class_builder.h"
namespace saga {

void Sprite::bind(ClassBuilder<Sprite>& c) {
    c.field("look", &Sprite::look)
        .field("sorting_layer", &Sprite::sorting_layer)
        .field("order", &Sprite::order)
        .field("parallax", &Sprite::parallax)
        .field("pulse", &Sprite::pulse)
        .field("top_band", &Sprite::top_band);
}

}  // namespace saga
