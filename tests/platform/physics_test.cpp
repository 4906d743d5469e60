#include "platform/collider.h"
#include "platform/physics.h"
#include "platform/rigid_body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/class_info.h"
#include "platform/codec.h"
#include "platform/game.h"
#include "platform/register.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

std::vector<std::string>* contacts = nullptr;

// Writes "own name:what:other's name" for every contact it is told about.
class Probe : public Behaviour {
    SAGA_CLASS(Probe, Behaviour)
public:
    void on_trigger_enter(Collider& c) override { note("enter", c); }
    void on_trigger_stay(Collider& c) override { note("stay", c); }
    void on_trigger_exit(Collider& c) override { note("exit", c); }
    void on_collision_enter(Collider& c) override { note("hit", c); }
    void on_collision_exit(Collider& c) override { note("part", c); }
    void note(const char* what, Collider& c) {
        if (contacts) contacts->push_back(object().name + ":" + what + ":" + c.object().name);
    }
};

struct PhysicsTest : ::testing::Test, GameFixture {
    PhysicsTest() : GameFixture(register_platform) {
        registry.add<Probe>();
        contacts = &seen;
    }
    ~PhysicsTest() override { contacts = nullptr; }

    Object* object(const std::string& name, Vec3 at, Object* parent = nullptr) {
        Object* o = game->create_object(name, parent);
        o->set_position(at);
        add<Probe>(o);
        return o;
    }
    BoxCollider* box(Object* o, Vec2 size, bool trigger = false) {
        auto* b = add<BoxCollider>(o);
        b->set_size(size);
        b->set_trigger(trigger);
        return b;
    }
    RigidBody* body(Object* o, BodyType type = BodyType::Dynamic, float gravity_scale = 0) {
        auto* rb = add<RigidBody>(o);
        rb->set_body_type(type);
        rb->set_gravity_scale(gravity_scale);
        return rb;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) game->frame(Game::physics_step);
    }
    int count(const std::string& line) const { return static_cast<int>(std::count(seen.begin(), seen.end(), line)); }
    // Index of the first such line, or -1.
    long first(const std::string& line) const {
        auto it = std::find(seen.begin(), seen.end(), line);
        return it == seen.end() ? -1 : it - seen.begin();
    }
    Physics& physics() { return game->physics(); }

    std::vector<std::string> seen;
};

TEST_F(PhysicsTest, DynamicBodyPassingATriggerBeginsStaysAndEndsOnce) {
    Object* area = object("area", {0, 0});
    box(area, {2, 2}, true);
    Object* ball = object("ball", {0, 3});
    add<CircleCollider>(ball)->set_radius(0.25f);
    body(ball)->set_velocity({0, -5});  // 6 units down through the area in 1.2 s
    steps(100);

    EXPECT_EQ(count("area:enter:ball"), 1);
    EXPECT_EQ(count("ball:enter:area"), 1);
    EXPECT_EQ(count("area:exit:ball"), 1);
    EXPECT_EQ(count("ball:exit:area"), 1);
    // Inside for (2 + 0.5) units at 5 units/s: about 25 steps of stay between enter and exit.
    int stays = count("area:stay:ball");
    EXPECT_GE(stays, 22);
    EXPECT_LE(stays, 27);
    EXPECT_LT(first("area:enter:ball"), first("area:stay:ball"));
    EXPECT_LT(first("area:stay:ball"), first("area:exit:ball"));
    EXPECT_EQ(count("area:hit:ball"), 0);  // a trigger never pushes or collides
    EXPECT_LT(ball->position().y, -2.5f);
}

