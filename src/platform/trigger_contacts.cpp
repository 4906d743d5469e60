#include "platform/trigger_contacts.h"

#include <algorithm>

#include "platform/game.h"

namespace saga {

TriggerContacts::Candidate TriggerContacts::candidate(ColRec* x, ColRec* y) {
    if (y->id < x->id) std::swap(x, y);
    return {std::uint64_t(x->id) << 32 | y->id, x, y, false};
}

void TriggerContacts::refresh_proxy(ColRec& r) {
    BodyRec* b = r.holder;
    bool active = b && b->enabled && (r.trigger ? r.obj->active() : r.fixture != nullptr);
    if (!active) {
        drop_proxy(r);
        return;
    }
    if (!r.trigger && r.proxy >= 0 && b->body->GetType() == b2_staticBody && !b->placed) return;  // where it was
    b2Vec2 old = r.placed.c;
    if (r.trigger) {
        Geometry g = world_geometry(*r.c, r.box);
        r.placed.c = g.centre;
        r.placed.q.Set(g.angle);
        r.placed.half = g.half;
        r.placed.radius = g.radius;
        r.placed.box = r.box;
    } else {
        r.placed = r.solid_placed();
    }
    b2AABB aabb = r.placed.aabb();
    if (r.proxy < 0) {
        r.proxy = tree_.CreateProxy(aabb, &r);
        moved_.push_back(&r);
    } else if (tree_.MoveProxy(r.proxy, aabb, r.placed.c - old)) {
        moved_.push_back(&r);
    }
}

void TriggerContacts::drop_proxy(ColRec& r) {
    if (r.proxy < 0) return;
    tree_.DestroyProxy(r.proxy);
    r.proxy = -1;
}

// Two colliders of one body never touch; nor do two static ones of which one sits under the other,
// nor two on layers the scene keeps apart.
bool TriggerContacts::related(const ColRec& a, const ColRec& b) {
    if (a.holder == b.holder) return true;
    if (!a.obj->game().layers_collide(a.obj->layer, b.obj->layer)) return true;
    if (a.holder->rb || b.holder->rb) return false;
    for (const Object* o = a.obj; o; o = o->parent())
        if (o == b.obj) return true;
    for (const Object* o = b.obj; o; o = o->parent())
        if (o == a.obj) return true;
    return false;
}

void TriggerContacts::update(std::vector<ContactEvent>& events) {
    find_candidates();
    update_contacts(events);
}

// New candidate pairs: those of the proxies that moved, merged into the list by key.
void TriggerContacts::find_candidates() {
    found_.clear();
    struct Finder {
        TriggerContacts* self;
        ColRec* m;
        bool QueryCallback(int proxy) {
            auto* u = static_cast<ColRec*>(self->tree_.GetUserData(proxy));
            if (u != m && (u->trigger || m->trigger) && !related(*m, *u)) self->found_.push_back(candidate(m, u));
            return true;
        }
    } finder{this, nullptr};
    for (ColRec* m : moved_) {
        if (m->dead || m->proxy < 0) continue;
        finder.m = m;
        tree_.Query(&finder, tree_.GetFatAABB(m->proxy));
    }
    moved_.clear();
    if (found_.empty()) return;
    std::sort(found_.begin(), found_.end(), [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const Candidate& x, const Candidate& y) { return x.key == y.key; }),
                 found_.end());
    // Into the list by key; a pair already there keeps its touching state.
    std::vector<Candidate> merged;
    merged.reserve(candidates_.size() + found_.size());
    std::size_t i = 0, j = 0;
    while (i < candidates_.size() || j < found_.size()) {
        if (j == found_.size() || (i < candidates_.size() && candidates_[i].key < found_[j].key)) {
            merged.push_back(candidates_[i++]);
        } else {
            if (i < candidates_.size() && candidates_[i].key == found_[j].key) merged.push_back(candidates_[i++]);
            else merged.push_back(found_[j]);
            ++j;
        }
    }
    candidates_.swap(merged);
}

void TriggerContacts::queue(std::vector<ContactEvent>& events, ContactEvent::Kind kind, const Candidate& c) {
    events.push_back({kind, c.a->ref, c.b->ref});
}

// Every candidate tested: begin, stay or end by the change of its touching state. Candidates
// whose fat boxes part, or that lost a proxy, are dropped (ending if they touched).
void TriggerContacts::update_contacts(std::vector<ContactEvent>& events) {
    std::size_t kept = 0;
    for (Candidate& c : candidates_) {
        bool live = c.a->proxy >= 0 && c.b->proxy >= 0 && (c.a->trigger || c.b->trigger) &&
                    b2TestOverlap(tree_.GetFatAABB(c.a->proxy), tree_.GetFatAABB(c.b->proxy)) && !related(*c.a, *c.b);
        bool now = live && overlap(c.a->placed, c.b->placed);
        if (now) queue(events, c.touching ? ContactEvent::TriggerStay : ContactEvent::TriggerEnter, c);
        else if (c.touching) queue(events, ContactEvent::TriggerExit, c);
        touching_ += int(now) - int(c.touching);
        c.touching = now;
        if (live) candidates_[kept++] = c;
    }
    candidates_.resize(kept);
}

void TriggerContacts::end_removed(std::vector<ContactEvent>& events) {
    if (!removals_) return;
    removals_ = false;
    std::erase_if(candidates_, [&](const Candidate& c) {
        if (!c.a->dead && !c.b->dead) return false;
        if (c.touching) {
            queue(events, ContactEvent::TriggerExit, c);
            --touching_;
        }
        return true;
    });
}

}  // namespace saga
