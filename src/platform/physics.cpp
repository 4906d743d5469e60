#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/physics_world.h"

// The physics world: mirrors the scene's bodies and colliders into Box2D and steps it. How the
// world is kept is told in physics_world.h.

namespace saga {

namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

b2BodyType box2d_body_type(BodyType t) { return t == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody; }

// The solid collider's shape in its body's frame. `p`, `q`: the body object's transform.
Geometry body_geometry(const ColRec& r, const BodyRec& b, Vec3 p, Quat q) {
    Geometry g;
    if (r.obj == b.obj && q.x == 0 && q.y == 0) {
        Vec3 s = r.obj->lossy_scale();
        g.centre.Set(r.c->offset().x * s.x, r.c->offset().y * s.y);
        size_of(*r.c, r.box, s, g);
    } else {
        Geometry w = world_geometry(*r.c, r.box);
        float a = angle_of(q);
        g = w;
        g.centre = b2MulT(b2Rot(a), b2Vec2(w.centre.x - p.x, w.centre.y - p.y));
        g.angle = w.angle - a;
    }
    // A centre past the floats' range would fail Box2D's checks: the shape sits on its body.
    if (!g.centre.IsValid() || !std::isfinite(g.angle)) {
        g.centre.SetZero();
        g.angle = 0;
    }
    return g;
}

void set_shape(b2Shape* shape, const ColRec& r, const Geometry& g) {
    if (r.box) {
        static_cast<b2PolygonShape*>(shape)->SetAsBox(g.half.x, g.half.y, g.centre, g.angle);
    } else {
        auto* c = static_cast<b2CircleShape*>(shape);
        c->m_p = g.centre;
        c->m_radius = g.radius;
    }
}

}  // namespace

void Physics::Impl::Listener::queue(b2Contact* contact, ContactEvent::Kind kind) {
    auto* a = reinterpret_cast<ColRec*>(contact->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<ColRec*>(contact->GetFixtureB()->GetUserData().pointer);
    if (a && b) impl_.events.push_back({kind, &a->ref, &b->ref});
}

bool Physics::Impl::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (!b2ContactFilter::ShouldCollide(a, b)) return false;
    auto* x = reinterpret_cast<ColRec*>(a->GetUserData().pointer);
    auto* y = reinterpret_cast<ColRec*>(b->GetUserData().pointer);
    return !x || !y || x->obj->game().layers_collide(x->obj->layer(), y->obj->layer());
}

Physics::Impl::Impl(Game& g, Vec2 gravity, std::uint32_t first_id)
    : game(g), world(b2Vec2(gravity.x, gravity.y)), listener(*this), next_id(first_id) {
    world.SetContactListener(&listener);
    world.SetContactFilter(&filter);
    // Box2D would clear the force of every body after each step, a pass over all of them; the
    // world takes back only those it applied (take_back_forces).
    world.SetAutoClearForces(false);
}

// ---- making records ----

BodyRec* Physics::Impl::make_body(RigidBody& rb) {
    if (BodyRec* b = body_rec(rb)) return b;
    auto rec = std::make_unique<BodyRec>();
    BodyRec* b = rec.get();
    b->id = next_id++;
    b->obj = &rb.object();
    b->rb = &rb;
    rb.id_ = b->id;
    rb.slot_ = body_table.add(b);
    bodies.push_back(std::move(rec));
    b->type = box2d_body_type(rb.body_type_);
    b->gravity_scale = rb.gravity_scale_;
    b->mass = rb.mass_;
    b->drag = rb.linear_drag_;
    b->fixed_rotation = rb.fixed_rotation_;
    create_b2_body(*b, b->type);
    rb.velocity_ = {};
    rb.generation_ = &game.physics().generation_;
    rb.world_ = *rb.generation_;
    list(*b);
    b->body->SetGravityScale(b->gravity_scale);
    b->body->SetLinearDamping(b->drag);
    b->body->SetFixedRotation(b->fixed_rotation);
    // Colliders already made on this object or below it that now belong to this body.
    reattach_below(*b->obj, b);
    return b;
}

