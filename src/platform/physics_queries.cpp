/*
 * Finds the colliders that overlap a circle or box by searching the contact tree and testing each
 * candidate's exact shape. The public functions only turn their arguments into a Placed and hand
 * it to query. Though they are const, a query can change the world behind impl_, since it first
 * makes pending components and places the bodies waiting in made_bodies.
 */
#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/physics.h"
#include "platform/physics_world.h"

// The overlap queries: the contact tree searched for colliders that overlap a shape.

namespace saga {

std::vector<Collider*> Physics::Impl::query(const Placed& shape, LayerMask mask) {
    flush_pending();
    // Bodies given colliders since the last step are placed before they are looked for.
    for (BodyRec* b : made_bodies) {
        if (b->dead) continue;
        sync_body(*b, 0);
        for (ColRec* r : b->colliders) contacts.refresh_proxy(*r);
    }
    made_bodies.clear();
    struct Collector {
        const b2DynamicTree& tree;
        const Placed& shape;
        LayerMask mask;
        std::vector<ColRec*> hits;
        bool QueryCallback(int proxy) {
            auto* r = static_cast<ColRec*>(tree.GetUserData(proxy));
            // The tree compares bounding boxes only, so the exact overlap test still decides; it
            // comes last, after the cheaper checks.
            if (mask.contains(r->obj->layer()) && r->obj->active() && !r->obj->dying() && overlap(shape, r->placed))
                hits.push_back(r);
            // True keeps the search going; false would end it at this proxy.
            return true;
        }
    } collector{contacts.tree(), shape, mask, {}};
    contacts.tree().Query(&collector, shape.aabb());
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const ColRec* a, const ColRec* b) { return a->id < b->id; });
    std::vector<Collider*> out;
    out.reserve(collector.hits.size());
    for (ColRec* r : collector.hits) out.push_back(r->c);
    return out;
}

Collider* Physics::overlap_circle(Vec2 centre, float radius, LayerMask mask) const {
    auto all = overlap_circle_all(centre, radius, mask);
    // The front has the lowest id, so this is the earliest made collider, not the nearest.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::overlap_circle_all(Vec2 centre, float radius, LayerMask mask) const {
    Placed circle;
    circle.box = false;
    circle.c.Set(centre.x, centre.y);
    // A negative radius is treated as a point.
    circle.radius = std::max(0.0f, radius);
    return impl_->query(circle, mask);
}

std::vector<Collider*> Physics::overlap_box_all(Vec2 centre, Vec2 size, float angle_degrees, LayerMask mask) const {
    Placed box;
    box.c.Set(centre.x, centre.y);
    box.q.Set(angle_degrees * pi / 180);
    box.half.Set(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
    return impl_->query(box, mask);
}

}  // namespace saga
