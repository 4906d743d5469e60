#pragma once

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/rigid_body.h"

namespace saga {

// The elven city's intro music and caption, once per visit.
class IntroElvenCity : public Behaviour {
    SAGA_CLASS(IntroElvenCity, Behaviour)
public:
    static void bind(ClassBuilder<IntroElvenCity>& c);
    ObjectRef sounds;
    ObjectRef text;
    bool Activated = false;

    void on_trigger_enter(Collider& other) override;
};

// Inside a house the interior shows in place of the outside.
class LongHouse : public Behaviour {
    SAGA_CLASS(LongHouse, Behaviour)
public:
    static void bind(ClassBuilder<LongHouse>& c);
    ObjectRef hideObject1;
    ObjectRef hideExterior;
    ObjectRef ShowInterior;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

// A dwarf walking at a constant speed; gravity keeps its hold on him.
class SwartDwarf : public Behaviour {
    SAGA_CLASS(SwartDwarf, Behaviour)
public:
    static void bind(ClassBuilder<SwartDwarf>& c);
    float spped = 0;
    float move = 0;  // its sign gives the direction
    Ref<RigidBody> rb;

    void start() override;
    void fixed_update() override;
};

}  // namespace saga
