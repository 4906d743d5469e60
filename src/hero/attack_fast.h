#pragma once

#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/object.h"

namespace saga {

// Plays a random swing and halts the hero's run around it; the scene calls it at the swing's
// moments. The controller sets the run speed again every frame, so a halt lasts until then.
class AttackFast : public Behaviour {
    SAGA_CLASS(AttackFast, Behaviour)
public:
    static void bind(ClassBuilder<AttackFast>& c);
    Ref<Animator> Anim;
    bool fastAttack = true;
    Ref<ivor> Ivor;
    float SpeedAfterHit = 0;  // world units per second

    void start() override;
    void StopIvor() { Ivor->SpeedX = 0; }
    void ContinueRun() { Ivor->SpeedX = SpeedAfterHit; }
    void Attack();
};

}  // namespace saga
