#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/game.h"
#include "platform/registry.h"

// How the world is kept:
// - Every RigidBody is a b2Body; the colliders of an object without one share a static b2Body of
//   that object. Solid colliders are fixtures; triggers are not in Box2D at all.
// - Before each step the bodies are synced from their objects (a moved object moves its body and
//   wakes what it now touches), after it the moving bodies are written back.
// - Trigger contacts are the engine's own: one b2DynamicTree holds every active collider, solid
//   or trigger, refreshed after the step (triggers from their objects' transforms, solids from
//   their bodies). As in Box2D's broad phase, a collider that leaves its fat box looks for new
//   candidates; each step every candidate pair with a trigger in it is tested exactly, and the
//   change of its touching state gives begin / stay / end.
// - Nothing is made, moved or dropped inside Box2D's callbacks: they only queue events.

namespace saga {

namespace {

constexpr float pi = 3.14159265358979f;
constexpr float min_half_extent = 0.005f;  // Box2D asserts on a box with no area
constexpr float geometry_epsilon = 1e-6f;
constexpr float touch_epsilon = 1e-5f;  // shapes that just touch overlap

// The 2D angle of a rotation: where it turns the object's x axis. A half turn about the vertical
// axis (a mirrored sprite) reads as a half turn in the plane, which maps a box onto itself.
float angle_of(Quat q) {
    if (q.x == 0 && q.y == 0) return 2 * std::atan2(q.z, q.w);
    Vec3 r = q.rotate({1, 0, 0});
    return std::atan2(r.y, r.x);
}

bool same(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool same(Quat a, Quat b) { return a.w == b.w && a.x == b.x && a.y == b.y && a.z == b.z; }
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

b2BodyType parse_body_type(const std::string& s) {
    if (s == "kinematic") return b2_kinematicBody;
    if (s == "static") return b2_staticBody;
    return b2_dynamicBody;
}

// A collider's shape: its centre, how it is turned and how big it is, after the object's scale.
struct Geometry {
    b2Vec2 centre{0, 0};
    float angle = 0;
    b2Vec2 half{0, 0};  // box
    float radius = 0;   // circle

    bool near(const Geometry& o) const {
        auto close = [](float a, float b) { return std::fabs(a - b) <= geometry_epsilon * (1 + std::fabs(a)); };
        return close(centre.x, o.centre.x) && close(centre.y, o.centre.y) && close(angle, o.angle) &&
               close(half.x, o.half.x) && close(half.y, o.half.y) && close(radius, o.radius);
    }
};

// A box or a circle placed in the world, for the overlap tests of triggers and queries. The sizes
// are the colliders' own: Box2D's skin around polygons plays no part.
struct Placed {
    b2Vec2 c{0, 0};
    b2Rot q{0};
    b2Vec2 half{0, 0};
    float radius = 0;
    bool box = true;

    b2AABB aabb() const {
        b2Vec2 e = box ? b2Vec2(std::fabs(q.c) * half.x + std::fabs(q.s) * half.y,
                                std::fabs(q.s) * half.x + std::fabs(q.c) * half.y)
                       : b2Vec2(radius, radius);
        b2AABB a;
        a.lowerBound = c - e;
        a.upperBound = c + e;
        return a;
    }
};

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
        float ra = a.half.x * std::fabs(b2Dot(axes[0], u)) + a.half.y * std::fabs(b2Dot(axes[1], u));
        float rb = b.half.x * std::fabs(b2Dot(axes[2], u)) + b.half.y * std::fabs(b2Dot(axes[3], u));
        if (std::fabs(b2Dot(d, u)) > ra + rb + touch_epsilon) return false;
    }
    return true;
}

bool overlap(const Placed& a, const Placed& b) {
    if (a.box && b.box) return box_box(a, b);
    if (a.box) return box_circle(a, b);
    if (b.box) return box_circle(b, a);
    float r = a.radius + b.radius + touch_epsilon;
    return (a.c - b.c).LengthSquared() <= r * r;
}

}  // namespace

struct Physics::Impl {
    struct BodyRec;

    struct ColRec {
        std::uint32_t id = 0;
        Collider* c = nullptr;
        Ref<Collider> ref;  // what events carry; copying it never touches the component
        Object* obj = nullptr;
        bool box = true;
        bool trigger = false;       // as made; a change of is_trigger remakes it
        BodyRec* holder = nullptr;  // the body it belongs to (a rigid body's, or its object's static one)
        bool dead = false;
        // Solid: the fixture, while the collider is active, and its shape in the body's frame.
        b2Fixture* fixture = nullptr;
        Geometry local;
        b2Rot local_rot{0};
        // The proxy in the contact tree, while active, and the shape in the world it stands for.
        int proxy = -1;
        Placed placed;

