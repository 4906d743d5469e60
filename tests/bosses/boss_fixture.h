#pragma once

#include <string>

#include "bosses/guardian.h"
#include "bosses/jotun_beh.h"
#include "bosses/rararosk_beh.h"
#include "enemies/enemy_fixture.h"
#include "platform/animator.h"
#include "platform/codec.h"
#include "platform/collider.h"
#include "platform/rigid_body.h"
#include "platform/slider.h"
#include "platform/sound_source.h"

namespace saga {

// A game for the bosses: named templates to count what is spawned, an animation that holds every
// parameter the bosses set (a single state and no transitions, so a trigger stays set until a
// test resets it), and sword and trap contacts.
struct BossFixture : EnemyFixture {
    Animator* boss_animator(Object* o) {
        auto* a = add<Animator>(o);
        json params = json::array();
        for (const char* b : {"Dead", "Idle", "Run", "Attack", "Attack1", "Attack2", "Attack3", "Shoot", "Phase_2"})
            params.push_back({{"name", b}, {"type", "bool"}});
        for (const char* t : {"Dead", "Damaged", "Attack", "Shake1"}) params.push_back({{"name", t}, {"type", "trigger"}});
        a->controller = animation({{"parameters", params}, {"states", json::array({{{"name", "Idle"}}})}});
        return a;
    }

    Slider* bar() { return add<Slider>(object("HealthBar")); }
    SoundSource* sound(const std::string& name) { return add<SoundSource>(object(name)); }
    ObjectRef hidden(const std::string& name) {
        Object* o = object(name);
        o->set_active(false);
        return o;
    }

    // A contact from an object tagged `tag`.
    Collider& contact(const char* tag) {
        Object* o = object(std::string(tag) + "Box", tag);
        return *add<BoxCollider>(o);
    }
    Collider& sword() { return contact("Sword"); }
    Collider& trap() { return contact("Trap"); }

    // A jotun warrior at the origin, facing left as it is made, with its loot and effects, and the hero.
    JotunBeh* warrior(Object* hero) {
        Object* body = at("Warrior", {0, 0, 0});
        auto* w = add<JotunBeh>(body);
        w->anim = boss_animator(body);
        w->healthBar = bar();
        w->thisObject = body;
        w->target = hero;
        w->bloodPoint = body;
        w->blood = templ("Blood");
        w->loot = templ("Coin");
        w->withLoot = true;
        w->BlackExplore = templ("BlackExplore");
        w->Hit = sound("Hit");
        w->health = 100;
        w->defSpeed = 0.1f;
        w->timeToDestroy = 2;
        return w;
    }

    // Ratatosk at the origin on a body without gravity, so that a jump shows as its velocity.
    RararoskBeh* ratatosk(Object* hero) {
        Object* body = at("Ratatosk", {0, 0, 0});
        add<RigidBody>(body)->set_gravity_scale(0);
        auto* r = add<RararoskBeh>(body);
        r->anim = boss_animator(body);
        r->healthBar = bar();
        r->thisObject = body;
        r->target = hero;
        r->bloodPoint = body;
        r->bulletPoint = body;
        r->blood = templ("Blood");
        r->loot = templ("Coin");
        r->withLoot = true;
        r->BlackExplore = templ("BlackExplore");
        r->bullet = templ("ArrowRight");
        r->bulletLeft = templ("ArrowLeft");
        r->Hit = sound("Hit");
        r->health = 1000;
        r->defSpeed = 0.1f;
        r->timeToDestroy = 2;
        r->attackDistance = 10;
        r->NearAttackDistance = 2;
        r->visibleZone = 20;
        r->JumpForce = 5;
        r->JumpForceRight = 3;
        return r;
    }

    // The guardian at the origin, its hero found by tag when it starts.
    Guardian* guardian() {
        Object* body = at("Guardian", {0, 0, 0});
        boss_animator(body);
        auto* g = add<Guardian>(body);
        g->healthBar = bar();
        g->deathEffect = templ("GuardianDust");
        g->Hit = sound("Hit");
        g->health = 100;
        g->attackDistance = 3;
        return g;
    }

    // A frame after which every physics step due has run: a step of exactly one physics step.
    void step_frame() { game->frame(Game::physics_step); }
};

}  // namespace saga
