#pragma once

#include "enemies/enemy_base.h"
#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/slider.h"
#include "platform/sound_source.h"

namespace saga {

// What the ghost and the small dragon share: they hover toward a point once the hero comes near
// and shoot at intervals while the hero is close. Their common fields live here; each flyer adds
// its own and keeps the order its scenes know. No scene can add it.
class Flyer : public EnemyBase {
    SAGA_CLASS(Flyer, EnemyBase)
public:
    static void bind(ClassBuilder<Flyer>& c);
    static constexpr float shot_range = 8;  // world units, the same for every flyer

    Ref<ivor> Ivor;
    ObjectRef target;
    float Distance = 0;
    float attackDistance = 0;
    float speed = 0;
    float health = 0;
    ObjectRef targetPoint;
    bool isFacedRight = false;
    TemplateRef bullet;
    ObjectRef bulletPoint;
    float Timer = 0;
    float TimeA = 0;
    TemplateRef deathEffect;
    Ref<Slider> healthBar;
    Ref<Animator> anim;
    Ref<SoundSource> damagedSound;

    void start() override;
    void StopMonster() { speed = 0; }

protected:
    Flyer() = default;

    // Health gone: the death effect, and the flyer removed at the end of the frame.
    void vanish();
    // The physics step: the health bar, the closing in within `attackDistance`, and a shot once
    // `TimeA` has passed while the hero is within `shot_range` and has not fallen (true then).
    bool hover_and_aim();
    // A sword blow: 20 health, the hurt pose and sound, and the next shot a full interval away.
    void struck(const Collider& other);
};

// A ghost that drifts toward `targetPoint`, shoots from `bulletPoint` and leaves loot.
class GhostController : public Flyer {
    SAGA_CLASS(GhostController, Flyer)
public:
    static void bind(ClassBuilder<GhostController>& c);
    bool withLoot = false;
    TemplateRef loot;

    void update() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

    void shoot();
    void DropLoot() { drop_loot(withLoot, loot, bulletPoint); }
    // The ghost's art faces its local right: it turns when the hero is on its local left.
    void Fliping();
};

// A small dragon that hovers toward `targetPoint` and breathes fire the way it faces: `bullet`
// flies right, `bulletLeft` left.
class SmallDragon : public Flyer {
    SAGA_CLASS(SmallDragon, Flyer)
public:
    static void bind(ClassBuilder<SmallDragon>& c);
    TemplateRef bulletLeft;

    void update() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

    void shoot();
    void Fliping();
    // Its own turns keep `isFacedRight` in step with the orientation.
    void FlipRight();
};

}  // namespace saga
