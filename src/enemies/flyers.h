#pragma once

#include "enemies/enemy_base.h"
#include "hero/ivor.h"
#include "platform/animation.h"
#include "platform/ui.h"

namespace saga {

// What the ghost and the small dragon share: they hover toward a point once the hero comes near
// and shoot at intervals while the hero is close. It has no fields; each flyer keeps its own, in
// its own order.
class Flyer : public EnemyBase {
    SAGA_CLASS(Flyer, EnemyBase)
public:
    static constexpr float shot_range = 8;  // world units, the same for every flyer

protected:
    Flyer() = default;

    // Health gone: the death effect, and the flyer removed at the end of the frame.
    void vanish(const TemplateRef& effect);
    // Within `attackDistance` it closes in on `point` by `speed` units a step.
    void close_in(float distance, float attackDistance, const ObjectRef& point, float speed);
    // A shot is due once `interval` has passed, while the hero is within `shot_range`.
    static bool shot_due(float timer, float interval, float distance) {
        return timer >= interval && distance <= shot_range;
    }
    // A sword blow: 20 health, the hurt pose and sound, and the next shot a full interval away.
    void struck(float& timer, float& health, const Ref<Animator>& anim, const Ref<SoundSource>& sound);
};

// A ghost that drifts toward `targetPoint`, shoots from `bulletPoint` and leaves loot.
class GhostController : public Flyer {
    SAGA_CLASS(GhostController, Flyer)
public:
    static void bind(ClassBuilder<GhostController>& c);
    bool withLoot = false;
    TemplateRef loot;
    Ref<ivor> Ivor;
    ObjectRef target;
    float Distance = 0;
    float attackDistance = 0;
    float speed = 0;  // world units per physics step
    float health = 0;
    ObjectRef targetPoint;
    bool isFacedRight = false;
    TemplateRef bullet;
    ObjectRef bulletPoint;
    float Timer = 0;  // seconds since the last shot or hit
    float TimeA = 0;  // seconds between shots
    TemplateRef deathEffect;
    Ref<Slider> healthBar;
    Ref<Animator> anim;
    Ref<SoundSource> damagedSound;

    void start() override;
    void update() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

    void shoot();
    void DropLoot() { drop_loot(withLoot, loot, bulletPoint); }
    void StopMonster() { speed = 0; }
    // The ghost's art faces its local right: it turns when the hero is on its local left.
    void Fliping();
};

// A small dragon that hovers toward `targetPoint` and breathes fire the way it faces.
class SmallDragon : public Flyer {
    SAGA_CLASS(SmallDragon, Flyer)
public:
    static void bind(ClassBuilder<SmallDragon>& c);
    Ref<ivor> Ivor;
    ObjectRef target;
    float Distance = 0;
    float attackDistance = 0;
    float speed = 0;  // world units per physics step
    float health = 0;
    ObjectRef targetPoint;
    bool isFacedRight = false;
    TemplateRef bullet;      // flies right
    TemplateRef bulletLeft;  // flies left
    ObjectRef bulletPoint;
    float Timer = 0;
    float TimeA = 0;
    TemplateRef deathEffect;
    Ref<Slider> healthBar;
    Ref<Animator> anim;
    Ref<SoundSource> damagedSound;

    void start() override;
    void update() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

    void shoot();
    void StopMonster() { speed = 0; }
    void Fliping();
    // Its own turns keep `isFacedRight` in step with the orientation.
    void FlipRight();
};

}  // namespace saga
