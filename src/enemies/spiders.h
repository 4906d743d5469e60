#pragma once

#include <string>

#include "enemies/enemy_base.h"
#include "enemies/shootable_monster.h"
#include "platform/animation.h"

namespace saga {

// A spider that patrols between two turn markers and dies at any blow; touching the hero or a
// monster target removes it a little later, with no effect.
class Spider : public EnemyBase {
    SAGA_CLASS(Spider, EnemyBase)
public:
    static void bind(ClassBuilder<Spider>& c);
    Ref<ShootableMonster> SM;
    Ref<Animator> anim;
    std::string AnimTriggerName;
    float defaultSpeed = 0;  // patrol speed, world units per second
    float Speed = 0;
    bool IsGhostMovable = false;
    TemplateRef effect;
    bool Rotated = false;  // mirrored by the first marker: patrols right
    float ScaleX = 1;
    float ScaleY = 1;
    float ScaleZ = 1;
    TemplateRef DeathSound;
    float timeToDestroy = 0;

    void update() override;
    void on_trigger_enter(Collider& other) override;
    void MoveGhostLeft();
    void MoveGhostRight();
};

// A spider that patrols like `Spider` but stands and attacks while the hero is inside its stop
// zone (`SpiderStop`); a sword leaves its body lying still for its death animation.
class BlackSpider : public EnemyBase {
    SAGA_CLASS(BlackSpider, EnemyBase)
public:
    static void bind(ClassBuilder<BlackSpider>& c);
    static constexpr float corpse_seconds = 20;

    Ref<Animator> anim;
    std::string AnimTriggerName;
    float defaultSpeed = 0;  // current patrol speed, world units per second, set by its stop zone
    float Speed = 0;         // patrol speed
    bool IsGhostMovable = false;
    TemplateRef effect;
    bool Rotated = false;
    float ScaleX = 1;
    float ScaleY = 1;
    float ScaleZ = 1;
    TemplateRef DeathSound;
    float timeToDestroy = 0;

    void update() override;
    void on_trigger_enter(Collider& other) override;
    void MoveGhostLeft();
    void MoveGhostRight();

private:
    // The effect and the death sound, at every blow that lands before the body is gone.
    void leave_remains();
};

// The trigger zone around a black spider: while the hero is inside, the spider stands and attacks.
class SpiderStop : public Behaviour {
    SAGA_CLASS(SpiderStop, Behaviour)
public:
    static void bind(ClassBuilder<SpiderStop>& c);
    Ref<BlackSpider> ThisSpider;
    bool monsterStands = false;  // the hero is inside the zone
    Ref<Animator> anim;          // the spider's

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

}  // namespace saga
