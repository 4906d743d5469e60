#pragma once

// Private to the physics world: its state, shared by the world itself (physics.cpp), the
// queries (physics_queries.cpp) and the components' calls (rigid_body.cpp, collider.cpp).

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/collider.h"
#include "platform/contact_event.h"
#include "platform/physics.h"
#include "platform/physics_records.h"
#include "platform/rigid_body.h"
#include "platform/trigger_contacts.h"

namespace saga {

// Records by the slot their component keeps beside the record's id: a look-up is an index and a
// compare, and a stale pair (its record gone, the world cleared) finds nothing, for ids are never
// used twice.
template <class Rec>
class RecordTable {
public:
    Rec* find(std::uint32_t slot, std::uint32_t id) const {
        if (id == 0 || slot >= slots_.size()) return nullptr;
        Rec* r = slots_[slot];
        return r && r->id == id ? r : nullptr;
    }
    std::uint32_t add(Rec* r) {
        if (free_.empty()) {
            slots_.push_back(r);
            return static_cast<std::uint32_t>(slots_.size() - 1);
        }
        std::uint32_t slot = free_.back();
        free_.pop_back();
        slots_[slot] = r;
        return slot;
    }
    void remove(std::uint32_t slot) {
        slots_[slot] = nullptr;
        free_.push_back(slot);
    }

private:
    std::vector<Rec*> slots_;
    std::vector<std::uint32_t> free_;
};

// How the world is kept:
// - Every RigidBody is a b2Body; the colliders of an object without one share a static b2Body of
//   that object. Solid colliders are fixtures; triggers are not in Box2D at all.
// - Before each step the bodies are synced from their objects (a moved object moves its body and
//   wakes what it now touches), after it the moving bodies are written back. Only bodies that
//   are new, awake or told of a change are synced (objects list their changes with the game;
//   rigid bodies and colliders tell theirs): one that sleeps untouched is left alone, colliders
//   and proxies included, so a level at rest costs about what Box2D's own step does.
// - Trigger contacts are the engine's own (TriggerContacts), refreshed after the step.
// - Nothing is made, moved or dropped inside Box2D's callbacks: they only queue events.
struct Physics::Impl {
    class Listener : public b2ContactListener {
    public:
        explicit Listener(Impl& impl) : impl_(impl) {}
        void BeginContact(b2Contact* contact) override { queue(contact, ContactEvent::CollisionEnter); }
        void EndContact(b2Contact* contact) override { queue(contact, ContactEvent::CollisionExit); }

    private:
        void queue(b2Contact* contact, ContactEvent::Kind kind);
        Impl& impl_;
    };

    // Box2D's own filtering, then the scene's collision matrix between layers.
    class Filter : public b2ContactFilter {
    public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    Impl(Game& g, Vec2 gravity, std::uint32_t first_id);
    // The world frees its bodies without calling the listener; nothing here touches a component
    // (they may be gone already).
    ~Impl() {
        world.SetContactListener(nullptr);
        world.SetContactFilter(nullptr);
    }

    Game& game;
    b2World world;
    Listener listener;
    Filter filter;
    TriggerContacts contacts;  // every active collider, for trigger contacts and queries
    std::uint32_t next_id;

    std::vector<std::unique_ptr<BodyRec>> bodies;  // in the order they were made
    std::vector<std::unique_ptr<ColRec>> colliders;
    RecordTable<BodyRec> body_table;  // the rigid bodies'
    RecordTable<ColRec> col_table;
    std::unordered_map<const Object*, BodyRec*> static_holder;
    std::vector<Component*> pending;  // rigid bodies and colliders added, in the order they came
    std::vector<ColRec*> detached;     // colliders whose body went away, to attach anew
    std::vector<BodyRec*> made_bodies;  // given colliders since the last step: a query places them first
    bool any_dead = false;
    std::uint64_t steps = 0;  // physics steps begun
    std::uint64_t reparentings_seen = 0;  // the game's count of reparentings at the last sync

    std::vector<BodyRec*> listed;   // to be synced at the next step
    std::vector<BodyRec*> to_sync;  // those being synced now
    std::vector<Object*> changed_objects;
    std::vector<BodyRec*> moving;  // synced at this step or woken by it: what may have moved
    std::vector<BodyRec*> woken;   // woken by the sync (wake_touching)
    std::vector<std::pair<BodyRec*, b2Vec2>> pushed;  // given a force for the next step, and the force
    std::vector<ContactEvent> events;
    bool warned_speed = false;

    // ---- lookups (here, as the components' calls make them too) ----
    BodyRec* body_rec(const RigidBody& rb) const { return body_table.find(rb.slot_, rb.id_); }
    ColRec* col_rec(const Collider& c) const { return col_table.find(c.slot_, c.id_); }

    // ---- making and dropping ----
    BodyRec* make_body(RigidBody& rb);
    void create_b2_body(BodyRec& b, b2BodyType type);
    BodyRec* holder_for(Object& o);
    ColRec* make_collider(Collider& c);
    void attach(ColRec& r);
    void detach(ColRec& r);
    void reattach_below(Object& o, BodyRec* b);
    void drop_fixture(ColRec& r);
    void drop_body(BodyRec& b);
    void flush_pending();

    // ---- sync before the step ----
    void apply_settings(BodyRec& b);
    void apply_mass(BodyRec& b);
    bool sync_fixture(ColRec& r, BodyRec& b, Vec3 p, Quat q);
    void wake_touching(BodyRec& b);
    void check_speed(BodyRec& b, float dt);
    void sync_body(BodyRec& b, float dt);
    void check_attachment(ColRec& r);
    void list(BodyRec& b) {
        if (b.listed) return;
        b.listed = true;
        listed.push_back(&b);
    }
    void list_below(Object& o);
    void sync_all(float dt);

    // ---- after the step ----
    void take_back_forces();
    void add_woken();
    // What Box2D now says of the body's velocity, kept on the component for reading; every change
    // of it passes a sync, the write-back after a step, or a call that sets it.
    void keep_velocity(BodyRec& b) {
        b2Vec2 v = b.body->GetLinearVelocity();
        b.rb->velocity_ = {v.x, v.y};
    }
    void write_back();
    void refresh_proxies();
    void compact();

    // ---- removal ----
    void remove_object(Object& o);

    // ---- queries ----
    std::vector<ColRec*> written;  // colliders at or below the objects changed since the last step
    std::size_t written_seen = 0;  // of the game's changed objects, those gathered into `written`
    Object* last_gathered = nullptr;
    void gather_written();
    void gather_below(Object& o);
    void forget_written();
    std::vector<Collider*> query(const Placed& shape, LayerMask mask);
};

inline RigidBody* Physics::as_body(Component& c) {
    return c.physics_role_ == Component::PhysicsRole::Body ? static_cast<RigidBody*>(&c) : nullptr;
}

inline Collider* Physics::as_collider(Component& c) {
    return c.physics_role_ == Component::PhysicsRole::Collider ? static_cast<Collider*>(&c) : nullptr;
}

inline RigidBody* Physics::body_on(const Object& o) {
    if (o.has_physics_)
        for (auto& c : o.components())
            if (RigidBody* rb = as_body(*c)) return rb;
    return nullptr;
}

}  // namespace saga