void Physics::Impl::create_b2_body(BodyRec& b, b2BodyType type) {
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
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&b);
    b.body = world.CreateBody(&def);
    b.fresh = true;
}

BodyRec* Physics::Impl::holder_for(Object& o) {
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
    static_holder[&o] = b;
    list(*b);
    return b;
}

ColRec* Physics::Impl::make_collider(Collider& c) {
    if (ColRec* r = col_rec(c)) return r;
    auto rec = std::make_unique<ColRec>();
    ColRec* r = rec.get();
    r->id = next_id++;
    r->c = &c;
    r->ref = Ref<Collider>(&c);
    r->obj = &c.object();
    r->box = c.is_box();
    r->trigger = c.is_trigger();
    c.id_ = r->id;
    c.slot_ = col_table.add(r);
    colliders.push_back(std::move(rec));
    attach(*r);
    return r;
}

// The fixture and the proxy are made by the next sync and refresh.
void Physics::Impl::attach(ColRec& r) {
    BodyRec* b = nullptr;
    if (RigidBody* rb = r.c->attached_body()) b = make_body(*rb);
    else b = holder_for(*r.obj);
    r.holder = b;
    b->colliders.push_back(&r);
    list(*b);
    made_bodies.push_back(b);
}

void Physics::Impl::detach(ColRec& r) {
    drop_fixture(r);
    contacts.drop_proxy(r);
    if (BodyRec* b = r.holder) {
        std::erase(b->colliders, &r);
        if (!b->rb && b->colliders.empty()) drop_body(*b);
    }
    r.holder = nullptr;
}

void Physics::Impl::reattach_below(Object& o, BodyRec* b) {
    for (auto& comp : o.components())
        if (Collider* c = as_collider(*comp))
            if (ColRec* r = col_rec(*c); r && r->holder && r->holder != b) {
                detach(*r);
                attach(*r);
            }
    for (Object* child : o.children())
        if (!body_on(*child)) reattach_below(*child, b);
}

void Physics::Impl::drop_fixture(ColRec& r) {
    if (!r.fixture) return;
    r.fixture->GetBody()->DestroyFixture(r.fixture);  // ends its contacts (queued as exits)
    r.fixture = nullptr;
    if (r.holder) r.holder->mass_dirty = true;
}

void Physics::Impl::drop_body(BodyRec& b) {
    for (ColRec* r : b.colliders) {
        r->fixture = nullptr;  // destroyed with the body below
        contacts.drop_proxy(*r);
        r->holder = nullptr;
        detached.push_back(r);
    }
    b.colliders.clear();
    if (b.body) world.DestroyBody(b.body);  // ends the body's contacts (queued as exits)
    b.body = nullptr;
    if (b.rb) {
        if (b.rb->id_ == b.id) body_table.remove(b.rb->slot_);
        b.rb->id_ = 0;
        b.rb->generation_ = nullptr;
    } else {
        static_holder.erase(b.obj);
    }
    b.dead = true;
    any_dead = true;
}

void Physics::Impl::flush_pending() {
    if (pending.empty() && detached.empty()) return;
    auto now = std::move(pending);
    auto lost = std::move(detached);
    pending.clear();
    detached.clear();
    // Records, and so fixtures and proxies, in the order the components came: a level's ground,
    // made first, then has the first proxy, which keeps Box2D's check of a new pair from walking
    // the ground's long contact list.
    for (Component* comp : now) {
        if (RigidBody* rb = as_body(*comp)) make_body(*rb);
        else make_collider(static_cast<Collider&>(*comp));
    }
    for (ColRec* r : lost)
        if (!r->dead && !r->holder) attach(*r);
}

// ---- sync before the step ----

