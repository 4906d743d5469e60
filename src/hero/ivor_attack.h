#pragma once

#include "platform/animator.h"
#include "platform/game.h"

namespace saga {

// The swing animations "Attack1" and "Attack2", one of them at random, when `gate` allows.
void random_swing(Game& game, Animator& anim, bool gate);

// The hero's strike against the enemies that walk on and are dazed: the attack key is looked at
// once per countdown, and a strike hurts each of them inside a circle.
class ivorAttack : public Behaviour {
    SAGA_CLASS(ivorAttack, Behaviour)
public:
    static void bind(ClassBuilder<ivorAttack>& c);
    Ref<Animator> Anim;
    float timeBetweenAttack = 0;
    float startTimeBetweenAttack = 0;
    LayerMask whatIsEnemies;
    ObjectRef attackPos;
    float attackRange = 0;
    int damage = 0;
    bool ivorattack = true;

    void start() override { Anim = object().get<Animator>(); }
    void update() override;
    void attackForIvor() { random_swing(game(), *Anim, ivorattack); }
};

}  // namespace saga