        // A solid collider's shape in the world, where its body is now.
        Placed solid_placed() const {
            const b2Transform& xf = fixture->GetBody()->GetTransform();
            Placed p;
            p.c = b2Mul(xf, local.centre);
            p.q = b2Mul(xf.q, local_rot);
            p.half = local.half;
            p.radius = local.radius;
            p.box = box;
            return p;
        }
    };

    struct BodyRec {
        std::uint32_t id = 0;
        Object* obj = nullptr;
        RigidBody* rb = nullptr;  // null: the static body of an object's colliders
        b2Body* body = nullptr;   // a static holder makes one only for solid colliders
        std::vector<ColRec*> colliders;
        bool dead = false;
        bool enabled = true;
        bool fresh = true;   // made since the last sync: wake what it touches
        bool placed = true;  // moved or reshaped by the last sync: its solids' proxies follow
        Vec3 last_pos;       // the object's transform as last synced or written back
        Quat last_rot;
        float last_angle = 0;
        // The rigid body's settings as last applied.
        b2BodyType type = b2_dynamicBody;
        float gravity_scale = 1;
        float mass = 1;
        float drag = 0;
        bool fixed_rotation = true;
        bool mass_dirty = true;
    };

    // Two colliders whose fat boxes overlap, at least one a trigger.
    struct Candidate {
        std::uint64_t key;  // the two ids, lower first: the order events come in
        ColRec* a;
        ColRec* b;
        bool touching;
    };
    static Candidate candidate(ColRec* x, ColRec* y) {
        if (y->id < x->id) std::swap(x, y);
        return {std::uint64_t(x->id) << 32 | y->id, x, y, false};
    }

    class Listener : public b2ContactListener {
    public:
        explicit Listener(Impl& impl) : impl_(impl) {}
        void BeginContact(b2Contact* contact) override { queue(contact, ContactEvent::CollisionEnter); }
        void EndContact(b2Contact* contact) override { queue(contact, ContactEvent::CollisionExit); }

    private:
        void queue(b2Contact* contact, ContactEvent::Kind kind) {
            auto* a = reinterpret_cast<ColRec*>(contact->GetFixtureA()->GetUserData().pointer);
            auto* b = reinterpret_cast<ColRec*>(contact->GetFixtureB()->GetUserData().pointer);
            if (a && b) impl_.events.push_back({kind, a->ref, b->ref});
        }
        Impl& impl_;
    };

    Impl(Game& g, Vec2 gravity, std::uint32_t first_id)
        : game(g), world(b2Vec2(gravity.x, gravity.y)), listener(*this), next_id(first_id) {
        world.SetContactListener(&listener);
    }
    // The world frees its bodies without calling the listener; nothing here touches a component
    // (they may be gone already).
    ~Impl() { world.SetContactListener(nullptr); }

    Game& game;
    b2World world;
    Listener listener;
    b2DynamicTree tree;  // every active collider, for trigger contacts and queries
    std::uint32_t next_id;

    std::vector<std::unique_ptr<BodyRec>> bodies;  // in the order they were made
    std::vector<std::unique_ptr<ColRec>> colliders;
    std::unordered_map<std::uint32_t, BodyRec*> body_by_id;
    std::unordered_map<std::uint32_t, ColRec*> col_by_id;
    std::unordered_map<const Object*, BodyRec*> static_holder;
    std::vector<RigidBody*> pending_bodies;
    std::vector<Collider*> pending_colliders;
    std::vector<ColRec*> detached;     // colliders whose body went away, to attach anew
    std::vector<BodyRec*> made_bodies;  // given colliders since the last step: a query places them first
    bool any_dead = false;
    bool removals = false;  // dead colliders may still stand in candidates

    std::vector<ColRec*> moved;  // proxies (re)inserted since candidates were last looked for
    std::vector<Candidate> candidates, found;  // by key
    int touching = 0;
    std::vector<ContactEvent> events;
    bool warned_speed = false;

    // ---- lookups ----

    BodyRec* body_rec(const RigidBody& rb) const {
        if (!rb.id_) return nullptr;
        auto it = body_by_id.find(rb.id_);
        return it == body_by_id.end() ? nullptr : it->second;
    }
    ColRec* col_rec(const Collider& c) const {
        if (!c.id_) return nullptr;
        auto it = col_by_id.find(c.id_);
        return it == col_by_id.end() ? nullptr : it->second;
    }

