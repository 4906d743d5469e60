#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/object.h"

namespace saga {

class RigidBody;

// The largest half extent or radius, in world units, of a collider's shape in the world: Box2D's
// mass and broad phase fail on shapes far outside its working range, so a larger one (or one
// whose size or place is not a finite number) is clamped to it.
inline constexpr float max_collider_extent = 1e5f;

// The base of the colliders; abstract, and a closed family: the physics world knows a box from a
// circle, so the two shapes stand here beside it. The offset and the size are in the object's
// own units and scale with it.
class Collider : public Component {
    SAGA_CLASS(Collider, Component)
public:
    static void bind(ClassBuilder<Collider>& c);
    // The fields are set through these, so that the physics world hears of a change and leaves
    // alone the colliders that did not change. Their meanings are bound with them.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { assign(offset_, offset); }
    bool is_trigger() const { return is_trigger_; }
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
    Vec2 size() const { return size_; }
    void set_size(Vec2 size) { assign(size_, size); }

private:
    bool is_box() const override { return true; }
    Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
    SAGA_CLASS(CircleCollider, Collider)
public:
    static void bind(ClassBuilder<CircleCollider>& c);
    float radius() const { return radius_; }
    void set_radius(float radius) { assign(radius_, radius); }

private:
    bool is_box() const override { return false; }
    float radius_ = 0.5f;
};

}  // namespace saga
