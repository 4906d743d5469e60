#include "progress/level_menu.h"

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void LeveSavelController::OpenLevel() { Level = game().store().get_int(save_keys::LevelOne); }

void LeveSavelController::start() {
    OpenLevel();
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
    c.field("Blocker1", &LeveSavelController::Blocker1)
        .field("Level", &LeveSavelController::Level)
        .field("LevelOne", &LeveSavelController::LevelOne)
        .field("LevelTwo", &LeveSavelController::LevelTwo)
        .field("LevelThree", &LeveSavelController::LevelThree)
        .op("OpenLevel", &LeveSavelController::OpenLevel);
}

}  // namespace saga
