#pragma once

#include "platform/game.h"
#include "platform/ui.h"

namespace saga {

// The gold label, and the purse itself: one amount of gold for the whole run of the game.
class CoinCounter : public Behaviour {
public:
    static inline int Amount = 0;
    Ref<Text> text;

    void start() override;
    void update() override;
};

}  // namespace saga