    // ---- making records ----

    BodyRec* make_body(RigidBody& rb) {
        if (BodyRec* b = body_rec(rb)) return b;
        auto rec = std::make_unique<BodyRec>();
        BodyRec* b = rec.get();
        b->id = next_id++;
        b->obj = &rb.object();
        b->rb = &rb;
        rb.id_ = b->id;
        bodies.push_back(std::move(rec));
        body_by_id[b->id] = b;
        b->type = parse_body_type(rb.body_type);
        b->gravity_scale = rb.gravity_scale;
        b->mass = rb.mass;
        b->drag = rb.linear_drag;
        b->fixed_rotation = rb.fixed_rotation;
        create_b2_body(*b, b->type);
        b->body->SetGravityScale(b->gravity_scale);
        b->body->SetLinearDamping(b->drag);
        b->body->SetFixedRotation(b->fixed_rotation);
        // Colliders already made on this object or below it that now belong to this body.
        reattach_below(*b->obj, b);
        return b;
    }

    void create_b2_body(BodyRec& b, b2BodyType type) {
        b2BodyDef def;
        def.type = type;
        Vec3 p = b.obj->position();
        Quat q = b.obj->rotation();
        b.last_pos = p;
        b.last_rot = q;
        b.last_angle = angle_of(q);
        if (finite(p)) def.position.Set(p.x, p.y);
        def.angle = std::isfinite(b.last_angle) ? b.last_angle : 0;
        b.enabled = b.obj->active();
        def.enabled = b.enabled;
        b.body = world.CreateBody(&def);
        b.fresh = true;
    }

    BodyRec* holder_for(Object& o) {
        auto it = static_holder.find(&o);
        if (it != static_holder.end()) return it->second;
        auto rec = std::make_unique<BodyRec>();
        BodyRec* b = rec.get();
        b->id = next_id++;
        b->obj = &o;
        b->type = b2_staticBody;
        b->last_pos = o.position();
        b->last_rot = o.rotation();
        b->last_angle = angle_of(b->last_rot);
        b->enabled = o.active();
        bodies.push_back(std::move(rec));
        body_by_id[b->id] = b;
        static_holder[&o] = b;
        return b;
    }

    ColRec* make_collider(Collider& c) {
        if (ColRec* r = col_rec(c)) return r;
        auto rec = std::make_unique<ColRec>();
        ColRec* r = rec.get();
        r->id = next_id++;
        r->c = &c;
        r->ref = Ref<Collider>(&c);
        r->obj = &c.object();
        r->box = c.is_box();
        r->trigger = c.is_trigger;
        c.id_ = r->id;
        colliders.push_back(std::move(rec));
        col_by_id[r->id] = r;
        attach(*r);
        return r;
    }

    // The fixture and the proxy are made by the next sync and refresh.
    void attach(ColRec& r) {
        BodyRec* b = nullptr;
        if (RigidBody* rb = r.c->attached_body()) b = make_body(*rb);
        else b = holder_for(*r.obj);
        r.holder = b;
        b->colliders.push_back(&r);
        made_bodies.push_back(b);
    }

    void detach(ColRec& r) {
        drop_fixture(r);
        drop_proxy(r);
        if (BodyRec* b = r.holder) {
            std::erase(b->colliders, &r);
            if (!b->rb && b->colliders.empty()) drop_body(*b);
        }
        r.holder = nullptr;
    }

    void reattach_below(Object& o, BodyRec* b) {
        for (auto& comp : o.components())
            if (auto* c = dynamic_cast<Collider*>(comp.get()))
                if (ColRec* r = col_rec(*c); r && r->holder && r->holder != b) {
                    detach(*r);
                    attach(*r);
                }
        for (Object* child : o.children())
            if (!child->get<RigidBody>()) reattach_below(*child, b);
    }

    void drop_fixture(ColRec& r) {
        if (!r.fixture) return;
        r.fixture->GetBody()->DestroyFixture(r.fixture);  // ends its contacts (queued as exits)
        r.fixture = nullptr;
        if (r.holder) r.holder->mass_dirty = true;
    }

    void drop_proxy(ColRec& r) {
        if (r.proxy < 0) return;
        tree.DestroyProxy(r.proxy);
        r.proxy = -1;
    }

    void drop_body(BodyRec& b) {
        for (ColRec* r : b.colliders) {
            r->fixture = nullptr;  // destroyed with the body below
            drop_proxy(*r);
            r->holder = nullptr;
            detached.push_back(r);
        }
        b.colliders.clear();
        if (b.body) world.DestroyBody(b.body);  // ends the body's contacts (queued as exits)
        b.body = nullptr;
        if (b.rb) b.rb->id_ = 0;
        else static_holder.erase(b.obj);
        body_by_id.erase(b.id);
        b.dead = true;
        any_dead = true;
    }