TEST_F(PhysicsTest, ObjectsMovedOnlyByTheirPositionsTouchTriggers) {
    Object* area = object("area", {0, 0});
    box(area, {2, 2}, true);
    Object* crate = object("crate", {10, 0});  // static: no rigid body
    box(crate, {1, 1});
    Object* lift = object("lift", {-10, 0});
    box(lift, {1, 1});
    body(lift, BodyType::Kinematic);
    Object* zone = object("zone", {0, 10});  // a trigger moved onto another trigger
    add<CircleCollider>(zone)->set_trigger(true);
    steps(2);
    EXPECT_TRUE(seen.empty());

    crate->set_position({0.5f, 0});
    lift->set_position({-0.5f, 0.5f});
    zone->set_position({0, 0.9f});
    steps(1);
    EXPECT_EQ(count("area:enter:crate"), 1);
    EXPECT_EQ(count("crate:enter:area"), 1);
    EXPECT_EQ(count("area:enter:lift"), 1);
    EXPECT_EQ(count("area:enter:zone"), 1);
    EXPECT_EQ(count("zone:enter:area"), 1);
    EXPECT_EQ(count("zone:enter:lift"), 1);  // lift's box reaches y 1, the zone's circle 0.4
    steps(1);
    EXPECT_EQ(count("area:stay:crate"), 1);
    EXPECT_EQ(count("area:stay:lift"), 1);
    EXPECT_EQ(count("area:stay:zone"), 1);

    crate->set_position({5, 0});
    lift->set_position({-5, 0});
    zone->set_position({0, 5});
    steps(1);
    EXPECT_EQ(count("area:exit:crate"), 1);
    EXPECT_EQ(count("area:exit:lift"), 1);
    EXPECT_EQ(count("area:exit:zone"), 1);
    EXPECT_EQ(count("zone:exit:lift"), 1);
    EXPECT_EQ(physics().trigger_pair_count(), 0);
    EXPECT_EQ(count("crate:hit:lift"), 0);  // two non-dynamic bodies never collide
}

// Moving an object moves the colliders below it however they came there: made below it, or
// given it as a parent later, deep under objects that have no physics of their own.
TEST_F(PhysicsTest, AColliderFarBelowAMovedObjectMovesWithItWhereverItCameFrom) {
    Object* area = object("area", {0, 0});
    box(area, {2, 2}, true);
    Object* cart = object("cart", {10, 0});
    Object* frame = object("frame", {10, 0}, cart);
    Object* crate = object("crate", {10, 0});  // made apart, then put on the cart
    box(crate, {1, 1});
    Object* wagon = object("wagon", {-10, 0});
    Object* bench = object("bench", {-10, 0}, wagon);
    Object* rider = object("rider", {-10, 0}, bench);  // made below, then given a collider
    box(rider, {1, 1});
    steps(1);
    crate->set_parent(frame);
    steps(1);
    EXPECT_TRUE(seen.empty());
    cart->set_position({0, 0});
    wagon->set_position({0, 0});
    steps(1);
    EXPECT_EQ(count("area:enter:crate"), 1);
    EXPECT_EQ(count("area:enter:rider"), 1);
}

// A pair standing still is not tested again, yet its stays go on and what changes without moving
// anything still reaches it: a shrunk trigger lets go, a grown one takes hold again, and a layer
// the scene keeps apart parts the pair.
TEST_F(PhysicsTest, StillPairFollowsChangesThatMoveNothing) {
    Object* area = object("area", {0, 0});
    auto* zone = add<CircleCollider>(area);
    zone->set_trigger(true);
    zone->set_radius(1);
    Object* crate = game->create_object("crate");  // no listener of its own
    crate->set_position({0.8f, 0});
    box(crate, {0.5f, 0.5f});
    body(crate);
    steps(40);
    ASSERT_TRUE(physics().sleeping(*crate->get<RigidBody>()));
    EXPECT_EQ(count("area:enter:crate"), 1);
    EXPECT_EQ(count("area:stay:crate"), 39);

    zone->set_radius(0.2f);
    steps(1);
    EXPECT_EQ(count("area:exit:crate"), 1);
    zone->set_radius(1);
    steps(1);
    EXPECT_EQ(count("area:enter:crate"), 2);

    int apart = game->layer("Apart");
    game->set_ignored_collisions({{0, apart}});
    steps(1);
    EXPECT_EQ(count("area:exit:crate"), 1);  // both still on the default layer
    EXPECT_EQ(count("area:stay:crate"), 40);
    crate->set_layer(apart);
    steps(1);
    EXPECT_EQ(count("area:exit:crate"), 2);
    EXPECT_TRUE(physics().sleeping(*crate->get<RigidBody>()));
}

