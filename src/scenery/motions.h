#pragma once

#include <limits>

#include "platform/object.h"

namespace saga {

// Turns its object about the vertical axis, one turn a second.
class y_Rotation : public Behaviour {
    SAGA_CLASS(y_Rotation, Behaviour)
public:
    void update() override;

private:
    // The frame's turn, made again only when the frame's time changes.
    float step_ = std::numeric_limits<float>::quiet_NaN();
    Quat turn_;
};

// Drifts an object at a steady speed, for clouds and birds that cross the sky.
class X_move : public Behaviour {
    SAGA_CLASS(X_move, Behaviour)
public:
    static void bind(ClassBuilder<X_move>& c);
    ObjectRef thisGM;
    float speedX = 0;  // units per second
    float speedY = 0;

    void update() override;
};

// A pulse: `thisObject` grows by (`x`, `y`, `z`) every physics step while `timer` runs its first
// second, then shrinks by as many steps as it grew and starts over from its starting scale, so
// that it never creeps larger from cycle to cycle.
class ScaleAnim : public Behaviour {
    SAGA_CLASS(ScaleAnim, Behaviour)
public:
    static void bind(ClassBuilder<ScaleAnim>& c);
    float timer = 0;  // seconds into the cycle
    ObjectRef thisObject;
    float x = 0.1f;
    float y = 0.1f;
    float z = 0;

    void fixed_update() override;

private:
    int grown_ = 0;  // growing steps not yet undone in this cycle
    Vec3 base_;      // the scale the cycle began with
};

// Grows by one on every axis each time it is clicked.
class Increasing : public Behaviour {
    SAGA_CLASS(Increasing, Behaviour)
public:
    void on_pointer_click() override;
};

}  // namespace saga
