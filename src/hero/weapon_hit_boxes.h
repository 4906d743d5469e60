#pragma once

#include "hero/ivor.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// The trigger hit boxes that sit on weapons. Each new contact is one hit; none hurts the owner of
// its weapon.

// Costs a monster that counts lives one life.
class AttackTrigger : public Behaviour {
    SAGA_CLASS(AttackTrigger, Behaviour)
public:
    static void bind(ClassBuilder<AttackTrigger>& c);
    ObjectRef parent;  // the weapon's owner
    void on_trigger_enter(Collider& other) override;
};

// Hits any unit, the hero as any monster built on units, through the unit's own damage rule.
class AttacksIvor : public Behaviour {
    SAGA_CLASS(AttacksIvor, Behaviour)
public:
    static void bind(ClassBuilder<AttacksIvor>& c);
    ObjectRef parent;  // the weapon's owner
    void on_trigger_enter(Collider& other) override;
};

// An enemy weapon that hurts the hero at most once a second.
class AttackCollider : public Behaviour {
    SAGA_CLASS(AttackCollider, Behaviour)
public:
    static void bind(ClassBuilder<AttackCollider>& c);
    Ref<ivor> Ivor;
    float timer = 0;  // seconds until it is armed again

    void start() override;
    void update() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
