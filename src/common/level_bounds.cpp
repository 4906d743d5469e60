#include "common/level_bounds.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/physics.h"

namespace saga {

namespace {
void widen(std::optional<LevelBounds>& box, const LevelBounds& by) {
    if (!box) {
        box = by;
        return;
    }
    box->left = std::min(box->left, by.left);
    box->right = std::max(box->right, by.right);
    box->bottom = std::min(box->bottom, by.bottom);
    box->top = std::max(box->top, by.top);
}

// The world-space box around one collider: a box's four corners as the object turns and scales
// them, a circle's centre give or take its scaled radius.
LevelBounds extent(const Object& o, const Collider& c) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        Vec2 h{box->size().x / 2, box->size().y / 2};
        std::optional<LevelBounds> b;
        for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{-h.x, h.y}, Vec2{h.x, h.y}}) {
            Vec3 p = o.transform_point({c.offset().x + corner.x, c.offset().y + corner.y, 0});
            widen(b, {p.x, p.x, p.y, p.y});
        }
        return *b;
    }
    Vec3 centre = o.transform_point({c.offset().x, c.offset().y, 0});
    Vec3 scale = o.lossy_scale();
    float r = static_cast<const CircleCollider&>(c).radius() * std::max(std::abs(scale.x), std::abs(scale.y));
    return {centre.x - r, centre.x + r, centre.y - r, centre.y + r};
}
}  // namespace

std::optional<LevelBounds> solid_bounds(const Game& game) {
    std::optional<LevelBounds> box;
    for (const auto& o : game.objects()) {
        if (o->dying() || o->kept_alive() || !o->active()) continue;
        for (const auto& component : o->components()) {
            auto* c = dynamic_cast<const Collider*>(component.get());
            if (!c || c->is_trigger() || c->attached_body()) continue;
            widen(box, extent(*o, *c));
        }
    }
    return box;
}

}  // namespace saga
