#include "platform/canvas_space.h"

#include <algorithm>
#include <cmath>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/game.h"
#include "platform/image.h"

namespace saga {

Canvas* canvas_of(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* c = p->get<Canvas>()) return c;
    return nullptr;
}

WidgetBox widget_box(const Canvas& canvas, const Object& widget, Vec2 size) {
    Vec3 s = widget.lossy_scale();
    Vec2 scaled{size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
    if (!canvas.world) return {widget.position().xy(), scaled};
    // The object's transform takes canvas pixels to world offsets as if they were world units;
    // dividing the offset from the canvas object by the density gives the world place.
    float units = 1 / std::max(canvas.pixels_per_unit, 0.01f);
    Vec2 origin = canvas.object().position().xy();
    return {origin + (widget.position().xy() - origin) * units, scaled * units};
}

namespace {

bool inside(const Canvas& canvas, const Object& o, Vec2 size, Vec2 p) {
    WidgetBox b = widget_box(canvas, o, size);
    return std::fabs(p.x - b.centre.x) <= b.size.x / 2 && std::fabs(p.y - b.centre.y) <= b.size.y / 2;
}

// Children draw over their parent and later siblings over earlier ones, so the last hit in
// drawing order is the topmost.
void hit_in(const Canvas& canvas, Object& o, Vec2 p, Object*& found) {
    if (!o.active() || o.dying()) return;
    if (auto* b = o.get<Button>(); b && b->interactable && inside(canvas, o, b->size, p)) found = &o;
    else if (auto* img = o.get<Image>(); img && img->color.a > 0.01f && inside(canvas, o, img->size, p)) found = &o;
    for (Object* c : o.children())
        if (!c->get<Canvas>()) hit_in(canvas, *c, p, found);
}

}  // namespace

Object* widget_at(const Canvas& canvas, Vec2 point) {
    Object* found = nullptr;
    hit_in(canvas, canvas.object(), point, found);
    return found;
}

}  // namespace saga
