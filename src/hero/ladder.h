#pragma once

#include "hero/ivor.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// A ladder's trigger area. Near it the climb icon is offered; once taken (or from its top area)
// the hero climbs straight up or down at `speed`, or hangs still. Anything leaving the area ends
// climbing and gives the hero its gravity back.
class Ladder : public Behaviour {
    SAGA_CLASS(Ladder, Behaviour)
public:
    static void bind(ClassBuilder<Ladder>& c);
    float speed = 0;
    Ref<RigidBody> rb;
    Ref<Animator> IvorAnim;
    ObjectRef ClimbPnael;
    ObjectRef ClimbIcon;
    Ref<ivor> Ivor;
    bool nearLadder = false;

    void update() override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    void TakeLadder();
    void ON_UP_button();
    void OFF_UP_button();
    void ON_DOWN_button();
    void OFF_DOWN_button();

private:
    void climb_step();
    void set_moving(bool moving);
};

// The area at a ladder's top: standing in it lets the hero climb down without taking the ladder.
class LadderClimbed : public Behaviour {
    SAGA_CLASS(LadderClimbed, Behaviour)
public:
    static void bind(ClassBuilder<LadderClimbed>& c);
    Ref<ivor> Ivor;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

// Further areas along a ladder: the hero shows as hanging in them while no climb button is held.
class LadderAdditionalHandler : public Behaviour {
    SAGA_CLASS(LadderAdditionalHandler, Behaviour)
public:
    static void bind(ClassBuilder<LadderAdditionalHandler>& c);
    Ref<Animator> IvorAnim;
    Ref<ivor> Ivor;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

private:
    void hang(const Collider& other, bool hanging);
};

}  // namespace saga
