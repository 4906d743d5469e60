#pragma once

#include "platform/game.h"
#include "platform/text.h"

namespace saga {

// The gold label, and the purse itself: one amount of gold for the whole run of the game.
class CoinCounter : public Behaviour {
    SAGA_CLASS(CoinCounter, Behaviour)
public:
    static void bind(ClassBuilder<CoinCounter>& c);
    struct Values {
        int Amount = 0;
    };
    Ref<Text> text;

    void start() override;
    void update() override;
};

// Adds to the purse and saves it at once: gold the player saw counted must outlast the next gold
// counter's start, which re-reads the saved purse.
void add_saved_gold(Game& game, int amount);

// Takes a price from the purse and saves it, only when the purse covers it: the covers over the
// buy buttons are the scenes' guard, and this one holds when a cover fails (two presses in one
// frame). Tells whether it paid.
bool spend_saved_gold(Game& game, int price);

}  // namespace saga
