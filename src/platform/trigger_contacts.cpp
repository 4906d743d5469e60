#include "platform/trigger_contacts.h"

#include <algorithm>

#include "platform/game.h"

namespace saga {

TriggerContacts::Candidate TriggerContacts::candidate(ColRec* x, ColRec* y) {
    if (y->id < x->id) std::swap(x, y);
    return {std::uint64_t(x->id) << 32 | y->id, x, y, x->slot, y->slot, false};
}

void TriggerContacts::mark(ColRec& r) {
    if (r.slot == UINT32_MAX) {
        if (free_slots_.empty()) {
            r.slot = static_cast<std::uint32_t>(rounds_.size());
            rounds_.push_back(0);
            keys_.emplace_back();
        } else {
            r.slot = free_slots_.back();
            free_slots_.pop_back();
        }
    }
    if (rounds_[r.slot] == round_) return;
    rounds_[r.slot] = round_;
    marked_.push_back(r.slot);
}

void TriggerContacts::release(ColRec& r) {
    if (r.slot == UINT32_MAX) return;
    keys_[r.slot].clear();
    free_slots_.push_back(r.slot);
    r.slot = UINT32_MAX;
}

void TriggerContacts::forget(const Candidate& c) {
    std::erase(keys_[c.slot_a], c.key);
    std::erase(keys_[c.slot_b], c.key);
}

void TriggerContacts::refresh_proxy(ColRec& r) {
    if (r.obj->layer() != r.layer) {
        r.layer = r.obj->layer();
        mark(r);
    }
    BodyRec* b = r.holder;
    bool active = b && b->enabled && (r.trigger ? r.obj->active() : r.fixture != nullptr);
    if (!active) {
        drop_proxy(r);
        return;
    }
    if (!r.trigger && r.proxy >= 0 && b->body->GetType() == b2_staticBody && !b->placed) return;  // where it was
    Placed now;
    if (r.trigger) {
        ShapeInputs in = ShapeInputs::of(*r.c, r.box);
        if (r.proxy >= 0 && in == r.placed_from) return;  // where it was
        r.placed_from = in;
        now = placed(world_geometry(in, r.box), r.box);
    } else {
        now = r.solid_placed();
        if (r.proxy >= 0 && now == r.placed) return;
    }
    b2Vec2 old = r.placed.c;
    r.placed = now;
    mark(r);
    b2AABB aabb = r.placed.aabb();
    if (r.proxy < 0) {
        r.proxy = tree_.CreateProxy(aabb, &r);
        moved_.push_back(&r);
    } else if (tree_.MoveProxy(r.proxy, aabb, r.placed.c - old)) {
        moved_.push_back(&r);
    }
}

void TriggerContacts::drop_proxy(ColRec& r) {
    mark(r);
    if (r.proxy < 0) return;
    tree_.DestroyProxy(r.proxy);
    r.proxy = -1;
}

// Two colliders of one body never touch; nor do two static ones of which one sits under the other,
// nor two on layers the scene keeps apart.
bool TriggerContacts::related(const ColRec& a, const ColRec& b) {
    if (a.holder == b.holder) return true;
    if (!a.obj->game().layers_collide(a.obj->layer(), b.obj->layer())) return true;
    if (a.holder->rb || b.holder->rb) return false;
    for (const Object* o = a.obj; o; o = o->parent())
        if (o == b.obj) return true;
    for (const Object* o = b.obj; o; o = o->parent())
        if (o == a.obj) return true;
    return false;
}

void TriggerContacts::update(std::vector<ContactEvent>& events, std::uint64_t stay_listeners,
                             std::uint64_t reparentings) {
    reparented_ = reparentings != reparentings_;
    reparentings_ = reparentings;
    find_candidates();
    if (stay_listeners != stay_listeners_) {
        stay_listeners_ = stay_listeners;
        owing_stays_ = 0;
        for (Candidate& c : candidates_) {
            c.listens = (c.a->obj->hooks() | c.b->obj->hooks()) & HookTriggerStay;
            owing_stays_ += stays_owed(c);
        }
    }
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
    std::vector<Candidate>& merged = merged_;
    merged.clear();
    std::size_t i = 0, j = 0;
    while (i < candidates_.size() || j < found_.size()) {
        if (j == found_.size() || (i < candidates_.size() && candidates_[i].key < found_[j].key)) {
            merged.push_back(candidates_[i++]);
        } else {
            if (i < candidates_.size() && candidates_[i].key == found_[j].key) {
                merged.push_back(candidates_[i++]);
            } else {
                merged.push_back(found_[j]);
                keys_[found_[j].slot_a].push_back(found_[j].key);
                keys_[found_[j].slot_b].push_back(found_[j].key);
            }
            ++j;
        }
    }
    candidates_.swap(merged);
}

void TriggerContacts::queue(std::vector<ContactEvent>& events, ContactEvent::Kind kind, const Candidate& c) {
    events.push_back({kind, &c.a->ref, &c.b->ref});
}

bool TriggerContacts::test(Candidate& c, std::vector<ContactEvent>& events) {
    bool live = c.a->proxy >= 0 && c.b->proxy >= 0 && (c.a->trigger || c.b->trigger) &&
                b2TestOverlap(tree_.GetFatAABB(c.a->proxy), tree_.GetFatAABB(c.b->proxy)) && !related(*c.a, *c.b);
    bool now = live && overlap(c.a->placed, c.b->placed);
    owing_stays_ -= stays_owed(c);
    c.listens = (c.a->obj->hooks() | c.b->obj->hooks()) & HookTriggerStay;
    c.bodied = c.a->holder && c.b->holder && (c.a->holder->rb || c.b->holder->rb);
    if (now && !c.touching) queue(events, ContactEvent::TriggerEnter, c);
    else if (now && c.listens) queue(events, ContactEvent::TriggerStay, c);
    else if (!now && c.touching) queue(events, ContactEvent::TriggerExit, c);
    touching_ += int(now) - int(c.touching);
    c.touching = now;
    owing_stays_ += stays_owed(c);
    if (!live) forget(c);
    return live;
}

// Every candidate whose colliders moved, changed or went is tested: begin or end by the change
// of its touching state; the others touch as they did. A stay is queued only where one of the
// two objects has a behaviour that listens for it. Candidates whose fat boxes part, or that lost
// a proxy, are dropped (ending if they touched). Events come in the candidates' order.
void TriggerContacts::update_contacts(std::vector<ContactEvent>& events) {
    std::size_t keys = 0;
    for (std::uint32_t slot : marked_) keys += keys_[slot].size();
    if (!retest_all_ && !reparented_ && owing_stays_ == 0 && keys * 8 < candidates_.size()) {
        // Nothing is owed but what the marked colliders' candidates may give, and those are few:
        // they alone are tested, found by their keys.
        to_test_.clear();
        for (std::uint32_t slot : marked_) to_test_.insert(to_test_.end(), keys_[slot].begin(), keys_[slot].end());
        std::sort(to_test_.begin(), to_test_.end());
        to_test_.erase(std::unique(to_test_.begin(), to_test_.end()), to_test_.end());
        bool dropped = false;
        auto by_key = [](const Candidate& c, std::uint64_t key) { return c.key < key; };
        for (std::uint64_t key : to_test_) {
            auto it = std::lower_bound(candidates_.begin(), candidates_.end(), key, by_key);
            if (it == candidates_.end() || it->key != key) continue;
            if (!test(*it, events)) {
                it->a = nullptr;  // to go
                dropped = true;
            }
        }
        if (dropped) std::erase_if(candidates_, [](const Candidate& c) { return c.a == nullptr; });
    } else {
        std::size_t kept = 0;
        for (Candidate& c : candidates_) {
            bool keep = true;
            if (!retest_all_ && unmoved(c)) {
                if (stays_owed(c)) queue(events, ContactEvent::TriggerStay, c);
            } else {
                keep = test(c, events);
            }
            if (!keep) continue;
            if (&candidates_[kept] != &c) candidates_[kept] = c;
            ++kept;
        }
        candidates_.resize(kept);
    }
    marked_.clear();
    retest_all_ = false;
    ++round_;
}

// Whether the candidate's test can only come out as it did last time: neither collider moved,
// changed or went since, and a rigid body holds one of them or no object was given another parent
// (two static colliders are also kept apart when one's object comes under the other's, which
// moves neither).
bool TriggerContacts::unmoved(const Candidate& c) const {
    return (c.bodied || !reparented_) && rounds_[c.slot_a] != round_ && rounds_[c.slot_b] != round_;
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
        owing_stays_ -= stays_owed(c);
        forget(c);
        return true;
    });
}

}  // namespace saga
