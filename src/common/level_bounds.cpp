#include "common/level_bounds.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "platform/collider.h"
#include "platform/game.h"

namespace saga {

namespace {
void widen(LevelBounds& box, const LevelBounds& by) {
    box.left = std::min(box.left, by.left);
    box.right = std::max(box.right, by.right);
    box.bottom = std::min(box.bottom, by.bottom);
    box.top = std::max(box.top, by.top);
}

// The world-space box around one collider: a box's four corners as the object turns and scales
// them, a circle's centre give or take its scaled radius.
LevelBounds extent(const Object& o, const Collider& c) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        Vec2 h{box->size().x / 2, box->size().y / 2};
        std::optional<LevelBounds> b;
        for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{-h.x, h.y}, Vec2{h.x, h.y}}) {
            Vec3 p = o.transform_point({c.offset().x + corner.x, c.offset().y + corner.y, 0});
            if (b) widen(*b, {p.x, p.x, p.y, p.y});
            else b = LevelBounds{p.x, p.x, p.y, p.y};
        }
        return *b;
    }
    Vec3 centre = o.transform_point({c.offset().x, c.offset().y, 0});
    Vec3 scale = o.lossy_scale();
    float r = static_cast<const CircleCollider&>(c).radius() * std::max(std::abs(scale.x), std::abs(scale.y));
    return {centre.x - r, centre.x + r, centre.y - r, centre.y + r};
}

// How far apart two boxes are sideways and up or down: 0 where they overlap.
Vec2 gaps(const LevelBounds& a, const LevelBounds& b) {
    return {std::max({0.0f, b.left - a.right, a.left - b.right}), std::max({0.0f, b.bottom - a.top, a.bottom - b.top})};
}

int root(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}
}  // namespace

std::vector<LevelBounds> solid_areas(const Game& game, float join) {
    std::vector<LevelBounds> boxes;
    for (const auto& o : game.objects()) {
        if (o->dying() || o->kept_alive() || !o->active()) continue;
        for (const auto& component : o->components()) {
            auto* c = dynamic_cast<const Collider*>(component.get());
            if (!c || c->is_trigger() || c->attached_body()) continue;
            boxes.push_back(extent(*o, *c));
        }
    }
    // Joined by a sweep from the left: only boxes starting within `join` of one's right end can
    // meet it, so a long level costs about its number of colliders, not its square.
    std::sort(boxes.begin(), boxes.end(), [](const LevelBounds& a, const LevelBounds& b) { return a.left < b.left; });
    std::vector<int> parent(boxes.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left <= boxes[i].right + join; ++j)
            if (Vec2 g = gaps(boxes[i], boxes[j]); g.x <= join && g.y <= join) parent[root(parent, static_cast<int>(j))] = root(parent, static_cast<int>(i));
    std::vector<LevelBounds> areas;
    std::vector<int> area_of(boxes.size(), -1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        int r = root(parent, static_cast<int>(i));
        if (area_of[r] < 0) {
            area_of[r] = static_cast<int>(areas.size());
            areas.push_back(boxes[i]);
        } else {
            widen(areas[area_of[r]], boxes[i]);
        }
    }
    // A part ends at the inner face of the wall standing at its end (a collider at its outer edge,
    // taller than wide): the rock beyond is no more the hero's than the void is.
    std::vector<LevelBounds> open = areas;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const LevelBounds& b = boxes[i];
        if (b.top - b.bottom <= b.right - b.left) continue;
        const LevelBounds& whole = areas[area_of[root(parent, static_cast<int>(i))]];
        LevelBounds& inner = open[area_of[root(parent, static_cast<int>(i))]];
        if (b.left <= whole.left) inner.left = std::max(inner.left, b.right);
        if (b.right >= whole.right) inner.right = std::min(inner.right, b.left);
    }
    return open;
}

const LevelBounds* area_at(const std::vector<LevelBounds>& areas, Vec2 at) {
    const LevelBounds* best = nullptr;
    float best_gap = 0;
    for (const LevelBounds& a : areas) {
        // Of two that hold the point (a barrow within the forest's box), the smaller is the one
        // the point is in.
        Vec2 d = gaps(a, {at.x, at.x, at.y, at.y});
        float g = std::hypot(d.x, d.y);
        auto size = [](const LevelBounds& b) { return (b.right - b.left) * (b.top - b.bottom); };
        if (!best || g < best_gap || (g == best_gap && size(a) < size(*best))) best = &a, best_gap = g;
    }
    return best;
}

}  // namespace saga
