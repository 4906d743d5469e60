#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object.h"

namespace saga {

class RigidBody;
class Collider;
struct ContactEvent;

// The physics world on Box2D. Trigger contacts are tracked by the engine itself, so they work
// between any two colliders of which one is a trigger, whatever their bodies. Nothing here is
// called from inside Box2D's step: bodies are made, moved and dropped only between steps.
class Physics {
public:
    // At most this far per physics step (Box2D's own limit); a faster body writes one log line.
    static constexpr float max_step_distance = 2.0f;

    explicit Physics(Game& game);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    Vec2 gravity{0, -9.81f};  // units per second squared

    // Makes the components added since the last step, syncs bodies from transforms (waking what a
    // position write moved), steps Box2D, writes body positions back, and queues trigger
    // begin/stay/end and collision begin/end events.
    void step(float dt);
    // Everything queued since the last call, in order, into `into` (emptied first; the world and
    // the caller each keep their buffer's room); the trigger ends of objects removed since are put
    // in here.
    void take_events(std::vector<ContactEvent>& into);
    // Before `o` is freed (while it is still owned, so references to it still resolve): queues
    // end events for its contacts (delivered by the caller at once, while the collider still
    // exists) and drops its bodies and colliders. Its contacts end only once.
    void object_removed(Object& o);
    void clear();  // drop everything (a fresh game); touches no component
    // The scene's collision matrix changed: every trigger pair is tested anew at the next step.
    void collisions_changed();

    // Colliders, solid or trigger, that overlap the shape, on the layers of `mask`, leaving out
    // inactive objects and objects about to be destroyed; in the order the colliders were made.
    // The world as of the last step (components added since are made first).
    Collider* overlap_circle(Vec2 centre, float radius, LayerMask mask) const;
    std::vector<Collider*> overlap_circle_all(Vec2 centre, float radius, LayerMask mask) const;
    std::vector<Collider*> overlap_box_all(Vec2 centre, Vec2 size, float angle_degrees, LayerMask mask) const;

    // Called by such a component when it is added to an object; the body or fixture is made lazily
    // at the next step (the scene loader sets the fields after adding).
    void add_body(RigidBody* rb);
    void add_collider(Collider* c);

    // For tests and the benchmark: bodies in the Box2D world, the trigger pairs now touching, and
    // whether Box2D has put a rigid body to sleep.
    int body_count() const;
    int trigger_pair_count() const;
    bool sleeping(const RigidBody& rb) const;

private:
    friend class RigidBody;
    friend class Collider;
    // The component as a rigid body or a collider, by the role it was added with; or null.
    static RigidBody* as_body(Component& c);
    static Collider* as_collider(Component& c);
    static RigidBody* body_on(const Object& o);  // the object's rigid body, or null
    void body_changed(RigidBody& rb);
    void collider_changed(Collider& c);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::uint32_t generation_ = 1;  // counts the worlds: a clear makes a new one (rigid bodies read it)
};

}  // namespace saga
