#include "enemies/move_valka_to_camp.h"

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void MoveValkaToCamp::start() {
    moveToCamp = game().store().get_int(save_keys::MoveValka);
    moveHer();
}

void MoveValkaToCamp::moveHer() {
    bool moved = moveToCamp == 1;
    hideThisCamp->set_active(!moved);
    ShowThisCamp->set_active(moved);
    game().log().write(moved ? "moveHer()" : "moveHer() ELSE HAS WORKED");
}

void MoveValkaToCamp::moveHer1() {
    hideThisCamp->set_active(false);
    ShowThisCamp->set_active(true);
    game().log().write("moveHer1()");
}

// The flag follows what was stored, so that it never says she is at the camp while the store
// sends her back to her first place.
void MoveValkaToCamp::globalSave() {
    game().store().set_int(save_keys::MoveValka, hideOrNot);
    moveToCamp = hideOrNot;
}

void MoveValkaToCamp::bind(ClassBuilder<MoveValkaToCamp>& c) {
    c.field("hideThisCamp", &MoveValkaToCamp::hideThisCamp, "shown while she has not moved to the camp")
        .field("ShowThisCamp", &MoveValkaToCamp::ShowThisCamp, "shown once she has moved to the camp")
        .field("hideOrNot", &MoveValkaToCamp::hideOrNot, "what globalSave stores: 1 = she is at the camp")
        .field("moveToCamp", &MoveValkaToCamp::moveToCamp, "1 when she is at the camp; read from the save when it starts")
        .op("moveHer", &MoveValkaToCamp::moveHer)
        .op("moveHer1", &MoveValkaToCamp::moveHer1)
        .op("globalSave", &MoveValkaToCamp::globalSave);
}

}  // namespace saga