TEST_F(PhysicsTest, StaticColliderPutUnderATriggersObjectLeavesIt) {
    Object* area = object("area", {0, 0});
    box(area, {2, 2}, true);
    Object* rock = object("rock", {0.5f, 0});
    box(rock, {0.5f, 0.5f});
    steps(3);
    EXPECT_EQ(count("area:enter:rock"), 1);
    rock->set_parent(area);
    steps(3);
    EXPECT_EQ(count("area:exit:rock"), 1);
    EXPECT_EQ(count("area:enter:rock"), 1);
}

TEST_F(PhysicsTest, DestroyedObjectInsideATriggerExitsOnceWhileItStillExists) {
    Object* area = object("area", {0, 0});
    box(area, {2, 2}, true);
    Object* coin = object("coin", {0, 0});
    box(coin, {0.5f, 0.5f});
    body(coin);
    Object* shine = object("shine", {0, 0}, coin);  // a child goes with it
    add<CircleCollider>(shine)->set_trigger(true);
    steps(2);
    ASSERT_EQ(count("area:enter:coin"), 1);
    ASSERT_EQ(count("area:enter:shine"), 1);

    game->destroy(coin);
    steps(1);  // destroyed at the end of this frame
    EXPECT_EQ(count("area:exit:coin"), 1);
    EXPECT_EQ(count("coin:exit:area"), 1);  // its own behaviours hear it too, before it goes
    EXPECT_EQ(count("area:exit:shine"), 1);
    EXPECT_EQ(game->find_path("coin"), nullptr);
    steps(3);
    EXPECT_EQ(count("area:exit:coin"), 1);
    EXPECT_EQ(count("area:exit:shine"), 1);
    EXPECT_EQ(count("area:stay:coin"), 2);  // up to the step of the frame it was destroyed in
    EXPECT_EQ(physics().trigger_pair_count(), 0);
    EXPECT_EQ(physics().body_count(), 0);
}

TEST_F(PhysicsTest, DeactivationEndsTheOverlapAndReactivationBeginsIt) {
    Object* area = object("area", {0, 0});
    box(area, {2, 2}, true);
    Object* floor = object("floor", {0, -3});
    box(floor, {10, 1});
    Object* hero = object("hero", {0, 0});
    box(hero, {0.5f, 0.5f});
    body(hero, BodyType::Dynamic, 1);
    steps(80);  // falls onto the floor
    ASSERT_EQ(count("hero:hit:floor"), 1);
    ASSERT_EQ(count("hero:exit:area"), 1);
    hero->set_position({0, 0});
    steps(1);
    ASSERT_EQ(count("area:enter:hero"), 2);
    EXPECT_EQ(count("hero:part:floor"), 1);

    hero->set_active(false);
    Vec3 at = hero->position();
    steps(1);
    EXPECT_EQ(count("area:exit:hero"), 2);
    steps(5);
    EXPECT_EQ(count("area:exit:hero"), 2);
    EXPECT_EQ(hero->position().y, at.y);  // a disabled body stays where it is
    hero->set_active(true);
    steps(1);
    EXPECT_EQ(count("area:enter:hero"), 3);
}

