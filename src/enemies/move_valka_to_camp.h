#pragma once
#include "platform/object.h"


namespace saga {

// Shows the companion at the camp once the save store says she has moved there.
class MoveValkaToCamp : public Behaviour {
    SAGA_CLASS(MoveValkaToCamp, Behaviour)
public:
    static void bind(ClassBuilder<MoveValkaToCamp>& c);
    ObjectRef hideThisCamp;  // shown while she has not moved
    ObjectRef ShowThisCamp;  // shown once she has
    int hideOrNot = 0;       // what the save action stores
    int moveToCamp = 0;      // 1 when she is at the camp

    void start() override;
    void moveHer();
    void moveHer1();
    void globalSave();
};

}  // namespace saga
