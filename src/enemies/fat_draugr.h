#pragma once

#include "enemies/two_attack_walker.h"

namespace saga {

// The fat draugr: strikes from afar within its reach and from near within its near reach.
class FatDraugr : public TwoAttackWalker {
    SAGA_CLASS(FatDraugr, TwoAttackWalker)
public:
    static void bind(ClassBuilder<FatDraugr>& c);
    void update() override;

private:
    void strike(bool near);
};

}  // namespace saga
