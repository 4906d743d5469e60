#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/physics.h"
#include "platform/physics_world.h"

// The overlap queries: the contact tree searched for colliders that overlap a shape.

namespace saga {

// A write to an object's transform (a teleport, a glide in a frame routine), its active flag or
// its layer reaches the contact tree only at the next step; the colliders at or below the objects
// changed since then are gathered here and tested where they are now. The game's list of changed
// objects only grows between steps, but for the gone ones taken out of it: when that has shifted
// what was gathered already, the list is walked again from its start.
void Physics::Impl::gather_written() {
    const std::vector<Object*>& changed = game.changed_objects();
    if (written_seen > changed.size() || (written_seen > 0 && changed[written_seen - 1] != last_gathered))
        written_seen = 0;
    for (; written_seen < changed.size(); ++written_seen) gather_below(*changed[written_seen]);
    last_gathered = written_seen > 0 ? changed[written_seen - 1] : nullptr;
}

void Physics::Impl::gather_below(Object& o) {
    if (!o.physics_below_) return;
    if (o.has_physics_)
        for (auto& comp : o.components())
            if (Collider* c = as_collider(*comp))
                if (ColRec* r = col_rec(*c); r && !r->written) {
                    r->written = true;
                    written.push_back(r);
                }
    for (Object* child : o.children()) gather_below(*child);
}

void Physics::Impl::forget_written() {
    for (ColRec* r : written) r->written = false;
    written.clear();
    written_seen = 0;
    last_gathered = nullptr;
}

std::vector<Collider*> Physics::Impl::query(const Placed& shape, LayerMask mask) {
    flush_pending();
    // Bodies given colliders since the last step are placed before they are looked for.
    for (BodyRec* b : made_bodies) {
        if (b->dead) continue;
        sync_body(*b, 0);
        for (ColRec* r : b->colliders) contacts.refresh_proxy(*r);
    }
    made_bodies.clear();
    gather_written();
    auto wanted = [&](const ColRec& r) { return mask.contains(r.obj->layer()) && r.obj->active() && !r.obj->dying(); };
    auto found = [&](const ColRec& r, const Placed& where) { return wanted(r) && overlap(shape, where); };
    struct Collector {
        const b2DynamicTree& tree;
        decltype(found)& test;
        std::vector<ColRec*> hits;
        bool QueryCallback(int proxy) {
            auto* r = static_cast<ColRec*>(tree.GetUserData(proxy));
            if (!r->written && test(*r, r->placed)) hits.push_back(r);
            return true;
        }
    } collector{contacts.tree(), found, {}};
    contacts.tree().Query(&collector, shape.aabb());
    for (ColRec* r : written)
        // Placed where it is now only when the query could take it.
        if (!r->dead && r->holder && wanted(*r) && overlap(shape, placed(world_geometry(*r->c, r->box), r->box)))
            collector.hits.push_back(r);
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