void Physics::Impl::apply_settings(BodyRec& b) {
    RigidBody& rb = *b.rb;
    b2BodyType type = box2d_body_type(rb.body_type_);
    if (type != b.type) {
        b.type = type;
        b.body->SetType(type);
        b.mass_dirty = true;
    }
    if (rb.gravity_scale_ != b.gravity_scale) {
        b.gravity_scale = rb.gravity_scale_;
        b.body->SetGravityScale(b.gravity_scale);
    }
    if (rb.linear_drag_ != b.drag) {
        b.drag = rb.linear_drag_;
        b.body->SetLinearDamping(b.drag);
    }
    if (rb.fixed_rotation_ != b.fixed_rotation) {
        b.fixed_rotation = rb.fixed_rotation_;
        b.body->SetFixedRotation(b.fixed_rotation);
        b.mass_dirty = true;
    }
    if (rb.mass_ != b.mass) {
        b.mass = rb.mass_;
        b.mass_dirty = true;
    }
}

// Box2D derives mass from the fixtures' density; the rigid body names the mass itself.
void Physics::Impl::apply_mass(BodyRec& b) {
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

// Makes, reshapes or drops the fixture of a solid collider. Returns whether it changed.
bool Physics::Impl::sync_fixture(ColRec& r, BodyRec& b, Vec3 p, Quat q) {
    if (r.obj != b.obj && !r.obj->active()) {
        drop_fixture(r);
        return false;
    }
    ShapeInputs in = ShapeInputs::of(*r.c, r.box);
    if (r.fixture && in == r.local_from && p == r.body_position && q == r.body_rotation) return false;
    r.local_from = in;
    r.body_position = p;
    r.body_rotation = q;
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
void Physics::Impl::wake_touching(BodyRec& b) {
    if (!b.body || !b.enabled) return;
    if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
    struct Waker : b2QueryCallback {
        b2Body* self;
        std::vector<BodyRec*>* woken;
        Impl* impl;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* other = f->GetBody();
            if (other != self && other->GetType() == b2_dynamicBody && !other->IsAwake()) {
                other->SetAwake(true);
                auto* rec = reinterpret_cast<BodyRec*>(other->GetUserData().pointer);
                woken->push_back(rec);
                impl->list(*rec);
            }
            return true;
        }
    } waker;
    waker.self = b.body;
    waker.woken = &woken;
    waker.impl = this;
    for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) world.QueryAABB(&waker, f->GetAABB(0));
}

// Box2D moves a body at most 2 units a step; one line tells the first time one would go faster.
void Physics::Impl::check_speed(BodyRec& b, float dt) {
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

void Physics::Impl::sync_body(BodyRec& b, float dt) {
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
    Object::WorldTransform w = o.world_transform();
    Vec3 p = w.position;
    Quat q = w.rotation;
    if (p != b.last_pos || q != b.last_rot) {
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
            b2Vec2 f(rb.pending_force_.x, rb.pending_force_.y);
            b.body->ApplyForceToCenter(f, true);
            pushed.push_back({&b, f});
            rb.pending_force_ = {};
        }
        keep_velocity(b);
    }
    if (moved || reshaped) wake_touching(b);
    b.placed = moved || reshaped;
    b.fresh = false;
}

// A collider follows the nearest rigid body at or above its object; a re-parented object may
// have changed which one that is.
void Physics::Impl::check_attachment(ColRec& r) {
    RigidBody* rb = r.c->attached_body();
    bool ok = rb ? body_rec(*rb) == r.holder : (r.holder && !r.holder->rb && r.holder->obj == r.obj);
    if (ok) return;
    detach(r);
    attach(r);
}

namespace {

// Into the order the bodies were made. Lists come mostly in order, with a few added at the end.
void in_order(std::vector<BodyRec*>& list) {
    auto by_id = [](const BodyRec* x, const BodyRec* y) { return x->id < y->id; };
    auto tail = std::is_sorted_until(list.begin(), list.end(), by_id);
    if (tail == list.end()) return;
    std::sort(tail, list.end(), by_id);
    std::inplace_merge(list.begin(), tail, list.end(), by_id);
}

}  // namespace

