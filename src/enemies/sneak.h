#pragma once

#include "enemies/enemy_base.h"
#include "platform/animator.h"
#include "platform/slider.h"

namespace saga {

// A monster that stands where it is and attacks whenever the hero is within 30 units.
class Sneak : public EnemyBase {
    SAGA_CLASS(Sneak, EnemyBase)
public:
    static void bind(ClassBuilder<Sneak>& c);
    static constexpr float reach = 30;        // world units
    static constexpr float sword_blow = 10;   // health a sword contact takes
    static constexpr float corpse_seconds = 5;

    float health = 0;
    Ref<Slider> healthBar;
    Ref<Animator> anim;
    ObjectRef target;  // the hero
    float Distance = 0;
    ObjectRef thisObject;  // its body

    void fixed_update() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
