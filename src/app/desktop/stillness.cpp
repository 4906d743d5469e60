/*
 * Feeds the values a frame is drawn from into a running hash, so that two frames can be compared
 * without drawing them. It takes the camera, then the objects in the game's order with their
 * components, then the particles and, if needed, the clock. Order counts in the hash, so the same
 * values in another order give another result. A newly drawn property must be added here too, or a
 * change to it alone would go unseen.
 */
#include "app/desktop/stillness.h"

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/game.h"
#include "platform/image.h"
#include "platform/light.h"
#include "platform/slider.h"
#include "platform/sprite.h"
#include "platform/text.h"

namespace saga::desktop {

namespace {

// Adds the channels one by one because the hash takes raw bytes, and a whole struct could bring in
// padding.
void add_color(PictureHash& hash, const Color& c) {
    hash.add(c.r);
    hash.add(c.g);
    hash.add(c.b);
    hash.add(c.a);
}

void add_vec(PictureHash& hash, Vec2 v) {
    hash.add(v.x);
    hash.add(v.y);
}

}  // namespace

void add_picture(PictureHash& hash, const Game& game, const CameraView& camera) {
    add_vec(hash, camera.view.centre);
    hash.add(camera.view.view_height);
    add_color(hash, camera.background);
    bool pulsing = false;
    for (auto& o : game.objects()) {
        bool shown = o->active() && !o->dying();
        // Hidden objects add this flag too, so hiding or showing one changes the hash.
        hash.add(shown);
        if (!shown) continue;
        // Where its corners go: the place, turn, scale and mirroring at once.
        for (Vec3 corner : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}}) add_vec(hash, o->transform_point(corner).xy());
        for (auto& c : o->components()) {
            if (auto* s = dynamic_cast<const Sprite*>(c.get())) {
                add_color(hash, s->look.color);
                add_color(hash, s->look.outline);
                add_vec(hash, s->look.size);
                hash.add(s->look.shape);
                hash.add(s->look.label);
                hash.add(s->order);
                hash.add(s->parallax);
                // The pulse itself is not hashed; it only asks for the clock at the end.
                pulsing = pulsing || s->pulse;
            } else if (auto* img = dynamic_cast<const Image*>(c.get())) {
                add_color(hash, img->color);
                add_vec(hash, img->size);
                hash.add(img->fill);
                hash.add(img->shape);
            } else if (auto* t = dynamic_cast<const Text*>(c.get())) {
                hash.add(t->text);
                add_color(hash, t->color);
                hash.add(t->size);
                hash.add(t->width);
            } else if (auto* sl = dynamic_cast<const Slider*>(c.get())) {
                // The range matters as much as the value: 5 is halfway along 0 to 10 but a quarter
                // of 0 to 20.
                hash.add(sl->value);
                hash.add(sl->min);
                hash.add(sl->max);
            } else if (auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
                hash.add(canvas->enabled);
                hash.add(canvas->order);
            } else if (auto* b = dynamic_cast<const Button*>(c.get())) {
                hash.add(b->interactable);
            } else if (auto* light = dynamic_cast<const Light*>(c.get())) {
                hash.add(light->radius);
                add_color(hash, light->color);
                hash.add(light->intensity);
                hash.add(light->glow);
                // A light with no flicker is steady and does not need the clock.
                pulsing = pulsing || light->flicker > 0;
            }
        }
    }
    // Particles and flickering lights move with the game's clock.
    hash.add(game.particles().alive().size());
    // The clock stands in for positions and brightness that are not hashed. Adding it every time
    // would make a still screen look changed whenever time moves.
    if (pulsing || !game.particles().alive().empty()) hash.add(game.time());
}

}  // namespace saga::desktop
