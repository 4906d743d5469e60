#pragma once

#include "platform/object.h"

namespace saga {

// Removes its object a fixed time after the object first becomes active: for effects (dust,
// sparks, pick-up flashes) that would otherwise pile up until the scene ends.
class Lifetime : public Component {
    SAGA_CLASS(Lifetime, Component)
public:
    static void bind(ClassBuilder<Lifetime>& c);
    float seconds = 1;

    void awake() override;
};

}  // namespace saga
