#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/enum_names.h"
#include "platform/object.h"

namespace saga {

class Physics;

// "dynamic": pushed by forces and contacts; "kinematic": moved only by its velocity.
enum class BodyType { Dynamic, Kinematic };
template <>
struct EnumNames<BodyType> {
    static constexpr EnumName<BodyType> table[] = {{BodyType::Dynamic, "dynamic"}, {BodyType::Kinematic, "kinematic"}};
};

// A 2D rigid body. An object with colliders and no rigid body is static. A change of a setting
// made by a behaviour (a ladder setting the gravity scale to 0) takes effect at the next step.
class RigidBody : public Component {
    SAGA_CLASS(RigidBody, Component)
public:
    static void bind(ClassBuilder<RigidBody>& c);
    // The settings are set through these, so that the physics world hears of a change.
    BodyType body_type() const { return body_type_; }
    void set_body_type(BodyType type) { assign(body_type_, type); }
    float gravity_scale() const { return gravity_scale_; }  // multiplies the world's gravity
    void set_gravity_scale(float scale) { assign(gravity_scale_, scale); }
    float mass() const { return mass_; }  // kg
    void set_mass(float mass) { assign(mass_, mass); }
    float linear_drag() const { return linear_drag_; }  // velocity damping, 1/s
    void set_linear_drag(float drag) { assign(linear_drag_, drag); }
    bool fixed_rotation() const { return fixed_rotation_; }  // the body never spins
    void set_fixed_rotation(bool fixed) { assign(fixed_rotation_, fixed); }

    Vec2 velocity() const;  // units per second
    void set_velocity(Vec2 v);
    void add_force(Vec2 force);      // newtons; acts for one physics step
    void add_impulse(Vec2 impulse);  // newton-seconds; changes velocity at once

private:
    friend class Physics;
    void on_added() override;
    void on_field_written() override { changed(); }
    void changed();  // a setting changed: the physics world applies it at the next step
    template <class T>
    void assign(T& setting, T value) {
        setting = value;
        changed();
    }
    // Its body's velocity as of the last step or the last change, kept here so that reading it
    // touches only the component; good while the world that made the body (by generation) stands.
    Vec2 velocity_;
    const Physics* physics_ = nullptr;  // null: no body
    std::uint32_t world_ = 0;
    bool has_body() const;
    std::uint32_t id_ = 0;  // the physics world's record of this body; 0: none yet
    std::uint32_t slot_ = 0;  // where the world keeps that record
    BodyType body_type_ = BodyType::Dynamic;
    float gravity_scale_ = 1;
    float mass_ = 1;
    float linear_drag_ = 0;
    bool fixed_rotation_ = true;
    // Until the physics world has made the body (at the next step), what was asked of it.
    Vec2 pending_velocity_;
    bool velocity_set_ = false;
    Vec2 pending_force_;
    Vec2 pending_impulse_;
};

// The largest half extent or radius, in world units, of a collider's shape in the world: Box2D's
// mass and broad phase fail on shapes far outside its working range, so a larger one (or one
// whose size or place is not a finite number) is clamped to it.
inline constexpr float max_collider_extent = 1e5f;

// The base of the colliders; abstract. The offset and the size are in the object's own units and
// scale with it.
class Collider : public Component {
    SAGA_CLASS(Collider, Component)
public:
    static void bind(ClassBuilder<Collider>& c);
    // The fields are set through these, so that the physics world hears of a change and leaves
    // alone the colliders that did not change.
    Vec2 offset() const { return offset_; }  // centre relative to the object, before the object's scale
    void set_offset(Vec2 offset) { assign(offset_, offset); }
    bool is_trigger() const { return is_trigger_; }  // reports contacts without pushing
    void set_trigger(bool trigger) { assign(is_trigger_, trigger); }

    RigidBody* attached_body() const;  // on this object or the nearest parent
    // Why the physics takes the shape as it now stands in the world other than it is written (it
    // clamps one too large or not a number), or nothing when it takes it as written.
    std::optional<std::string> out_of_range() const;

protected:
    void changed();  // a field changed: the physics world reshapes it at the next step
    template <class T>
    void assign(T& field, T value) {
        field = value;
        changed();
    }

private:
    friend class Physics;
    void on_added() override;
    void on_field_written() override { changed(); }
    virtual bool is_box() const = 0;
    Vec2 offset_;
    bool is_trigger_ = false;
    std::uint32_t id_ = 0;  // the physics world's record of this collider; 0: none yet
    std::uint32_t slot_ = 0;  // where the world keeps that record
};

class BoxCollider : public Collider {
    SAGA_CLASS(BoxCollider, Collider)
public:
    static void bind(ClassBuilder<BoxCollider>& c);
    Vec2 size() const { return size_; }  // world units, before the object's scale
    void set_size(Vec2 size) { assign(size_, size); }

private:
    bool is_box() const override { return true; }
    Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
    SAGA_CLASS(CircleCollider, Collider)
public:
    static void bind(ClassBuilder<CircleCollider>& c);
    float radius() const { return radius_; }  // world units, before the object's scale (the larger of x and y)
    void set_radius(float radius) { assign(radius_, radius); }

private:
    bool is_box() const override { return false; }
    float radius_ = 0.5f;
};

// A contact event, queued during the step and delivered after it. The pair is unordered: the
// engine tells each side's behaviours about the other collider. The sides point to references
// the physics world keeps for its colliders (each reads as null once its collider is gone),
// which last until the end of the step after the one the event was taken at.
struct ContactEvent {
    enum Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit } kind;
    const Ref<Collider>* a;
    const Ref<Collider>* b;
};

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
    std::uint32_t generation_ = 1;  // counts the worlds: a clear makes a new one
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

// Here, as behaviours read it at every step.
inline bool RigidBody::has_body() const { return physics_ && world_ == physics_->generation_; }

inline Vec2 RigidBody::velocity() const {
    if (has_body()) return velocity_;
    Vec2 v = velocity_set_ ? pending_velocity_ : Vec2{};
    if (body_type_ == BodyType::Dynamic && mass_ > 0) v = v + pending_impulse_ * (1 / mass_);
    return v;
}

}  // namespace saga
