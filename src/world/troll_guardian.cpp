/*
 * Keeps a bridge barred until a toll is paid and remembers the payment in the save. Paying and
 * loading a paid save both go through open_bridge, which changes just the animator, the wall and
 * the button; taking the gold and writing the save are left to OpenWay.
 */
#include "world/troll_guardian.h"

#include "common/save_keys.h"
#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Troll_guardian::start() {
    isOpened = game().store().get_int(save_keys::OpenBridge);
    game().log().write("Troll bridge status =", static_cast<long long>(isOpened));
    if (isOpened == 1) {
        open_bridge();
        game().log().write("Troll bridge is opened, status =", static_cast<long long>(isOpened));
    }
}

void Troll_guardian::OpenWay() {
    // The toll is paid once: the offer may still be on screen after paying, and a second tap
    // must not take the gold again.
    if (isOpened == 1) return;
    // Exactly 1000 is enough; 999 is refused before anything changes, so the offer can be taken up
    // later.
    if (game().values<CoinCounter>().Amount < toll) {
        game().log().write("need more gold to cross the bridge");
        return;
    }
    add_saved_gold(game(), -toll);
    open_bridge();
    game().store().set_int(save_keys::OpenBridge, 1);
    // The guard at the top tests this field and not the save, so it must change here too.
    isOpened = 1;
}

void Troll_guardian::open_bridge() {
    anim->set_bool("Opened", true);
    hideWall->set_active(false);
    dialogButton->set_active(false);
}

// Leaves the wall, the button and isOpened as they are, so the toll can still be paid afterwards.
void Troll_guardian::closeWay() { anim->set_trigger("Hit"); }

void Troll_guardian::bind(ClassBuilder<Troll_guardian>& c) {
    c.field("anim", &Troll_guardian::anim, "the troll's animator (\"Opened\", \"Hit\")")
        .field("hideWall", &Troll_guardian::hideWall, "the wall barring the bridge, gone once the toll is paid")
        .field("dialogButton", &Troll_guardian::dialogButton, "the button that offers the toll, gone once it is paid")
        .field("isOpened", &Troll_guardian::isOpened, "1: the toll is paid (read from the save when it starts)")
        .op("OpenWay", &Troll_guardian::OpenWay)
        .op("closeWay", &Troll_guardian::closeWay);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Opened", &Troll_guardian::anim)
        .sets(ParameterType::Trigger, "Hit", &Troll_guardian::anim);
}

}  // namespace saga
