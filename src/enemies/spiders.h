#pragma once

#include <string>

#include "enemies/enemy_base.h"
#include "enemies/shootable_monster.h"
#include "platform/animator.h"

namespace saga {

// The spiders' shared shape: the patrol between two turn markers at `defaultSpeed`, mirrored by
// the markers, with its death effect and sound. No scene can add it.
class SpiderKind : public EnemyBase {
    SAGA_CLASS(SpiderKind, EnemyBase)
public:
    static void bind(ClassBuilder<SpiderKind>& c);
    Ref<Animator> anim;
    std::string AnimTriggerName;
    float defaultSpeed = 0;
    float Speed = 0;
    bool IsGhostMovable = false;
    TemplateRef effect;
    bool Rotated = false;
    float ScaleX = 1;
    float ScaleY = 1;
    float ScaleZ = 1;
    TemplateRef DeathSound;
    float timeToDestroy = 0;

    // Walks left until the first marker mirrors it, then right until the second.
    void update() override;
    void MoveGhostLeft();
    void MoveGhostRight();

protected:
    SpiderKind() = default;
    void turn_on_marker(const Collider& other) { mirror_on_marker(other, {ScaleX, ScaleY, ScaleZ}, Rotated); }
};

// A spider that patrols between two turn markers and dies at any blow; touching the hero or a
// monster target removes it a little later, with no effect.
class Spider : public SpiderKind {
    SAGA_CLASS(Spider, SpiderKind)
public:
    static void bind(ClassBuilder<Spider>& c);
    Ref<ShootableMonster> SM;

    void on_trigger_enter(Collider& other) override;
};

// A spider that patrols like `Spider` but stands and attacks while the hero is inside its stop
// zone (`SpiderStop`), where `defaultSpeed` is its current speed and `Speed` its patrol speed; a
// sword leaves its body lying still for its death animation.
class BlackSpider : public SpiderKind {
    SAGA_CLASS(BlackSpider, SpiderKind)
public:
    static void bind(ClassBuilder<BlackSpider>& c);
    static constexpr float corpse_seconds = 20;

    void on_trigger_enter(Collider& other) override;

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
    bool monsterStands = false;
    Ref<Animator> anim;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

}  // namespace saga