// The bodies of the object's colliders and rigid bodies, and of those below it, are synced at
// the next step.
void Physics::Impl::list_below(Object& o) {
    if (!o.physics_below_) return;
    if (o.has_physics_)
        for (auto& comp : o.components()) {
            if (Collider* c = as_collider(*comp)) {
                if (ColRec* r = col_rec(*c); r && r->holder) list(*r->holder);
            } else if (RigidBody* rb = as_body(*comp)) {
                if (BodyRec* b = body_rec(*rb)) list(*b);
            }
        }
    for (Object* child : o.children()) list_below(*child);
}

// Synced are the bodies listed since the last step (new, changed, told of a change, asked to move,
// or awake after it), in the order they were made; the others sleep where they were.
void Physics::Impl::sync_all(float dt) {
    if (game.reparentings() != reparentings_seen) {
        reparentings_seen = game.reparentings();
        for (auto& r : colliders)
            if (!r->dead && r->obj->parent()) check_attachment(*r);
    }
    game.take_changed_objects(changed_objects);
    for (Object* o : changed_objects) list_below(*o);
    to_sync.swap(listed);
    listed.clear();
    in_order(to_sync);
    moving.clear();
    woken.clear();
    for (BodyRec* b : to_sync) {
        b->listed = false;
        if (b->dead) continue;
        b->synced_at = steps;
        moving.push_back(b);
        for (ColRec* r : b->colliders)
            if (r->c->is_trigger() != r->trigger) {  // remade as the other kind
                drop_fixture(*r);
                contacts.drop_proxy(*r);
                r->trigger = r->c->is_trigger();
            }
        sync_body(*b, dt);
    }
}

// ---- after the step ----

// Bodies woken by the sync or the step join those synced, in the order the bodies were made.
// Box2D wakes a sleeping body only through a contact with one that is awake, so those the step
// woke are found from the others along their contacts.
void Physics::Impl::add_woken() {
    std::size_t synced = moving.size();
    auto add = [&](BodyRec* b) {
        if (b->synced_at == steps) return;
        b->synced_at = steps;
        b->placed = false;
        moving.push_back(b);
    };
    for (BodyRec* b : woken) add(b);
    for (std::size_t i = 0; i < moving.size(); ++i) {
        if (!moving[i]->body) continue;
        for (b2ContactEdge* e = moving[i]->body->GetContactList(); e; e = e->next)
            if (e->other->IsAwake()) add(reinterpret_cast<BodyRec*>(e->other->GetUserData().pointer));
    }
    if (moving.size() > synced) in_order(moving);
}

// A force acts for one step: once stepped, a body holds the force applied to it (then exactly
// cancelled) or none (it fell asleep, which clears it; a sleeping body takes no force).
void Physics::Impl::take_back_forces() {
    for (auto [b, f] : pushed)
        if (b->body) b->body->ApplyForceToCenter(-f, false);
    pushed.clear();
}

void Physics::Impl::write_back() {
    for (BodyRec* bp : moving) {
        BodyRec& b = *bp;
        if (!b.rb) continue;
        keep_velocity(b);
        if (!b.enabled || b.body->GetType() == b2_staticBody) continue;
        b2Vec2 pos = b.body->GetPosition();
        Object& o = *b.obj;
        bool moved = false;
        if (pos.x != b.last_pos.x || pos.y != b.last_pos.y) {
            o.follow_body(Vec3{pos.x, pos.y, b.last_pos.z});
            b.last_pos = o.position();
            moved = true;
        }
        if (!b.fixed_rotation) {
            float a = b.body->GetAngle();
            if (a != b.last_angle) {
                o.follow_body(Quat::from_euler({0, 0, (a - b.last_angle) * 180 / pi}) * b.last_rot);
                b.last_rot = o.rotation();
                b.last_angle = a;
                moved = true;
            }
        }
        // The body is where its object now is; bodies below it are moved at the next step.
        if (moved)
            for (Object* child : o.children()) list_below(*child);
    }
}

// The colliders of the bodies synced at this step or woken in it follow them; those still awake
// are synced again at the next step.
void Physics::Impl::refresh_proxies() {
    for (BodyRec* b : moving) {
        for (ColRec* r : b->colliders) contacts.refresh_proxy(*r);
        if (b->body && b->body->IsAwake()) list(*b);
    }
}

