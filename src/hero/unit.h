#pragma once
#include "platform/object.h"


namespace saga {

// Every creature that can be hit: the hero, the companion and many monsters.
class Unit : public Behaviour {
    SAGA_CLASS(Unit, Behaviour)
public:
    static void bind(ClassBuilder<Unit>& c);
    // One hit. A unit that keeps this version dies of it.
    virtual void ReceiveDamage();
    virtual void Die();
    // Units face by rotation: turning left keeps the orientation, turning right is a half turn.
    void FlipLeft();
    void FlipRight();
};

}  // namespace saga
