#pragma once

#include "enemies/enemy_base.h"
#include "platform/animator.h"
#include "platform/slider.h"
#include "platform/sound_source.h"

namespace saga {

// The guardian: it stands in place, strikes at every physics step while the hero is within
// `attackDistance`, loses 20 health per sword blow and is gone with its death effect when its
// health runs out or a trap touches it.
class Guardian : public EnemyBase {
    SAGA_CLASS(Guardian, EnemyBase)
public:
    static void bind(ClassBuilder<Guardian>& c);
    ObjectRef target;
    float Distance = 0;
    float attackDistance = 0;
    float speed = 0;
    float health = 0;
    ObjectRef targetPoint;
    bool isFacedRight = false;
    TemplateRef deathEffect;
    Ref<Slider> healthBar;
    Ref<Animator> anim;
    Ref<SoundSource> Hit;

    void start() override;
    void update() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

    void Fliping();
    void StopMonster() { speed = 0; }

private:
    void measure();
};

}  // namespace saga
