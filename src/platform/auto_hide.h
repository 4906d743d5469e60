#pragma once

#include "platform/object.h"

namespace saga {

// Deactivates its object a fixed time after each activation: for effects and sound objects that
// are shown again and again (Lifetime removes its object instead).
class AutoHide : public Behaviour {
    SAGA_CLASS(AutoHide, Behaviour)
public:
    static void bind(ClassBuilder<AutoHide>& c);
    float seconds = 1;

    void on_enable() override;
    void update() override;

private:
    double hide_at_ = 0;
};

}  // namespace saga