void Physics::Impl::compact() {
    if (!any_dead) return;
    std::erase_if(pushed, [](auto& p) { return p.first->dead; });  // left by a step of no time
    std::erase_if(bodies, [](auto& b) { return b->dead; });
    // A removed collider's record outlives the events that point to it: those its removal queued
    // and those of the step after it.
    std::erase_if(colliders, [&](auto& c) {
        if (!c->dead || c->died_at + 1 >= steps) return false;
        contacts.release(*c);
        return true;
    });
    any_dead = std::any_of(colliders.begin(), colliders.end(), [](auto& c) { return c->dead; });
}

// ---- removal ----

void Physics::Impl::remove_object(Object& o) {
    for (Object* child : o.children()) remove_object(*child);  // they go with it
    std::erase_if(pending, [&](Component* comp) { return &comp->object() == &o; });
    for (auto& comp : o.components()) {
        Collider* c = as_collider(*comp);
        ColRec* r = c ? col_rec(*c) : nullptr;
        if (!r) continue;
        detach(*r);  // the fixture's contacts end here (queued)
        std::erase(detached, r);
        col_table.remove(c->slot_);
        c->id_ = 0;
        r->dead = true;
        r->died_at = steps;
        any_dead = true;
        contacts.collider_removed();
    }
    if (RigidBody* rb = body_on(o))
        if (BodyRec* b = body_rec(*rb)) drop_body(*b);
    if (auto it = static_holder.find(&o); it != static_holder.end()) drop_body(*it->second);
}

// ---------------------------------------------------------------------------------------------
// Physics

Physics::Physics(Game& game) : impl_(std::make_unique<Impl>(game, gravity, 1)) {}

Physics::~Physics() = default;

void Physics::step(float dt) {
    Impl& p = *impl_;
    ++p.steps;
    p.contacts.end_removed(p.events);
    p.flush_pending();
    p.world.SetGravity(b2Vec2(gravity.x, gravity.y));
    p.forget_written();  // the sync places them
    p.sync_all(dt);
    p.made_bodies.clear();  // the sync placed them all
    if (dt > 0) {
        p.world.Step(dt, 8, 3);
        p.take_back_forces();
    }
    p.add_woken();
    p.write_back();
    p.refresh_proxies();
    p.contacts.update(p.events, p.game.stay_listeners_added(), p.game.reparentings());
    p.compact();
}

void Physics::take_events(std::vector<ContactEvent>& into) {
    impl_->contacts.end_removed(impl_->events);
    into.clear();
    into.swap(impl_->events);
}

void Physics::object_removed(Object& o) { impl_->remove_object(o); }

void Physics::clear() {
    Game& game = impl_->game;
    std::uint32_t next = impl_->next_id;  // ids go on, so a stale one never names a new record
    impl_.reset();
    ++generation_;
    impl_ = std::make_unique<Impl>(game, gravity, next);
}

void Physics::collisions_changed() { impl_->contacts.retest_all(); }

void Physics::body_changed(RigidBody& rb) {
    if (BodyRec* b = impl_->body_rec(rb)) impl_->list(*b);
}

void Physics::collider_changed(Collider& c) {
    if (ColRec* r = impl_->col_rec(c); r && r->holder) impl_->list(*r->holder);
}

void Physics::add_body(RigidBody* rb) {
    if (!rb) return;
    rb->physics_role_ = Component::PhysicsRole::Body;
    rb->object().mark_physics();
    impl_->pending.push_back(rb);
}

void Physics::add_collider(Collider* c) {
    if (!c) return;
    c->physics_role_ = Component::PhysicsRole::Collider;
    c->object().mark_physics();
    impl_->pending.push_back(c);
}

int Physics::body_count() const { return impl_->world.GetBodyCount(); }

int Physics::trigger_pair_count() const { return impl_->contacts.touching(); }

bool Physics::sleeping(const RigidBody& rb) const {
    auto* b = impl_->body_rec(rb);
    return b && !b->body->IsAwake();
}

}  // namespace saga
