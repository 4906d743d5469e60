#include "economy/show_ads.h"

#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void ShowADS::start() {
    Adverts& adverts = game().adverts();
    if (adverts.supported()) adverts.initialize(game_identifier(), false);
}

void ShowADS::NEW_ShowAdvertising() {
    Adverts& adverts = game().adverts();
    if (!adverts.ready()) return;
    adverts.show();
    game().log().write("AD HAS BEEN SNOWN");
    // Paid when the advert is asked for, however it ends: the player pressed for it and was shown
    // what the service had.
    add_saved_gold(game(), 1001);
    game().log().write("GOLD ADDED");
}

void ShowADS::ShowAdvertising() {
    for (int i = 0; i < 4; ++i) game().adverts().show();
}

void ShowADS::AddCoins() { add_saved_gold(game(), 1200); }
void ShowADS::TakeCoins() { add_saved_gold(game(), -1000); }
void ShowADS::SetZero() { game().values<CoinCounter>().Amount = 0; }

void ShowADS::bind(ClassBuilder<ShowADS>& c) {
    c.op("NEW_ShowAdvertising", &ShowADS::NEW_ShowAdvertising)
        .op("ShowAdvertising", &ShowADS::ShowAdvertising)
        .op("AddCoins", &ShowADS::AddCoins)
        .op("TakeCoins", &ShowADS::TakeCoins)
        .op("SetZero", &ShowADS::SetZero);
}

}  // namespace saga
