#pragma once

#include "common/tags.h"
#include "enemies/enemy_base.h"
#include "platform/animator.h"
#include "enemy_fixture.h"

namespace saga {

// The smallest walker the shared rules make: it shows its health, dies by the dying rule, sees
// and reaches the hero, walks toward it by step moves and reacts to the shared contact tags.
class ProbeWalker : public EnemyBase {
    SAGA_CLASS(ProbeWalker, EnemyBase)
public:
    float health = 100;
    Ref<Slider> healthBar;
    float timeToDestroy = 1;
    float speed = 0.1f;
    Ref<Animator> anim;
    ObjectRef target;
    float Distance = 0;
    float visibleZone = 10;
    float attackDistance = 2;
    bool playerDetected = false;
    bool readyToAttack = false;
    bool withLoot = true;
    TemplateRef loot;
    ObjectRef bloodPoint;
    TemplateRef BlackExplore;
    TemplateRef stonedDwarf;
    int steps = 0;  // main-routine steps run

    void fixed_update() override {
        ++steps;
        show_health(healthBar, health);
        Distance = distance_2d(object().position(), target->position());
        if (dying_step(health <= 0, timeToDestroy)) {
            drop_loot(withLoot, loot, bloodPoint);
            anim->set_trigger("Dead");
            announce_death();
        }
        update_sight(Distance, visibleZone, playerDetected);
        if (update_reach(Distance, attackDistance, readyToAttack)) say(enemy_texts::ReadyToAttack);
        if (playerDetected && !readyToAttack) step(speed, target->position().x > object().position().x);
    }

    void on_trigger_enter(Collider& other) override {
        if (has_tag(other, tags::Sword)) sword_hit(health, 20.f);
        if (has_tag(other, tags::Trap)) {
            drop_loot(withLoot, loot, bloodPoint);
            anim->set_trigger("Dead");
            trap_death(BlackExplore, 0.5f);
        }
        if (has_tag(other, tags::Sun)) turn_to_stone(stonedDwarf, bloodPoint);
    }
};

// A game where probe walkers can be made.
struct WalkerFixture : EnemyFixture {
    WalkerFixture() { registry.add<ProbeWalker>(); }

    // A walker at the origin after `hero`, with its loot, effects and health slider.
    ProbeWalker* walker_after(Object* hero) {
        Object* body = at("Walker", {0, 0, 0});
        auto* w = add<ProbeWalker>(body);
        w->anim = animated(body);
        w->target = hero;
        w->bloodPoint = body;
        w->loot = templ("Coin");
        w->BlackExplore = templ("BlackExplore");
        w->stonedDwarf = templ("Stone");
        w->healthBar = add<Slider>(object("HealthBar"));
        return w;
    }
};

}  // namespace saga