TEST_F(PhysicsTest, SleepingBodyMovedByItsPositionGetsItsContact) {
    Object* wall = object("wall", {0, 0});
    box(wall, {1, 4});
    Object* rock = object("rock", {5, 0});
    box(rock, {1, 1});
    RigidBody* rb = body(rock);
    Object* gate = object("gate", {-5, 0});  // static, moved onto a sleeping body
    box(gate, {1, 1});
    Object* stone = object("stone", {-5, 5});
    box(stone, {1, 1});
    RigidBody* stone_rb = body(stone);
    steps(50);  // one second at rest: Box2D puts both to sleep
    ASSERT_TRUE(physics().sleeping(*rb));
    ASSERT_TRUE(physics().sleeping(*stone_rb));

    rock->set_position({0.9f, 0});
    gate->set_position({-5, 4.5f});
    steps(1);
    EXPECT_EQ(count("rock:hit:wall"), 1);
    EXPECT_EQ(count("wall:hit:rock"), 1);
    EXPECT_EQ(count("stone:hit:gate"), 1);
    EXPECT_FALSE(physics().sleeping(*rb));
}

TEST_F(PhysicsTest, OverlapQueriesFilterByLayerAndSkipInactiveAndDyingObjects) {
    int enemies = game->layer("Enemies");
    int ground = game->layer("Ground");
    LayerMask enemy_mask{1u << enemies};
    auto make = [&](const char* name, Vec2 at, int layer, bool trigger) {
        Object* o = object(name, at);
        o->set_layer(layer);
        box(o, {1, 1}, trigger);
        return o;
    };
    Object* a = make("a", {0, 0}, enemies, false);
    make("b", {1.5f, 0}, enemies, true);
    make("floor", {0, 0}, ground, false);
    make("far", {6, 0}, enemies, false);
    Object* hidden = make("hidden", {0.5f, 0}, enemies, false);
    Object* doomed = make("doomed", {0.5f, -0.3f}, enemies, false);
    Object* later = make("later", {0.6f, 0.7f}, enemies, false);  // destroyed after a delay
    steps(1);
    hidden->set_active(false);
    game->destroy(doomed);
    game->destroy(later, 5);

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->object().name);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(physics().overlap_circle_all({0.9f, 0}, 0.5f, enemy_mask)), (V{"a", "b", "later"}));
    EXPECT_EQ(names(physics().overlap_circle_all({0, 0}, 0.1f, LayerMask{1u << ground})), (V{"floor"}));
    EXPECT_EQ(names(physics().overlap_circle_all({0, 0}, 0.1f, LayerMask{(1u << ground) | (1u << enemies)})),
              (V{"a", "floor"}));
    EXPECT_EQ(physics().overlap_circle({0, 0}, 10, enemy_mask), a->get<Collider>());  // the first made
    EXPECT_EQ(physics().overlap_circle({0, -5}, 1, enemy_mask), nullptr);
    EXPECT_TRUE(physics().overlap_circle_all({0, 0}, 1, LayerMask{}).empty());
    // A bar 4 long turned upright at x 6 reaches only "far".
    EXPECT_EQ(names(physics().overlap_box_all({6, 0}, {4, 0.2f}, 90, enemy_mask)), (V{"far"}));
    EXPECT_EQ(names(physics().overlap_box_all({3, 0}, {6, 0.2f}, 0, enemy_mask)), (V{"a", "b", "far"}));
    // A collider added since the last step is found at once.
    Object* fresh = make("fresh", {0, -5}, enemies, false);
    EXPECT_EQ(physics().overlap_circle({0, -5}, 0.1f, enemy_mask), fresh->get<Collider>());
}

