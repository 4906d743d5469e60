#pragma once

// Private to the physics world: the trigger contacts, tracked by the engine itself.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/contact_event.h"
#include "platform/physics_records.h"

namespace saga {

// One b2DynamicTree holds every active collider, solid or trigger, refreshed after the step
// (triggers from their objects' transforms, solids from their bodies); one that did not move is
// left where it is. As in Box2D's broad phase, a collider that leaves its fat box looks for new
// candidates; each step (a round) every candidate pair with a trigger in it and a collider that
// moved is tested exactly, and the change of its touching state gives begin / stay / end. Each
// collider keeps its pairs' keys, so that a round where few moved tests only theirs. The queries
// look in the same tree.
class TriggerContacts {
public:
    // Puts the collider's proxy where the collider is now; one that leaves its fat box is noted
    // for the candidate search.
    void refresh_proxy(ColRec& r);
    void drop_proxy(ColRec& r);
    // New candidate pairs from the proxies that moved, then every candidate tested; the
    // begin, stay and end events go to `events`. `stay_listeners` counts the behaviours that
    // listen for stays added to objects so far, `reparentings` the objects given another parent.
    void update(std::vector<ContactEvent>& events, std::uint64_t stay_listeners, std::uint64_t reparentings);
    // A collider was removed: its trigger contacts end at the next `end_removed`.
    void collider_removed() { removals_ = true; }
    // The scene's collision matrix changed: the next update tests every candidate.
    void retest_all() { retest_all_ = true; }
    // The collider's record is about to be freed: its slot is free again.
    void release(ColRec& r);
    // The trigger contacts of removed colliders end now (queued), once: their candidates go.
    void end_removed(std::vector<ContactEvent>& events);

    const b2DynamicTree& tree() const { return tree_; }
    int touching() const { return touching_; }

private:
    // Two colliders whose fat boxes overlap, at least one a trigger.
    struct Candidate {
        std::uint64_t key;  // the two ids, lower first: the order events come in
        ColRec* a;
        ColRec* b;
        std::uint32_t slot_a, slot_b;
        bool touching;
        // As of its last test: a rigid body holds one of the two; one of the objects listens for
        // stays (objects only gain listeners).
        bool bodied = false;
        bool listens = false;
    };
    static Candidate candidate(ColRec* x, ColRec* y);
    static bool related(const ColRec& a, const ColRec& b);
    void mark(ColRec& r);  // it moved, changed or went in this round
    bool unmoved(const Candidate& c) const;
    static void queue(std::vector<ContactEvent>& events, ContactEvent::Kind kind, const Candidate& c);
    void find_candidates();
    void update_contacts(std::vector<ContactEvent>& events);
    // Tests the candidate anew: its events, its touching state; false when it is to go.
    bool test(Candidate& c, std::vector<ContactEvent>& events);
    void forget(const Candidate& c);  // its key leaves its colliders' lists
    bool stays_owed(const Candidate& c) const { return c.touching && c.listens; }

    b2DynamicTree tree_;
    std::vector<ColRec*> moved_;  // proxies (re)inserted since candidates were last looked for
    std::vector<Candidate> candidates_, found_, merged_;  // by key (merged_: room for the next merge)
    int touching_ = 0;
    bool removals_ = false;  // dead colliders may still stand in candidates
    bool retest_all_ = false;
    std::uint64_t round_ = 1;                // counts the updates
    std::vector<std::uint64_t> rounds_;      // by slot: the round its collider last moved, changed or went in
    std::vector<std::uint32_t> marked_;      // the slots marked in this round
    std::vector<std::vector<std::uint64_t>> keys_;  // by slot: the keys of its collider's candidates
    std::vector<std::uint64_t> to_test_;
    int owing_stays_ = 0;                    // candidates touching where one side listens for stays
    std::vector<std::uint32_t> free_slots_;
    std::uint64_t stay_listeners_ = 0;       // as of the last update
    std::uint64_t reparentings_ = 0;         // as of the last update
    bool reparented_ = false;                // some object was given another parent since the last update
};

}  // namespace saga
