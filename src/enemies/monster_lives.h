#pragma once

#include "common/hits.h"
#include "hero/unit.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// A monster that takes a number of hits: each costs a life, the last ends it with its effect.
class MonsterLives : public Unit, public LivesTarget {
    SAGA_CLASS(MonsterLives, Unit)
public:
    static void bind(ClassBuilder<MonsterLives>& c);
    Ref<Animator> animM;
    int livesMonster = 3;
    Ref<RigidBody> rbM;
    int Force = 2;
    float TimeToDestroy = 0;
    ObjectRef CorpseOfMonster;
    TemplateRef effect;
    float PlusPositionX = 0;
    float PlusPositionY = 0;

    void start() override;
    void on_trigger_enter(Collider& other) override;
    void ReceiveDamage() override;
};

}  // namespace saga
