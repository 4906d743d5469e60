/*
 * Moves the hero on a ladder by setting his body's velocity, from both the frame update and the
 * trigger's stay callback. The ladder, its top area and its further areas share their state
 * through the hero's own flags: OnLadder, climbedOnTop, ClimbUp and ClimbDown. Entering offers the
 * icon, TakeLadder sets OnLadder, the buttons or keys then steer, and leaving the area resets what
 * the climb changed.
 */
#include "hero/ladder.h"

#include "common/keys.h"
#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

// nearLadder stays set after the ladder is taken and until he leaves, so the climb is driven every
// frame as well. Coming in through the top area it may still be false; then only the stay callback
// drives him.
void Ladder::update() {
    if (nearLadder) climb_step();
}

void Ladder::on_trigger_stay(Collider& other) {
    if (is_hero(other)) climb_step();
}

// Runs every frame and every physics step, so the velocity is set again before gravity can build
// up: only climbing up turns gravity off.
void Ladder::climb_step() {
    Input& input = game().input();
    Log& log = game().log();
    // Until he takes the ladder or stands in the top area, his velocity is left alone and he can
    // walk past.
    if (!Ivor->OnLadder && !Ivor->climbedOnTop) {
        ClimbIcon->set_active(true);
        nearLadder = true;
        log.write("First IF");
    } else if (input.held(keys::ClimbUp) || Ivor->ClimbUp) {
        // Up is tested first, so it wins when both directions are held. Gravity stays off through
        // later descents and pauses, until he leaves the area.
        rb->set_gravity_scale(0);
        rb->set_velocity({0, speed});
        log.write("Ivor.ClimbUp == true");
    } else if (input.held(keys::ClimbDown) || Ivor->ClimbDown) {
        rb->set_velocity({0, -speed});
        log.write(" Ivor.ClimbDown == true");
    } else {
        // Writing zero each time cancels whatever speed gravity added since the last call, so he
        // hangs still even if he has not climbed up yet.
        rb->set_velocity({0, 0});
        log.write(" ELSE");
    }
}

void Ladder::on_trigger_exit(Collider& other) {
    // Only the hero stepping off ends his climb: a bat or a spear passing the ladder must not
    // drop him.
    if (!is_hero(other)) return;
    // Stops update from driving him; otherwise the next frame would set his velocity again outside
    // the area. climbedOnTop is left to the top area, which clears it on its own exit.
    nearLadder = false;
    rb->set_gravity_scale(1);
    ClimbPnael->set_active(false);
    ClimbIcon->set_active(false);
    IvorAnim->set_bool("MoveOnLodder", false);
    IvorAnim->set_bool("StayOnLodder", false);
    // A button still held here must not carry over to the next ladder taken.
    Ivor->ClimbUp = false;
    Ivor->ClimbDown = false;
    Ivor->OnLadder = false;
}

// Setting OnLadder moves the next climb_step past the icon branch, so the icon hidden here stays
// hidden.
void Ladder::TakeLadder() {
    IvorAnim->set_bool("StayOnLodder", true);
    ClimbPnael->set_active(true);
    ClimbIcon->set_active(false);
    Ivor->OnLadder = true;
}

// Keeps exactly one of the two poses on, so the animator never gets both moving and hanging from
// the buttons.
void Ladder::set_moving(bool moving) {
    IvorAnim->set_bool("MoveOnLodder", moving);
    IvorAnim->set_bool("StayOnLodder", !moving);
}

// Only records the press; the movement comes from the next climb_step and lasts until the matching
// OFF call.
void Ladder::ON_UP_button() {
    Ivor->ClimbUp = true;
    set_moving(true);
}

void Ladder::OFF_UP_button() {
    Ivor->ClimbUp = false;
    set_moving(false);
}

void Ladder::ON_DOWN_button() {
    Ivor->ClimbDown = true;
    set_moving(true);
}

void Ladder::OFF_DOWN_button() {
    Ivor->ClimbDown = false;
    set_moving(false);
}

// The flag alone lets climb_step accept the keys and buttons, without the panel or pose that
// TakeLadder brings.
void LadderClimbed::on_trigger_enter(Collider& other) {
    if (is_hero(other)) Ivor->climbedOnTop = true;
}

void LadderClimbed::on_trigger_exit(Collider& other) {
    if (is_hero(other)) Ivor->climbedOnTop = false;
}

void LadderAdditionalHandler::on_trigger_enter(Collider& other) { hang(other, true); }

void LadderAdditionalHandler::on_trigger_exit(Collider& other) { hang(other, false); }

void LadderAdditionalHandler::hang(const Collider& other, bool hanging) {
    // Without the button tests, crossing one of these areas in mid-climb would switch the hanging
    // pose on or off over the moving one.
    if (is_hero(other) && !Ivor->ClimbUp && !Ivor->ClimbDown) IvorAnim->set_bool("StayOnLodder", hanging);
}

// The parameters below name IvorAnim because they are set on the hero's animator, not on one of
// the ladder's own.
void Ladder::bind(ClassBuilder<Ladder>& c) {
    c.field("speed", &Ladder::speed, "climbing speed, world units per second")
        .field("rb", &Ladder::rb, "the hero's body")
        .field("IvorAnim", &Ladder::IvorAnim, "the hero's animator")
        .field("ClimbPnael", &Ladder::ClimbPnael, "the climb buttons, shown while the hero is on the ladder")
        .field("ClimbIcon", &Ladder::ClimbIcon, "the icon that offers the climb while the hero is near")
        .field("Ivor", &Ladder::Ivor, "the hero")
        .field("nearLadder", &Ladder::nearLadder, "the hero is in the area and has not taken the ladder")
        .op("TakeLadder", &Ladder::TakeLadder)
        .op("ON_UP_button", &Ladder::ON_UP_button)
        .op("OFF_UP_button", &Ladder::OFF_UP_button)
        .op("ON_DOWN_button", &Ladder::ON_DOWN_button)
        .op("OFF_DOWN_button", &Ladder::OFF_DOWN_button);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "MoveOnLodder", &Ladder::IvorAnim)
        .sets(ParameterType::Bool, "StayOnLodder", &Ladder::IvorAnim);
}

void LadderClimbed::bind(ClassBuilder<LadderClimbed>& c) {
    c.field("Ivor", &LadderClimbed::Ivor, "the hero");
}

void LadderAdditionalHandler::bind(ClassBuilder<LadderAdditionalHandler>& c) {
    c.field("IvorAnim", &LadderAdditionalHandler::IvorAnim, "the hero's animator")
        .field("Ivor", &LadderAdditionalHandler::Ivor, "the hero");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "StayOnLodder", &LadderAdditionalHandler::IvorAnim);
}

}  // namespace saga