    void flush_pending() {
        if (pending_bodies.empty() && pending_colliders.empty() && detached.empty()) return;
        auto bodies_now = std::move(pending_bodies);
        auto colliders_now = std::move(pending_colliders);
        auto lost = std::move(detached);
        pending_bodies.clear();
        pending_colliders.clear();
        detached.clear();
        for (RigidBody* rb : bodies_now) make_body(*rb);
        for (Collider* c : colliders_now) make_collider(*c);
        for (ColRec* r : lost)
            if (!r->dead && !r->holder) attach(*r);
    }

    // ---- sync before the step ----

    void apply_settings(BodyRec& b) {
        RigidBody& rb = *b.rb;
        b2BodyType type = parse_body_type(rb.body_type);
        if (type != b.type) {
            b.type = type;
            b.body->SetType(type);
            b.mass_dirty = true;
        }
        if (rb.gravity_scale != b.gravity_scale) {
            b.gravity_scale = rb.gravity_scale;
            b.body->SetGravityScale(b.gravity_scale);
        }
        if (rb.linear_drag != b.drag) {
            b.drag = rb.linear_drag;
            b.body->SetLinearDamping(b.drag);
        }
        if (rb.fixed_rotation != b.fixed_rotation) {
            b.fixed_rotation = rb.fixed_rotation;
            b.body->SetFixedRotation(b.fixed_rotation);
            b.mass_dirty = true;
        }
        if (rb.mass != b.mass) {
            b.mass = rb.mass;
            b.mass_dirty = true;
        }
    }

    // Box2D derives mass from the fixtures' density; the rigid body names the mass itself.
    void apply_mass(BodyRec& b) {
        b.mass_dirty = false;
        if (!b.body || b.body->GetType() != b2_dynamicBody) return;
        b.body->ResetMassData();
        b2MassData md;
        b.body->GetMassData(&md);
        float m = std::isfinite(b.mass) && b.mass > 1e-4f ? b.mass : 1e-4f;
        if (md.mass > 0) {
            md.I *= m / md.mass;
        } else {
            md.center.SetZero();
            md.I = 0;
        }
        md.mass = m;
        b.body->SetMassData(&md);
    }

    static void size_of(const ColRec& r, Vec3 s, Geometry& g) {
        float sx = std::fabs(s.x), sy = std::fabs(s.y);
        if (r.box) {
            Vec2 size = static_cast<const BoxCollider*>(r.c)->size;
            g.half.Set(std::max(min_half_extent, std::fabs(size.x) * sx * 0.5f),
                       std::max(min_half_extent, std::fabs(size.y) * sy * 0.5f));
        } else {
            g.radius = std::max(0.0f, static_cast<const CircleCollider*>(r.c)->radius * std::max(sx, sy));
        }
    }

    // The collider's shape in the world, from its object's transform.
    static Geometry world_geometry(const ColRec& r) {
        const Object& o = *r.obj;
        Vec3 s = o.lossy_scale();
        Quat q = o.rotation();
        Vec3 p = o.position();
        Vec2 off = r.c->offset;
        Vec3 d = q.rotate({off.x * s.x, off.y * s.y, 0});
        Geometry g;
        g.centre.Set(p.x + d.x, p.y + d.y);
        g.angle = angle_of(q);
        size_of(r, s, g);
        return g;
    }

    // The solid collider's shape in its body's frame. `p`, `q`: the body object's transform.
    static Geometry body_geometry(const ColRec& r, const BodyRec& b, Vec3 p, Quat q) {
        Geometry g;
        if (r.obj == b.obj && q.x == 0 && q.y == 0) {
            Vec3 s = r.obj->lossy_scale();
            g.centre.Set(r.c->offset.x * s.x, r.c->offset.y * s.y);
            size_of(r, s, g);
            return g;
        }
        Geometry w = world_geometry(r);
        float a = angle_of(q);
        g = w;
        g.centre = b2MulT(b2Rot(a), b2Vec2(w.centre.x - p.x, w.centre.y - p.y));
        g.angle = w.angle - a;
        return g;
    }

    static void set_shape(b2Shape* shape, const ColRec& r, const Geometry& g) {
        if (r.box) {
            static_cast<b2PolygonShape*>(shape)->SetAsBox(g.half.x, g.half.y, g.centre, g.angle);
        } else {
            auto* c = static_cast<b2CircleShape*>(shape);
            c->m_p = g.centre;
            c->m_radius = g.radius;
        }
    }