// A write to a transform between steps (a teleport, a glide in a frame routine) is seen by the
// queries at once, whatever holds the collider; so is an object shown or moved to another layer.
TEST_F(PhysicsTest, OverlapQueriesSeeAColliderWhereAWriteBetweenStepsPutIt) {
    struct Case {
        const char* what;
        std::function<Object*(PhysicsTest&)> make;  // a collider at (0, 0); returns what is moved
    };
    const Case cases[] = {
        {"a static solid", [](PhysicsTest& t) { Object* o = t.object("it", {0, 0}); t.box(o, {1, 1}); return o; }},
        {"a static trigger", [](PhysicsTest& t) { Object* o = t.object("it", {0, 0}); t.box(o, {1, 1}, true); return o; }},
        {"a dynamic body",
         [](PhysicsTest& t) {
             Object* o = t.object("it", {0, 0});
             t.box(o, {1, 1});
             t.body(o);
             return o;
         }},
        {"a kinematic body",
         [](PhysicsTest& t) {
             Object* o = t.object("it", {0, 0});
             t.box(o, {1, 1}, true);
             t.body(o, BodyType::Kinematic);
             return o;
         }},
        {"a child of the object moved",
         [](PhysicsTest& t) {
             Object* parent = t.object("parent", {0, 0});
             t.body(parent, BodyType::Kinematic);
             t.box(t.object("it", {0, 0}, parent), {1, 1});
             return parent;
         }},
    };
    LayerMask all{~0u};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->reset();
        Object* moved = c.make(*this);
        steps(2);
        ASSERT_EQ(physics().overlap_circle_all({0, 0}, 0.2f, all).size(), 1u);
        moved->set_position({30, 5});
        EXPECT_TRUE(physics().overlap_circle_all({0, 0}, 0.2f, all).empty());
        EXPECT_EQ(physics().overlap_box_all({30, 5}, {0.4f, 0.4f}, 0, all).size(), 1u);
        moved->set_position({-30, 5});  // written again before any step
        EXPECT_EQ(physics().overlap_circle({30, 5}, 0.2f, all), nullptr);
        EXPECT_NE(physics().overlap_circle({-30, 5}, 0.2f, all), nullptr);
        steps(1);
        EXPECT_NE(physics().overlap_circle({-30, 5}, 0.2f, all), nullptr);
        EXPECT_EQ(physics().overlap_circle({0, 0}, 0.2f, all), nullptr);
    }

    game->reset();
    int enemies = game->layer("Enemies");
    Object* shown = object("shown", {0, 0});
    box(shown, {1, 1});
    shown->set_active(false);
    Object* other = object("other", {3, 0});
    box(other, {1, 1});
    steps(1);
    shown->set_active(true);
    other->set_layer(enemies);
    EXPECT_NE(physics().overlap_circle({0, 0}, 0.2f, all), nullptr);
    EXPECT_EQ(physics().overlap_circle({3, 0}, 0.2f, LayerMask{~(1u << enemies)}), nullptr);
}

TEST_F(PhysicsTest, ContinuousForceActsForOneStepAndImpulseAtOnce) {
    Object* o = object("puck", {0, 0});
    add<CircleCollider>(o);
    RigidBody* rb = body(o);
    rb->set_mass(2);
    steps(1);
    rb->add_force({10, 0});
    steps(1);
    EXPECT_NEAR(rb->velocity().x, 10 / 2.0f * Game::physics_step, 1e-5);
    steps(3);
    EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5);
    rb->add_impulse({2, 0});
    EXPECT_NEAR(rb->velocity().x, 1.1f, 1e-5);
    float x = o->position().x;
    steps(1);
    EXPECT_NEAR(o->position().x - x, 1.1f * Game::physics_step, 1e-5);
}

TEST_F(PhysicsTest, ImpulseUsesTheMassSetInTheSameFrame) {
    Object* o = object("puck", {0, 0});
    add<CircleCollider>(o);
    RigidBody* rb = body(o);
    steps(1);
    rb->set_mass(4);
    rb->add_impulse({2, 0});
    EXPECT_NEAR(rb->velocity().x, 0.5f, 1e-5);
}

// The world leaves a sleeping body alone until it hears of a change: each way a change can come
// reaches it.
TEST_F(PhysicsTest, SleepingPairHearsOfFieldsWrittenAsAScene) {
    Object* area = object("area", {0, 0});
    auto* zone = add<CircleCollider>(area);
    zone->set_trigger(true);
    zone->set_radius(1);
    Object* crate = object("crate", {0.8f, 0});
    box(crate, {0.5f, 0.5f});
    body(crate);
    steps(40);
    ASSERT_TRUE(physics().sleeping(*crate->get<RigidBody>()));
    ASSERT_EQ(count("area:enter:crate"), 1);

    // As an animation's field event or a copy writes it: through the class's description.
    const FieldInfo* radius = zone->class_info()->field("radius");
    ASSERT_NE(radius, nullptr);
    EXPECT_FALSE(write_field(*radius, *zone, 0.2, *game).has_value());
    steps(1);
    EXPECT_EQ(count("area:exit:crate"), 1);
}

