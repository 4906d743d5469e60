#pragma once

#include "common/hits.h"
#include "platform/object.h"

namespace saga {

// An enemy that walks to its own left and is hurt by the hero's key attack: each hit dazes it
// for a while, and it walks on at its former speed once the daze is over.
class Enemy : public Behaviour, public StrikeTarget {
    SAGA_CLASS(Enemy, Behaviour)
public:
    static void bind(ClassBuilder<Enemy>& c);
    int eHealth = 0;
    float eSpeed = 0;  // world units per second
    TemplateRef bloodEffect;
    float dazedTime = 0;  // seconds of daze left
    float startDazedTime = 0;

    void update() override;
    void takeDamage(int damage) override;

private:
    bool dazed_ = false;       // a daze has begun and its speed is not back yet
    float walkingSpeed_ = 0;  // eSpeed when the daze began
};

}  // namespace saga
