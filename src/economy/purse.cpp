#include "economy/purse.h"

#include <string>

#include "economy/registration.h"

namespace saga {

void CoinCounter::start() {
    // The saved purse wins over gold picked up without saving; before the first save the purse
    // carries over as it is.
    Amount = game().store().get_int("PlayerGold", Amount);
    text = Ref<Text>(object().get<Text>());
}

void CoinCounter::update() { text->text = std::to_string(Amount); }

void register_purse(Registry& registry) {
    registry.add<CoinCounter>("CoinCounter").field("text", &CoinCounter::text).value("Amount", &CoinCounter::Amount);
}

}  // namespace saga