    // Makes, reshapes or drops the fixture of a solid collider. Returns whether it changed.
    bool sync_fixture(ColRec& r, BodyRec& b, Vec3 p, Quat q) {
        if (r.obj != b.obj && !r.obj->active()) {
            drop_fixture(r);
            return false;
        }
        Geometry g = body_geometry(r, b, p, q);
        if (r.fixture) {
            if (g.near(r.local)) return false;
            // In place, so the contacts it has go on.
            r.local = g;
            r.local_rot.Set(g.angle);
            set_shape(r.fixture->GetShape(), r, g);
            b.mass_dirty = true;
            return true;
        }
        r.local = g;
        r.local_rot.Set(g.angle);
        if (!b.body) create_b2_body(b, b2_staticBody);
        b2PolygonShape poly;
        b2CircleShape circle;
        b2FixtureDef def;
        if (r.box) {
            set_shape(&poly, r, g);
            def.shape = &poly;
        } else {
            set_shape(&circle, r, g);
            def.shape = &circle;
        }
        def.density = 1;
        def.friction = 0.4f;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
        r.fixture = b.body->CreateFixture(&def);
        b.mass_dirty = true;
        return true;
    }

    // Box2D updates no contact between a sleeping body and a static or kinematic one, and
    // SetTransform wakes nothing: whatever a moved or new body now touches is woken, so that the
    // contact begins at this step.
    void wake_touching(BodyRec& b) {
        if (!b.body || !b.enabled) return;
        if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
        struct Waker : b2QueryCallback {
            b2Body* self;
            bool ReportFixture(b2Fixture* f) override {
                b2Body* other = f->GetBody();
                if (other != self && other->GetType() == b2_dynamicBody && !other->IsAwake()) other->SetAwake(true);
                return true;
            }
        } waker;
        waker.self = b.body;
        for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) world.QueryAABB(&waker, f->GetAABB(0));
    }

    // Box2D moves a body at most 2 units a step; one line tells the first time one would go faster.
    void check_speed(BodyRec& b, float dt) {
        if (warned_speed || b.body->GetType() == b2_staticBody || !b.body->IsAwake()) return;
        b2Vec2 v = b.body->GetLinearVelocity();
        if (b.body->GetType() == b2_dynamicBody) {
            b2Vec2 a = b.body->GetGravityScale() * world.GetGravity();
            if (b.body->GetMass() > 0)
                a += (1 / b.body->GetMass()) * b2Vec2(b.rb->pending_force_.x, b.rb->pending_force_.y);
            v += dt * a;
        }
        if (v.Length() * dt > max_step_distance * 1.0001f) {
            warned_speed = true;
            game.log().write("Physics: '" + b.obj->name +
                             "' moves faster than 2 units per physics step; it is held to 2");
        }
    }

    void sync_body(BodyRec& b, float dt) {
        b.placed = false;
        Object& o = *b.obj;
        if (!o.active()) {
            if (b.enabled) {
                b.enabled = false;
                if (b.body) b.body->SetEnabled(false);  // ends its contacts (queued)
            }
            return;
        }
        bool moved = b.fresh;
        if (!b.enabled) {
            b.enabled = true;
            if (b.body) b.body->SetEnabled(true);
            moved = true;
        }
        if (b.rb) apply_settings(b);
        Vec3 p = o.position();
        Quat q = o.rotation();
        if (!same(p, b.last_pos) || !same(q, b.last_rot)) {
            float a = angle_of(q);
            if (b.body && finite(p) && std::isfinite(a)) b.body->SetTransform(b2Vec2(p.x, p.y), a);
            b.last_pos = p;
            b.last_rot = q;
            b.last_angle = a;
            moved = true;
        }
        bool reshaped = false;
        for (ColRec* r : b.colliders)
            if (!r->trigger && sync_fixture(*r, b, p, q)) reshaped = true;
        if (reshaped && b.body) b.body->SetTransform(b.body->GetPosition(), b.body->GetAngle());  // new AABBs
        if (b.mass_dirty) apply_mass(b);
        if (b.rb) {
            RigidBody& rb = *b.rb;
            if (rb.velocity_set_) {
                b.body->SetLinearVelocity(b2Vec2(rb.pending_velocity_.x, rb.pending_velocity_.y));
                rb.velocity_set_ = false;
            }
            if (rb.pending_impulse_.x != 0 || rb.pending_impulse_.y != 0) {
                b.body->ApplyLinearImpulseToCenter(b2Vec2(rb.pending_impulse_.x, rb.pending_impulse_.y), true);
                rb.pending_impulse_ = {};
            }
            check_speed(b, dt);
            if (rb.pending_force_.x != 0 || rb.pending_force_.y != 0) {
                b.body->ApplyForceToCenter(b2Vec2(rb.pending_force_.x, rb.pending_force_.y), true);
                rb.pending_force_ = {};
            }
        }
        if (moved || reshaped) wake_touching(b);
        b.placed = moved || reshaped;
        b.fresh = false;
    }

    // A collider follows the nearest rigid body at or above its object; a re-parented object may
    // have changed which one that is.
    void check_attachment(ColRec& r) {
        RigidBody* rb = r.c->attached_body();
        bool ok = rb ? body_rec(*rb) == r.holder : (r.holder && !r.holder->rb && r.holder->obj == r.obj);
        if (ok) return;
        detach(r);
        attach(r);
    }

    void sync_all(float dt) {
        for (auto& r : colliders) {
            if (r->dead) continue;
            if (r->c->is_trigger != r->trigger) {  // remade as the other kind
                drop_fixture(*r);
                drop_proxy(*r);
                r->trigger = r->c->is_trigger;
            }
            if (r->obj->parent() || !r->holder) check_attachment(*r);
        }
        for (auto& b : bodies)
            if (!b->dead) sync_body(*b, dt);
    }

    // ---- after the step ----

    void write_back() {
        for (auto& bp : bodies) {
            BodyRec& b = *bp;
            if (b.dead || !b.rb || !b.enabled || b.body->GetType() == b2_staticBody) continue;
            b2Vec2 pos = b.body->GetPosition();
            Object& o = *b.obj;
            if (pos.x != b.last_pos.x || pos.y != b.last_pos.y) {
                o.set_position({pos.x, pos.y, b.last_pos.z});
                b.last_pos = o.position();
            }
            if (!b.fixed_rotation) {
                float a = b.body->GetAngle();
                if (a != b.last_angle) {
                    o.set_rotation(Quat::from_euler({0, 0, (a - b.last_angle) * 180 / pi}) * b.last_rot);
                    b.last_rot = o.rotation();
                    b.last_angle = a;
                }
            }
        }
    }

    // Puts the collider's proxy where the collider is now; one that leaves its fat box is noted
    // for the candidate search.
    void refresh_proxy(ColRec& r) {
        BodyRec* b = r.holder;
        bool active = b && b->enabled && (r.trigger ? r.obj->active() : r.fixture != nullptr);
        if (!active) {
            drop_proxy(r);
            return;
        }
        if (!r.trigger && r.proxy >= 0 && b->body->GetType() == b2_staticBody && !b->placed) return;  // where it was
        b2Vec2 old = r.placed.c;
        if (r.trigger) {
            Geometry g = world_geometry(r);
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
            r.proxy = tree.CreateProxy(aabb, &r);
            moved.push_back(&r);
        } else if (tree.MoveProxy(r.proxy, aabb, r.placed.c - old)) {
            moved.push_back(&r);
        }
    }

    void refresh_proxies() {
        for (auto& r : colliders)
            if (!r->dead) refresh_proxy(*r);
    }

    // Two colliders of one body never touch; nor do two static ones of which one sits under the other.
    static bool related(const ColRec& a, const ColRec& b) {
        if (a.holder == b.holder) return true;
        if (a.holder->rb || b.holder->rb) return false;
        for (const Object* o = a.obj; o; o = o->parent())
            if (o == b.obj) return true;
        for (const Object* o = b.obj; o; o = o->parent())
            if (o == a.obj) return true;
        return false;
    }

    // New candidate pairs: those of the proxies that moved, merged into the list by key.
    void find_candidates() {
        found.clear();
        struct Finder {
            Impl* impl;
            ColRec* m;
            bool QueryCallback(int proxy) {
                auto* u = static_cast<ColRec*>(impl->tree.GetUserData(proxy));
                if (u != m && (u->trigger || m->trigger) && !related(*m, *u)) impl->found.push_back(candidate(m, u));
                return true;
            }
        } finder{this, nullptr};
        for (ColRec* m : moved) {
            if (m->dead || m->proxy < 0) continue;
            finder.m = m;
            tree.Query(&finder, tree.GetFatAABB(m->proxy));
        }
        moved.clear();
        if (found.empty()) return;
        std::sort(found.begin(), found.end(), [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
        found.erase(std::unique(found.begin(), found.end(),
                                [](const Candidate& x, const Candidate& y) { return x.key == y.key; }),
                    found.end());
        // Into the list by key; a pair already there keeps its touching state.
        std::vector<Candidate> merged;
        merged.reserve(candidates.size() + found.size());
        std::size_t i = 0, j = 0;
        while (i < candidates.size() || j < found.size()) {
            if (j == found.size() || (i < candidates.size() && candidates[i].key < found[j].key)) {
                merged.push_back(candidates[i++]);
            } else {
                if (i < candidates.size() && candidates[i].key == found[j].key) merged.push_back(candidates[i++]);
                else merged.push_back(found[j]);
                ++j;
            }
        }
        candidates.swap(merged);
    }

    void queue(ContactEvent::Kind kind, const Candidate& c) { events.push_back({kind, c.a->ref, c.b->ref}); }

    // Every candidate tested: begin, stay or end by the change of its touching state. Candidates
    // whose fat boxes part, or that lost a proxy, are dropped (ending if they touched).
    void update_contacts() {
        std::size_t kept = 0;
        for (Candidate& c : candidates) {
            bool live = c.a->proxy >= 0 && c.b->proxy >= 0 && (c.a->trigger || c.b->trigger) &&
                        b2TestOverlap(tree.GetFatAABB(c.a->proxy), tree.GetFatAABB(c.b->proxy)) && !related(*c.a, *c.b);
            bool now = live && overlap(c.a->placed, c.b->placed);
            if (now) queue(c.touching ? ContactEvent::TriggerStay : ContactEvent::TriggerEnter, c);
            else if (c.touching) queue(ContactEvent::TriggerExit, c);
            touching += int(now) - int(c.touching);
            c.touching = now;
            if (live) candidates[kept++] = c;
        }
        candidates.resize(kept);
    }

    // The trigger contacts of removed colliders end now (queued), once: their candidates go.
    void end_removed() {
        if (!removals) return;
        removals = false;
        std::erase_if(candidates, [&](const Candidate& c) {
            if (!c.a->dead && !c.b->dead) return false;
            if (c.touching) {
                queue(ContactEvent::TriggerExit, c);
                --touching;
            }
            return true;
        });
    }

    void compact() {
        if (!any_dead) return;
        any_dead = false;
        std::erase_if(bodies, [](auto& b) { return b->dead; });
        std::erase_if(colliders, [](auto& c) { return c->dead; });
    }

    // ---- removal ----

    void remove_object(Object& o) {
        for (Object* child : o.children()) remove_object(*child);  // they go with it
        std::erase_if(pending_bodies, [&](RigidBody* rb) { return &rb->object() == &o; });
        std::erase_if(pending_colliders, [&](Collider* c) { return &c->object() == &o; });
        for (auto& comp : o.components()) {
            auto* c = dynamic_cast<Collider*>(comp.get());
            ColRec* r = c ? col_rec(*c) : nullptr;
            if (!r) continue;
            detach(*r);  // the fixture's contacts end here (queued)
            std::erase(detached, r);
            col_by_id.erase(r->id);
            c->id_ = 0;
            r->dead = true;
            any_dead = removals = true;
        }
        if (auto* rb = o.get<RigidBody>())
            if (BodyRec* b = body_rec(*rb)) drop_body(*b);
        if (auto it = static_holder.find(&o); it != static_holder.end()) drop_body(*it->second);
    }

    // ---- queries ----

    std::vector<Collider*> query(const Placed& shape, LayerMask mask) {
        flush_pending();
        // Bodies given colliders since the last step are placed before they are looked for.
        for (BodyRec* b : made_bodies) {
            if (b->dead) continue;
            sync_body(*b, 0);
            for (ColRec* r : b->colliders) refresh_proxy(*r);
        }
        made_bodies.clear();
        struct Collector {
            Impl* impl;
            const Placed& shape;
            LayerMask mask;
            std::vector<ColRec*> hits;
            bool QueryCallback(int proxy) {
                auto* r = static_cast<ColRec*>(impl->tree.GetUserData(proxy));
                if (mask.contains(r->obj->layer) && r->obj->active() && !r->obj->dying() && overlap(shape, r->placed))
                    hits.push_back(r);
                return true;
            }
        } collector{this, shape, mask, {}};
        tree.Query(&collector, shape.aabb());
        std::sort(collector.hits.begin(), collector.hits.end(),
                  [](const ColRec* a, const ColRec* b) { return a->id < b->id; });
        std::vector<Collider*> out;
        out.reserve(collector.hits.size());
        for (ColRec* r : collector.hits) out.push_back(r->c);
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// Components

Vec2 RigidBody::velocity() const {
    auto& impl = *object().game().physics().impl_;
    if (auto* b = impl.body_rec(*this)) {
        b2Vec2 v = b->body->GetLinearVelocity();
        return {v.x, v.y};
    }
    Vec2 v = velocity_set_ ? pending_velocity_ : Vec2{};
    if (body_type == "dynamic" && mass > 0) v = v + pending_impulse_ * (1 / mass);
    return v;
}

void RigidBody::set_velocity(Vec2 v) {
    auto& impl = *object().game().physics().impl_;
    if (auto* b = impl.body_rec(*this)) {
        b->body->SetLinearVelocity(b2Vec2(v.x, v.y));
        return;
    }
    pending_velocity_ = v;
    velocity_set_ = true;
    pending_impulse_ = {};
}

void RigidBody::add_force(Vec2 force) { pending_force_ = pending_force_ + force; }

void RigidBody::add_impulse(Vec2 impulse) {
    auto& impl = *object().game().physics().impl_;
    if (auto* b = impl.body_rec(*this)) {
        if (b->mass_dirty) impl.apply_mass(*b);
        b->body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
        return;
    }
    pending_impulse_ = pending_impulse_ + impulse;
}

RigidBody* Collider::attached_body() const {
    for (Object* o = &object(); o; o = o->parent())
        if (auto* rb = o->get<RigidBody>()) return rb;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Physics

Physics::Physics(Game& game) : impl_(std::make_unique<Impl>(game, gravity, 1)) {}

Physics::~Physics() = default;

void Physics::step(float dt) {
    Impl& p = *impl_;
    p.end_removed();
    p.flush_pending();
    p.world.SetGravity(b2Vec2(gravity.x, gravity.y));
    p.sync_all(dt);
    p.made_bodies.clear();  // the sync placed them all
    if (dt > 0) p.world.Step(dt, 8, 3);
    p.write_back();
    p.refresh_proxies();
    p.find_candidates();
    p.update_contacts();
    p.compact();
}

std::vector<ContactEvent> Physics::take_events() {
    impl_->end_removed();
    std::vector<ContactEvent> out;
    out.swap(impl_->events);
    return out;
}

void Physics::object_removed(Object& o) { impl_->remove_object(o); }

void Physics::clear() {
    Game& game = impl_->game;
    std::uint32_t next = impl_->next_id;  // ids go on, so a stale one never names a new record
    impl_.reset();
    impl_ = std::make_unique<Impl>(game, gravity, next);
}

Collider* Physics::overlap_circle(Vec2 centre, float radius, LayerMask mask) const {
    auto all = overlap_circle_all(centre, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::overlap_circle_all(Vec2 centre, float radius, LayerMask mask) const {
    Placed circle;
    circle.box = false;
    circle.c.Set(centre.x, centre.y);
    circle.radius = std::max(0.0f, radius);
    return impl_->query(circle, mask);
}

std::vector<Collider*> Physics::overlap_box_all(Vec2 centre, Vec2 size, float angle_degrees, LayerMask mask) const {
    Placed box;
    box.c.Set(centre.x, centre.y);
    box.q.Set(angle_degrees * pi / 180);
    box.half.Set(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
    return impl_->query(box, mask);
}

void Physics::add_body(RigidBody* rb) {
    if (rb) impl_->pending_bodies.push_back(rb);
}

void Physics::add_collider(Collider* c) {
    if (c) impl_->pending_colliders.push_back(c);
}

int Physics::body_count() const { return impl_->world.GetBodyCount(); }

int Physics::trigger_pair_count() const { return impl_->touching; }

bool Physics::sleeping(const RigidBody& rb) const {
    auto* b = impl_->body_rec(rb);
    return b && !b->body->IsAwake();
}

// ---------------------------------------------------------------------------------------------
// Registration

void register_physics(Registry& r) {
    r.add<RigidBody>("RigidBody")
        .field("body_type", &RigidBody::body_type)
        .field("gravity_scale", &RigidBody::gravity_scale)
        .field("mass", &RigidBody::mass)
        .field("linear_drag", &RigidBody::linear_drag)
        .field("fixed_rotation", &RigidBody::fixed_rotation);
    r.add<Collider>("Collider").field("offset", &Collider::offset).field("is_trigger", &Collider::is_trigger);
    r.add<BoxCollider>("BoxCollider").base<Collider>().field("size", &BoxCollider::size);
    r.add<CircleCollider>("CircleCollider").base<Collider>().field("radius", &CircleCollider::radius);
}

}  // namespace saga