TEST_F(PhysicsTest, WhatHangsUnderAMovedObjectFollowsIt) {
    Object* floor = object("floor", {0, -1});
    box(floor, {40, 1});
    Object* area = object("area", {3, 1.5f});
    box(area, {1, 1}, true);
    // A trigger under an object with no physics of its own.
    Object* banner = object("banner", {-10, 5});
    Object* flag = object("flag", {-10, 5}, banner);
    box(flag, {0.5f, 0.5f}, true);
    // A kinematic body carried by a dynamic one, both asleep.
    Object* crate = object("crate", {0, 0});
    box(crate, {1, 1});
    RigidBody* crate_rb = body(crate, BodyType::Dynamic, 1);
    Object* lantern = object("lantern", {0, 1.5f}, crate);
    box(lantern, {0.25f, 0.25f}, true);
    RigidBody* lantern_rb = body(lantern, BodyType::Kinematic);
    steps(60);
    ASSERT_TRUE(physics().sleeping(*crate_rb));
    ASSERT_TRUE(physics().sleeping(*lantern_rb));

    banner->set_position({3, 1.5f});
    steps(1);
    EXPECT_EQ(count("area:enter:flag"), 1);

    crate_rb->set_velocity({6, 0});  // slides under the area, the lantern through it
    steps(40);
    EXPECT_EQ(count("area:enter:lantern"), 1);
    EXPECT_GT(lantern->position().x, 3.5f);
}

TEST_F(PhysicsTest, SleepingBodyStruckByAMovingOneIsWrittenBack) {
    Object* floor = object("floor", {0, -1});
    box(floor, {40, 1});
    Object* crate = object("crate", {0, 0});
    box(crate, {1, 1});
    RigidBody* crate_rb = body(crate, BodyType::Dynamic, 1);
    steps(60);
    ASSERT_TRUE(physics().sleeping(*crate_rb));
    float rest = crate->position().x;

    Object* ball = object("ball", {-5, 0});
    add<CircleCollider>(ball)->set_radius(0.4f);
    RigidBody* rb = body(ball, BodyType::Dynamic, 1);
    rb->set_mass(10);
    rb->set_velocity({8, 0});
    for (int i = 0; i < 60 && count("ball:hit:crate") == 0; ++i) steps(1);
    ASSERT_EQ(count("ball:hit:crate"), 1);
    EXPECT_GT(crate_rb->velocity().x, 1);  // read right after the step that struck it
    steps(60);
    EXPECT_GT(crate->position().x, rest + 0.5f);
    // Once friction has stopped it and it sleeps again, it reads as still.
    for (int i = 0; i < 600 && !physics().sleeping(*crate_rb); ++i) steps(1);
    ASSERT_TRUE(physics().sleeping(*crate_rb));
    EXPECT_EQ(crate_rb->velocity().x, 0);
}

TEST_F(PhysicsTest, ChildCollidersRideTheirParentsBody) {
    Object* floor = object("floor", {0, -5});
    box(floor, {20, 1});
    Object* cart = object("cart", {0, 0});
    body(cart, BodyType::Dynamic, 1);
    Object* wheel = object("wheel", {0, -1}, cart);
    add<CircleCollider>(wheel)->set_radius(0.5f);
    wheel->set_local_scale({2, 2, 1});  // radius 1
    steps(100);
    EXPECT_EQ(count("wheel:hit:floor"), 1);
    EXPECT_EQ(physics().body_count(), 2);
    // The floor's top is at -4.5; the wheel (radius 1) rests on it, the cart 1 unit above it.
    EXPECT_NEAR(wheel->position().y, -3.5f, 0.05f);
    EXPECT_NEAR(cart->position().y, -2.5f, 0.05f);
}

