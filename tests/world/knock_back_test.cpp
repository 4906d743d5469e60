/*
 * Checks how the hammer and the push trap throw the hero. The tests call a trap's trigger handler
 * themselves or let physics find the contact, then read hits, sounds, animator triggers and the
 * body's velocity. The throw takes effect in a physics step after the hit, so it shows only once
 * further frames have run.
 */
#include "world/hurting_traps.h"
#include "world_fixture.h"

namespace saga {
namespace {

// A power of two, so adding it up in floats brings no rounding error and the cooldown ends on an
// exact frame.
constexpr float frame_time = 1 / 64.f;  // 64 frames make a second exactly

struct KnockBack : WorldFixture {
    KnockBack() {
        hammer = add<HammerLeft>(object("Hammer"));
        hammer->rb = hero->rb;
        hammer->IvorAnim = hero->Anim;
        hammer->damageSound = sound("Clang");
        hammer->HitForce = 2;
        hammer->JumpForce = 1;
        hammer->time = 1;
        game->frame(frame_time);
        hero_box = &hero_collider();
        hero->rb->set_body_type(BodyType::Kinematic);  // the impulses show on a body that stays put
    }
    void strike() {
        // Clears the last strike's trigger, so Falling found set afterwards comes from this
        // strike.
        hero->Anim->reset_trigger("Falling");
        hammer->on_trigger_enter(*hero_box);
    }
    HammerLeft* hammer = nullptr;
    Collider* hero_box = nullptr;
};

TEST_F(KnockBack, HammerStrikesAtMostOnceInItsCooldownNotEvenSounding) {
    strike();
    EXPECT_EQ(hero->hits, 1);
    // 63/64 s is just short of the cooldown of 1; the single frame further down completes it.
    frames(63, frame_time);
    strike();  // a frame before the cooldown is over
    EXPECT_EQ(hero->hits, 1);
    EXPECT_EQ(hammer->damageSound->plays(), 1);
    EXPECT_FALSE(hero->Anim->get_trigger("Falling"));
    frames(1, frame_time);
    strike();
    EXPECT_EQ(hero->hits, 2);
    EXPECT_EQ(hammer->damageSound->plays(), 2);
    EXPECT_TRUE(hero->Anim->get_trigger("Falling"));
}

TEST_F(KnockBack, HammerThrowsTheHeroOnceInTheNextPhysicsStepWhateverItsCooldown) {
    hero->rb->set_body_type(BodyType::Dynamic);
    hero->rb->set_gravity_scale(0);
    for (float cooldown : {1.0f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "cooldown " << cooldown);
        frames(70, frame_time);  // ready again
        hammer->time = cooldown;
        hero->rb->set_velocity({0, 0});
        strike();
        // A throw repeated in the second step would give (4, 2) instead of (2, 1).
        game->frame(2 * Game::physics_step);  // two steps in one frame
        Vec2 thrown = hero->rb->velocity();
        EXPECT_NEAR(thrown.x, 2, 1e-3);
        EXPECT_NEAR(thrown.y, 1, 1e-3);
        frames(10, Game::physics_step);
        EXPECT_NEAR(hero->rb->velocity().x, thrown.x, 1e-3);
        EXPECT_NEAR(hero->rb->velocity().y, thrown.y, 1e-3);
    }
}

TEST_F(KnockBack, HammerThrowsTheHeroItMeetsAtSixtyFramesASecond) {
    hero->rb->set_body_type(BodyType::Dynamic);
    hero->rb->set_gravity_scale(0);
    // Keeps the hero clear of the hammer while it gets its collider, so contact begins only when
    // he is moved back.
    hero->object().set_position({-5, 0, 0});
    add<BoxCollider>(&hammer->object())->set_trigger(true);
    frames(2);
    hero->object().set_position({0, 0, 0});
    frames(6);  // each frame runs at most one physics step
    EXPECT_EQ(hero->hits, 1);
    EXPECT_NEAR(hero->rb->velocity().x, 2, 1e-3);
    EXPECT_NEAR(hero->rb->velocity().y, 1, 1e-3);
}

TEST_F(KnockBack, PushTrapPushesWithAForceForOneStepNotAnImpulse) {
    hero->rb->set_body_type(BodyType::Dynamic);
    hero->rb->set_gravity_scale(0);
    auto* push = add<TrapPush>(object("Push"));
    push->Ivor = hero;
    push->rb = hero->rb;
    push->PushPower = 50;
    push->on_trigger_enter(*hero_box);
    EXPECT_FLOAT_EQ(hero->rb->velocity().x, 0);
    frames(3, Game::physics_step);
    // One step of force 50 adds 50 times the step length; an impulse would give 50, and a force
    // kept on would give three times as much after three steps.
    EXPECT_NEAR(hero->rb->velocity().x, 50 * Game::physics_step, 1e-3);
}

}  // namespace
}  // namespace saga
