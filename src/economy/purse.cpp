#include "economy/purse.h"

#include <string>

#include "platform/registry.h"

namespace saga {

void CoinCounter::start() {
    // The saved purse wins over changes made without saving; before the first save the purse
    // carries over as it is.
    Amount = game().store().get_int("PlayerGold", Amount);
    text = Ref<Text>(object().get<Text>());
}

void CoinCounter::update() { text->text = std::to_string(Amount); }

void add_saved_gold(Game& game, int amount) {
    CoinCounter::Amount += amount;
    game.store().set_int("PlayerGold", CoinCounter::Amount);
}

bool spend_saved_gold(Game& game, int price) {
    if (CoinCounter::Amount < price) return false;
    add_saved_gold(game, -price);
    return true;
}

void CoinCounter::bind(ClassBuilder<CoinCounter>& c) {
    c.field("text", &CoinCounter::text).value("Amount", &CoinCounter::Amount);
}

}  // namespace saga