// Box2D asserts on a shape whose mass or bounds are not finite; the world clamps the shape.
TEST_F(PhysicsTest, BodiesWithShapesPastThePhysicsRangeStepAsClampedShapes) {
    Object* big = object("Big", {0, 0, 0});
    big->set_local_scale({1e20f, 1e20f, 1});
    box(big, {1e20f, 1e20f});
    body(big, BodyType::Dynamic, 1);
    Object* parent = object("Parent", {3e38f, 0, 0});
    Object* child = object("Child", {0, 0, 0}, parent);
    child->set_local_position({3e38f, 0, 0});
    add<CircleCollider>(child);
    body(child);
    Object* ground = object("Ground", {0, -100, 0});
    box(ground, {10, 1});
    EXPECT_TRUE(big->get<BoxCollider>()->out_of_range());
    EXPECT_TRUE(child->get<CircleCollider>()->out_of_range());
    EXPECT_FALSE(ground->get<BoxCollider>()->out_of_range());
    for (int i = 0; i < 10; ++i) game->frame(Game::physics_step);
    EXPECT_TRUE(std::isfinite(big->position().x) && std::isfinite(big->position().y));
}

TEST_F(PhysicsTest, FastBodyIsHeldToTwoUnitsAStepWithOneLogLine) {
    Object* bolt = object("bolt", {0, 0});
    add<CircleCollider>(bolt)->set_radius(0.1f);
    body(bolt)->set_velocity({200, 0});
    Object* arrow = object("arrow", {0, 5});
    add<CircleCollider>(arrow)->set_radius(0.1f);
    body(arrow)->set_velocity({0, -300});
    steps(1);
    EXPECT_NEAR(bolt->position().x, 2, 1e-4);
    EXPECT_NEAR(arrow->position().y, 3, 1e-4);
    steps(3);
    int warnings = 0;
    for (auto& line : log.lines())
        if (line.find("faster than") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(PhysicsTest, LayersTheSceneKeepsApartNeitherHitNorTriggerWhileOthersStillDo) {
    int shots = game->layer("Projectiles"), loot = game->layer("Loot");
    game->set_ignored_collisions({{shots, loot}});
    // A falling shot over a solid loot box, another over a loot trigger, and a third over a
    // default-layer trigger that it still enters.
    struct Setup {
        const char* shot;
        const char* target;
        float x;
        bool trigger;
        int layer;
    };
    const Setup setups[] = {{"shot1", "crate", 0, false, loot}, {"shot2", "coin", 10, true, loot},
                            {"shot3", "gate", 20, true, 0}};
    for (const Setup& s : setups) {
        Object* target = object(s.target, {s.x, 0});
        target->set_layer(s.layer);
        box(target, {2, 1}, s.trigger);
        Object* shot = object(s.shot, {s.x, 2});
        shot->set_layer(shots);
        box(shot, {0.5f, 0.5f});
        body(shot)->set_velocity({0, -5});
    }
    steps(40);

    EXPECT_EQ(count("shot1:hit:crate"), 0);
    EXPECT_LT(game->find_path("shot1")->position().y, -1.0f);  // fell through the crate
    EXPECT_EQ(count("coin:enter:shot2"), 0);
    EXPECT_EQ(count("gate:enter:shot3"), 1);

    // The matrix is per scene: cleared, the same layers touch again.
    game->set_ignored_collisions({});
    EXPECT_TRUE(game->layers_collide(shots, loot));
    Object* late = object("shot4", {10, 2});
    late->set_layer(shots);
    box(late, {0.5f, 0.5f});
    body(late)->set_velocity({0, -5});
    steps(40);
    EXPECT_EQ(count("coin:enter:shot4"), 1);
}

}  // namespace
}  // namespace saga
