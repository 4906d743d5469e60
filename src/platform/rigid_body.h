#pragma once

#include <cstdint>

#include "platform/enum_names.h"
#include "platform/object.h"

namespace saga {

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
    // The settings are set through these, so that the physics world hears of a change. What
    // each means, and its unit, is bound with it (`saga doc` lists them).
    BodyType body_type() const { return body_type_; }
    void set_body_type(BodyType type) { assign(body_type_, type); }
    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float scale) { assign(gravity_scale_, scale); }
    float mass() const { return mass_; }
    void set_mass(float mass) { assign(mass_, mass); }
    float linear_drag() const { return linear_drag_; }
    void set_linear_drag(float drag) { assign(linear_drag_, drag); }
    bool fixed_rotation() const { return fixed_rotation_; }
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
    // touches only the component; good while the world that made the body stands: `generation_`
    // points to the physics world's count of worlds (a clear makes a new one), which was
    // `world_` when the body was made.
    Vec2 velocity_;
    const std::uint32_t* generation_ = nullptr;  // null: no body
    std::uint32_t world_ = 0;
    bool has_body() const { return generation_ && *generation_ == world_; }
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

// Here, as behaviours read it at every step.
inline Vec2 RigidBody::velocity() const {
    if (has_body()) return velocity_;
    Vec2 v = velocity_set_ ? pending_velocity_ : Vec2{};
    if (body_type_ == BodyType::Dynamic && mass_ > 0) v = v + pending_impulse_ * (1 / mass_);
    return v;
}

}  // namespace saga
