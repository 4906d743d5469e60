#pragma once

#include "platform/animator.h"
#include "platform/object.h"

namespace saga {

// The troll who guards a bridge: for a toll of gold he lets the hero cross, once and for good.
class Troll_guardian : public Behaviour {
    SAGA_CLASS(Troll_guardian, Behaviour)
public:
    static void bind(ClassBuilder<Troll_guardian>& c);
    static constexpr int toll = 1000;
    Ref<Animator> anim;
    ObjectRef hideWall;
    ObjectRef dialogButton;
    int isOpened = 0;  // 1: the toll is paid

    void start() override;
    void OpenWay();
    void closeWay();

private:
    void open_bridge();
};

}  // namespace saga
