/*
 * Chooses which main menu buttons to show from a flag in the save store. start reads the flag and
 * switches the three buttons; gameStarted sets it to 1, which the next start will find.
 */
#include "progress/start_handler.h"

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Start_handler::start() {
    newGameState = 0;
    newGameState = game().store().get_int(save_keys::game_started);
    // The two new-game buttons are never switched on together here; a stored value other than 0 or
    // 1 leaves all three buttons as the scene has them.
    if (newGameState == 0) {
        continueBtn->set_active(false);
        newGame2->set_active(false);
        newGame->set_active(true);
    } else if (newGameState == 1) {
        continueBtn->set_active(true);
        newGame2->set_active(true);
        newGame->set_active(false);
    }
}

// Updates the store and the field but not the buttons, which keep their state until start runs
// again.
void Start_handler::gameStarted() {
    game().store().set_int(save_keys::game_started, 1);
    newGameState = game().store().get_int(save_keys::game_started);
}

void Start_handler::bind(ClassBuilder<Start_handler>& c) {
    c.field("newGameState", &Start_handler::newGameState, "a game was started (1), read from the save store when it starts")
        .field("continueBtn", &Start_handler::continueBtn, "the continue button, shown once a game was started")
        .field("newGame", &Start_handler::newGame, "the new-game button of a fresh install")
        .field("newGame2", &Start_handler::newGame2, "the new-game button shown once a game was started")
        .op("gameStarted", &Start_handler::gameStarted);
}

}  // namespace saga
