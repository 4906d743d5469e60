#pragma once

#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A rock that gives gold for each sword strike while it has lives, shrinking by half each time;
// once spent it is removed by the next contact of any kind.
class GoldMine : public Behaviour {
    SAGA_CLASS(GoldMine, Behaviour)
public:
    static void bind(ClassBuilder<GoldMine>& c);
    int MineLives = 0;
    TemplateRef Gold;
    ObjectRef GoldPoint;
    ObjectRef Mine;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
