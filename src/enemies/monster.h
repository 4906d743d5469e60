#pragma once

#include "hero/unit.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A monster that walks toward the hero while the hero is near, shows what it does through the
// integer animation parameter "State", and dies of a spear.
class Monster : public Unit {
    SAGA_CLASS(Monster, Unit)
public:
    static void bind(ClassBuilder<Monster>& c);
    enum class CharState { Idle = 0, Attack = 1, Run = 2, Jump = 3, HIt = 4 };

    ObjectRef Ivor;
    float MonsterSpeed = 5;  // world units per second
    float distance = 10;     // chase radius
    int MonsterLives = 1;    // read and written through mLives
    Ref<Animator> animator;

    int mLives() const { return MonsterLives; }
    // More than four lives is not a value a monster can have; such a write is ignored.
    void mLives(int lives) {
        if (lives <= 4) MonsterLives = lives;
    }

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;

    // One chase step: toward the hero, turning round while the hero is on its local right.
    void Run();
    static float Distanse(float pos1, float pos2);

private:
    // Writes the animation parameter "State"; nothing reads it back here.
    void State(CharState s);
};

// A monster that stands where it is and only keeps the spear template at hand. Its speed,
// distance and lives start as Monster's.
class MoveableMonster : public Monster {
    SAGA_CLASS(MoveableMonster, Monster)
public:
    static void bind(ClassBuilder<MoveableMonster>& c);
    float speed = 80;
    TemplateRef spear;  // the "SPEAR" template, whose Spear component is the thrown spear

    void update() override;
};

}  // namespace saga
