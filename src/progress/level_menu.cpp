/*
 * Reads the stored level number when the menu starts and turns it into the one flag that matches.
 */
#include "progress/level_menu.h"

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

// Refreshes Level alone: the flags and the blocker are worked out in start, so calling this later
// as an op leaves them as they are.
void LeveSavelController::OpenLevel() { Level = game().store().get_int(save_keys::LevelOne); }

void LeveSavelController::start() {
    OpenLevel();
    // The flags are exclusive, not cumulative: a stored 3 sets LevelThree and neither of the
    // others, and a number outside 1 to 3 sets none.
    if (Level == 3) {
        LevelThree = true;
    } else if (Level == 2) {
        LevelTwo = true;
    } else if (Level == 1) {
        LevelOne = true;
        Blocker1->set_active(false);
    }
}

void LeveSavelController::bind(ClassBuilder<LeveSavelController>& c) {
    c.field("Blocker1", &LeveSavelController::Blocker1, "covers the first level's button, hidden when the level reached is 1")
        .field("Level", &LeveSavelController::Level, "the level reached, read from \"LevelOne\"")
        .field("LevelOne", &LeveSavelController::LevelOne, "set when it starts if the level reached is 1")
        .field("LevelTwo", &LeveSavelController::LevelTwo, "set when it starts if the level reached is 2")
        .field("LevelThree", &LeveSavelController::LevelThree, "set when it starts if the level reached is 3")
        .op("OpenLevel", &LeveSavelController::OpenLevel);
}

}  // namespace saga
