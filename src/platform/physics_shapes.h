#pragma once

// Private to the physics world: collider shapes in the world and the exact overlap tests the
// trigger contacts and the queries share.

#include <box2d/box2d.h>

#include "platform/math.h"
#include "platform/collider.h"

namespace saga {

inline constexpr float pi = 3.14159265358979f;

// The 2D angle of a rotation: where it turns the object's x axis. A half turn about the vertical
// axis (a mirrored sprite) reads as a half turn in the plane, which maps a box onto itself.
float angle_of(Quat q);

// A collider's shape: its centre, how it is turned and how big it is, after the object's scale.
struct Geometry {
    b2Vec2 centre{0, 0};
    float angle = 0;
    b2Vec2 half{0, 0};  // box
    float radius = 0;   // circle

    bool near(const Geometry& o) const;
};

// What a collider's shape in the world is worked out from: its object's transform and its own
// fields. The same inputs give the same shape, so a collider whose inputs are unchanged is not
// worked out again.
struct ShapeInputs {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Vec2 offset;
    Vec2 size;  // a box's
    float radius = 0;  // a circle's

    static ShapeInputs of(const Collider& c, bool box) {
        const Object& o = c.object();
        Object::WorldTransform w = o.world_transform();
        ShapeInputs in;
        in.position = w.position;
        in.rotation = w.rotation;
        in.scale = w.scale;
        in.offset = c.offset();
        if (box) in.size = static_cast<const BoxCollider&>(c).size();
        else in.radius = static_cast<const CircleCollider&>(c).radius();
        return in;
    }
    bool operator==(const ShapeInputs&) const = default;
};

// The collider's size under the scale `s`, into `g`'s half extents (a box) or radius (a circle).
void size_of(const Collider& c, bool box, Vec3 s, Geometry& g);
// The collider's shape in the world, from its object's transform.
Geometry world_geometry(const Collider& c, bool box);
Geometry world_geometry(const ShapeInputs& in, bool box);

// A box or a circle placed in the world, for the overlap tests of triggers and queries. The sizes
// are the colliders' own: Box2D's skin around polygons plays no part.
struct Placed {
    b2Vec2 c{0, 0};
    b2Rot q{0};
    b2Vec2 half{0, 0};
    float radius = 0;
    bool box = true;

    b2AABB aabb() const;
    bool operator==(const Placed& o) const {
        return c == o.c && q.s == o.q.s && q.c == o.q.c && half == o.half && radius == o.radius && box == o.box;
    }
};

bool overlap(const Placed& a, const Placed& b);
// A shape in the world as a placed one.
Placed placed(const Geometry& g, bool box);

}  // namespace saga
