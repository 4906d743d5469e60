#pragma once

#include "hero/ivor.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A fire ball that flies at the hero. It ends on the hero, unless the hero blocks it, and on the
// ground.
class DragonFire : public Behaviour {
    SAGA_CLASS(DragonFire, Behaviour)
public:
    static void bind(ClassBuilder<DragonFire>& c);
    float speed = 0;
    float BackSpeed = 0;
    Ref<ivor> Ivor;
    ObjectRef target;
    bool back = false;
    ObjectRef swordTrigger;
    ObjectRef flame1;
    ObjectRef flame2;

    void start() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

private:
    // Blocked by the hero: it stops homing and flies on the way it came, so it passes the hero
    // and ends on the ground instead of settling on the hero for good.
    bool passing_ = false;
    Vec2 heading_;  // the way of its last move, a unit vector
};

}  // namespace saga
