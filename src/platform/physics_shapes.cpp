/*
 * Turns a collider's transform and size into a shape in the 2D world and tests such shapes for
 * overlap. world_geometry scales, turns and clamps the inputs into a Geometry; placed() turns that
 * into a Placed, whose rotation is kept as sine and cosine. From there aabb() gives the upright
 * bounds for a tree search, and overlap() the exact answer. No state is kept between calls.
 */
#include "platform/physics_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/collider.h"

namespace saga {

namespace {

constexpr float min_half_extent = 0.005f;  // Box2D asserts on a box with no area
constexpr float geometry_epsilon = 1e-6f;
constexpr float touch_epsilon = 1e-5f;  // shapes that just touch overlap

// Works in the box's frame: the circle's centre is clamped to the box to find its nearest point.
// With half (1, 0.5), a circle of radius 1 centred at (2, 0) has nearest point (1, 0), distance 1,
// so it touches. A centre inside the box gives distance 0. The half extents must not be negative,
// or the clamp's bounds cross.
bool box_circle(const Placed& b, const Placed& c) {
    b2Vec2 d = b2MulT(b.q, c.c - b.c);
    b2Vec2 nearest(std::clamp(d.x, -b.half.x, b.half.x), std::clamp(d.y, -b.half.y, b.half.y));
    float r = c.radius + touch_epsilon;
    return (d - nearest).LengthSquared() <= r * r;
}

// Separating axes: the two boxes' own.
bool box_box(const Placed& a, const Placed& b) {
    b2Vec2 d = b.c - a.c;
    b2Vec2 axes[4] = {a.q.GetXAxis(), a.q.GetYAxis(), b.q.GetXAxis(), b.q.GetYAxis()};
    for (const b2Vec2& u : axes) {
        // Each box's reach along u, from its centre: a square of half 0.5 turned 45 degrees from u
        // reaches about 0.707.
        float ra = a.half.x * std::fabs(b2Dot(axes[0], u)) + a.half.y * std::fabs(b2Dot(axes[1], u));
        float rb = b.half.x * std::fabs(b2Dot(axes[2], u)) + b.half.y * std::fabs(b2Dot(axes[3], u));
        if (std::fabs(b2Dot(d, u)) > ra + rb + touch_epsilon) return false;
    }
    return true;
}

}  // namespace

// A turn about z alone is read straight from the half angle; a tilted one takes the direction of
// its turned x axis, seen in the xy plane.
float angle_of(Quat q) {
    if (q.x == 0 && q.y == 0) return 2 * std::atan2(q.z, q.w);
    Vec3 r = q.rotate({1, 0, 0});
    return std::atan2(r.y, r.x);
}

// The tolerance grows with the value: about 0.000001 near 0, 0.0001 near 100. A NaN is near
// nothing, itself included.
bool Geometry::near(const Geometry& o) const {
    auto close = [](float a, float b) { return std::fabs(a - b) <= geometry_epsilon * (1 + std::fabs(a)); };
    return close(centre.x, o.centre.x) && close(centre.y, o.centre.y) && close(angle, o.angle) &&
           close(half.x, o.half.x) && close(half.y, o.half.y) && close(radius, o.radius);
}

namespace {

// Within [low, max_collider_extent]; a size that is not a number takes the low end.
float extent(float v, float low) {
    if (!(v > low)) return low;
    return v < max_collider_extent ? v : max_collider_extent;
}

// Mirroring scales count by their size alone. A circle stays round by taking the larger one:
// radius 0.5 under scale (2, -3) becomes 1.5.
void size_from(Vec2 size, float radius, bool box, Vec3 s, Geometry& g) {
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    if (box) {
        g.half.Set(extent(std::fabs(size.x) * sx * 0.5f, min_half_extent),
                   extent(std::fabs(size.y) * sy * 0.5f, min_half_extent));
    } else {
        g.radius = extent(radius * std::max(sx, sy), 0.0f);
    }
}

}  // namespace

// `box` must match the collider's real type, since the casts are unchecked.
void size_of(const Collider& c, bool box, Vec3 s, Geometry& g) {
    if (box) size_from(static_cast<const BoxCollider&>(c).size(), 0, true, s, g);
    else size_from({}, static_cast<const CircleCollider&>(c).radius(), false, s, g);
}

Geometry world_geometry(const Collider& c, bool box) { return world_geometry(ShapeInputs::of(c, box), box); }

Geometry world_geometry(const ShapeInputs& in, bool box) {
    Vec3 s = in.scale;
    // Scale comes before rotation, sign kept: offset (1, 0) at scale 2, turned 90 degrees, lands
    // at (0, 2) from the object.
    Vec3 d = in.rotation.rotate({in.offset.x * s.x, in.offset.y * s.y, 0});
    Geometry g;
    g.centre.Set(in.position.x + d.x, in.position.y + d.y);
    // An offset scaled past the floats lands on the object itself.
    if (!g.centre.IsValid()) g.centre.Set(in.position.x, in.position.y);
    g.angle = angle_of(in.rotation);
    size_from(in.size, in.radius, box, s, g);
    return g;
}

std::optional<std::string> Collider::out_of_range() const {
    bool box = is_box();
    ShapeInputs in = ShapeInputs::of(*this, box);
    Vec3 s = in.scale;
    // Measured before any clamping, unlike size_from, so the message can give the size asked for.
    float written = box ? std::max(std::fabs(in.size.x * s.x), std::fabs(in.size.y * s.y)) * 0.5f
                        : in.radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Vec3 d = in.rotation.rotate({in.offset.x * s.x, in.offset.y * s.y, 0});
    if (!std::isfinite(in.position.x + d.x) || !std::isfinite(in.position.y + d.y))
        return "its place in the world is not a finite number; the physics puts the shape on its object";
    // Negated so that a NaN is reported too.
    if (!(written <= max_collider_extent))
        return std::string(box ? "its box" : "its circle") + " is beyond the physics' working range (" +
               (std::isfinite(written) ? std::to_string(written) : std::string("infinite")) + " units from its centre, " +
               std::to_string(static_cast<int>(max_collider_extent)) + " at most); the physics clamps it";
    return std::nullopt;
}

b2AABB Placed::aabb() const {
    // Half (2, 1) turned 90 degrees gives bounds of half (1, 2).
    b2Vec2 e = box ? b2Vec2(std::fabs(q.c) * half.x + std::fabs(q.s) * half.y,
                            std::fabs(q.s) * half.x + std::fabs(q.c) * half.y)
                   : b2Vec2(radius, radius);
    b2AABB a;
    a.lowerBound = c - e;
    a.upperBound = c + e;
    return a;
}

Placed placed(const Geometry& g, bool box) {
    Placed p;
    p.c = g.centre;
    p.q.Set(g.angle);
    p.half = g.half;
    p.radius = g.radius;
    p.box = box;
    return p;
}

bool overlap(const Placed& a, const Placed& b) {
    if (a.box && b.box) return box_box(a, b);
    if (a.box) return box_circle(a, b);
    if (b.box) return box_circle(b, a);
    float r = a.radius + b.radius + touch_epsilon;
    return (a.c - b.c).LengthSquared() <= r * r;
}

}  // namespace saga
