#pragma once

#include "platform/collider.h"
#include "platform/object.h"

namespace saga {

// A platform that shuttles between two markers and carries the hero while he stands on it.
class MovedPlatform : public Behaviour {
    SAGA_CLASS(MovedPlatform, Behaviour)
public:
    static void bind(ClassBuilder<MovedPlatform>& c);
    float direction = 0;
    float speed = 0;  // world units per second
    bool horizontalPlatform = false;
    bool verticalPlatform = false;
    bool PointA = true;  // heading towards +x / up; false: towards -x / down
    bool PointB = false;

    void update() override;
    void on_collision_enter(Collider& other) override;
    void on_collision_exit(Collider& other) override;
    void MoveHorizontal();
    void MoveVertical();

private:
    // The hero is carried by moving him as far as the platform moved, not by making him its
    // child: he keeps his own parent, his child colliders stay on him, and a platform that is
    // destroyed or switched off cannot take him along.
    void carry();
    ObjectRef carried_;
    int carried_contacts_ = 0;  // the hero's colliders touching the platform
    Vec3 last_position_;        // where the platform was when the hero last moved with it
};

// The end markers of a platform's path: each sets the heading of a platform that reaches it.
class PointA : public Behaviour {
    SAGA_CLASS(PointA, Behaviour)
public:
    void on_trigger_enter(Collider& other) override;
};

class PointB : public Behaviour {
    SAGA_CLASS(PointB, Behaviour)
public:
    void on_trigger_enter(Collider& other) override;
};

}  // namespace saga
