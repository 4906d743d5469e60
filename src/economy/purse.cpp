#include "economy/purse.h"

#include <string>

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void CoinCounter::start() {
    // The saved purse wins over changes made without saving; before the first save the purse
    // carries over as it is.
    int& Amount = game().values<CoinCounter>().Amount;
    Amount = game().store().get_int(save_keys::PlayerGold, Amount);
    text = Ref<Text>(object().get<Text>());
}

void CoinCounter::update() { text->text = std::to_string(game().values<CoinCounter>().Amount); }

void add_saved_gold(Game& game, int amount) {
    int& purse = game.values<CoinCounter>().Amount;
    purse += amount;
    game.store().set_int(save_keys::PlayerGold, purse);
}

bool spend_saved_gold(Game& game, int price) {
    if (game.values<CoinCounter>().Amount < price) return false;
    add_saved_gold(game, -price);
    return true;
}

void CoinCounter::bind(ClassBuilder<CoinCounter>& c) {
    c.field("text", &CoinCounter::text, "the label that shows the purse")
        .value("Amount", &Values::Amount, "gold in the purse, saved under \"PlayerGold\"");
}

}  // namespace saga
