#pragma once

#include "hero/ivor.h"
#include "platform/object.h"

namespace saga {

// An object that knocks the hero down when it hits it, and breaks on the hero or the ground.
class KnockDown : public Behaviour {
    SAGA_CLASS(KnockDown, Behaviour)
public:
    static void bind(ClassBuilder<KnockDown>& c);
    Ref<ivor> Ivor;
    TemplateRef Effect;
    ObjectRef effectposition;
    ObjectRef DestroyThis;

    void start() override;
    void on_trigger_enter(Collider& other) override;

private:
    virtual void knock(ivor& hero) = 0;
};

class FallLeft : public KnockDown {
    SAGA_CLASS(FallLeft, KnockDown)
    void knock(ivor& hero) override { hero.FallenL(); }
};

class FallRight : public KnockDown {
    SAGA_CLASS(FallRight, KnockDown)
    void knock(ivor& hero) override { hero.FallenR(); }
};

}  // namespace saga
