#pragma once

#include "bosses/jotun_head.h"
#include "platform/object.h"

namespace saga {

// The giant's weak points: sword blows on them hurt the head.

// The heart: each blow costs the giant 200.
class Jotun_Heart : public Behaviour {
    SAGA_CLASS(Jotun_Heart, Behaviour)
public:
    static void bind(ClassBuilder<Jotun_Heart>& c);
    Ref<Jotun_Head> JH;
    ObjectRef damageEffect;

    void on_trigger_enter(Collider& other) override;
};

// A horn, or another part that breaks after `life` blows, each passing `damage` to the giant. A
// horn shows its broken version and goes a second later; another part goes at once. Blows in that
// second still count.
class Horn_Jotun : public Behaviour {
    SAGA_CLASS(Horn_Jotun, Behaviour)
public:
    static void bind(ClassBuilder<Horn_Jotun>& c);
    Ref<Jotun_Head> JH;
    ObjectRef damageEffect;
    ObjectRef Horn;
    ObjectRef BrokenHorn;
    float life = 0;
    float damage = 0;
    bool itsHorns = false;

    void update() override;
    void on_trigger_enter(Collider& other) override;

private:
    bool broken_ = false;  // the intact horn is gone after the first break
};

}  // namespace saga
