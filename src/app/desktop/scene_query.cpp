#include "app/desktop/scene_query.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/game.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace saga::desktop {

CameraView camera_view(const Game& game) {
    CameraView cv;
    if (auto* cam = game.find_component<Camera>()) {
        cv.view.centre = cam->object().position().xy();
        cv.view.view_height = cam->view_height;
        cv.background = cam->background;
    } else if (Object* hero = game.find_with_tag("Player")) {
        cv.view.centre = hero->position().xy();
    }
    return cv;
}

Canvas* canvas_of(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* c = p->get<Canvas>()) return c;
    return nullptr;
}

std::vector<Canvas*> canvases(const Game& game) {
    std::vector<Canvas*> out;
    for (auto& o : game.objects())
        if (!o->dying() && o->active())
            if (auto* c = o->get<Canvas>(); c && c->enabled) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->order < b->order; });
    return out;
}

Vec2 widget_centre(const Object& o) { return o.position().xy(); }

Vec2 widget_size(const Object& o, Vec2 size) {
    Vec3 s = o.lossy_scale();
    return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

namespace {

bool inside(const Object& o, Vec2 size, Vec2 p) {
    Vec2 c = widget_centre(o);
    Vec2 s = widget_size(o, size);
    return std::fabs(p.x - c.x) <= s.x / 2 && std::fabs(p.y - c.y) <= s.y / 2;
}

// Children draw over their parent and later siblings over earlier ones, so the last hit in
// drawing order is the topmost.
void hit_in(Object& o, Vec2 p, Object*& found) {
    if (!o.active() || o.dying()) return;
    if (auto* b = o.get<Button>(); b && b->interactable && inside(o, b->size, p)) found = &o;
    else if (auto* img = o.get<Image>(); img && img->color.a > 0.01f && inside(o, img->size, p)) found = &o;
    for (Object* c : o.children())
        if (!c->get<Canvas>()) hit_in(*c, p, found);  // a nested canvas is a canvas of its own
}

}  // namespace

Object* ui_hit(const Game& game, Vec2 point) {
    auto list = canvases(game);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Object* found = nullptr;
        hit_in((*it)->object(), point, found);
        if (found) return found;
    }
    return nullptr;
}

Object* world_hit(Game& game, Vec2 world) {
    for (Collider* c : game.physics().overlap_circle_all(world, 0.02f, LayerMask{~0u}))
        if (c && c->object().active() && !c->object().dying()) return &c->object();
    return nullptr;
}

}  // namespace saga::desktop
