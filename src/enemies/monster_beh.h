#pragma once

#include "hero/unit.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A monster that follows a target once it is within sight and slashes when it is within reach.
class MonsterBeh : public Unit {
    SAGA_CLASS(MonsterBeh, Unit)
public:
    static void bind(ClassBuilder<MonsterBeh>& c);
    Ref<Animator> Anim;
    ObjectRef Target;
    ObjectRef Monser;  // where the distance to the target is measured from
    float Speed = 0;   // world units per second, as the previous frame left it
    float Distance = 0;
    float stoppingDistance = 0;
    float valueDistance = 10;
    float setSpeed = 0;
    int GhostSpeed = 0;

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;

    void Fliping();
    void GhostMove() { setSpeed = static_cast<float>(GhostSpeed); }
    void GhostStop() { setSpeed = 0; }
};

}  // namespace saga
