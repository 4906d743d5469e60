/*
 * Moves a crusher in the fixed step and switches its harmful zone in the frame update. Both axes
 * follow one heading, PointA, which the markers at the ends of the path set from outside; the trap
 * does not measure how far it has gone. The vertical move records its direction in movesUp, and
 * update turns the zone on or off by it.
 */
#include "world/vertical_trap.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void VerticalTrap::fixed_update() {
    // With both flags on, the vertical move starts from the position this one has just set, so the
    // two steps add up to a diagonal.
    MoveHorizontal();
    MoveVertical();
}

void VerticalTrap::MoveHorizontal() {
    if (!horizontalPlatform) return;
    Vec3 p = object().position();
    float step = speed * game().delta_time();
    // Speed 3 and a delta of 0.02 s give a step of 0.06 units.
    object().set_position({PointA ? p.x + step : p.x - step, p.y, 0});
}

void VerticalTrap::MoveVertical() {
    if (!verticalPlatform) return;
    Vec3 p = object().position();
    // Each sound starts when its way begins: started again every step it would never get past its
    // first few hundredths of a second.
    bool turned = !moved_vertically_ || movesUp != PointA;
    // The test above needs movesUp as the previous step left it, so it changes only further down.
    // Before the first step it tells nothing, and this flag makes that step count as a turn.
    moved_vertically_ = true;
    if (PointA) {
        object().set_position({p.x, p.y + speed * game().delta_time(), 0});
        if (turned) SoundUp->play();
        movesUp = true;
    } else {
        object().set_position({p.x, p.y - fallSpeed * game().delta_time(), 0});
        if (turned) Boom->play();
        movesUp = false;
    }
}

void VerticalTrap::update() {
    if (!deathCollider) {
        game().log().write("deth collider isn't assigned");
        return;
    }
    // A blade that only moves sideways does not write movesUp, so at its default of false the zone
    // stays on.
    deathCollider->set_active(!movesUp);
}

void VerticalTrap::on_trigger_enter(Collider& other) {
    if (!is_hero(other) && !has_tag(other, tags::Enemy)) return;
    Squash->play();
    game().spawn(BloodEffect, bloodPoint->position());
}

namespace {

// Sets the heading of the crusher behind a contact, if it is one.
void set_heading(const Collider& other, bool point_a) {
    // The tag alone is not enough: an object tagged as a trap but without a VerticalTrap gives
    // null below and is ignored.
    if (!has_tag(other, tags::Trap)) return;
    if (auto* trap = other.object().get<VerticalTrap>()) trap->PointA = point_a;
}

}  // namespace

void TrapPointA::on_trigger_enter(Collider& other) { set_heading(other, true); }

void TrapPointB::on_trigger_enter(Collider& other) { set_heading(other, false); }

void VerticalTrap::bind(ClassBuilder<VerticalTrap>& c) {
    c.field("direction", &VerticalTrap::direction)
        .field("speed", &VerticalTrap::speed, "world units per second: sideways, and up")
        .field("fallSpeed", &VerticalTrap::fallSpeed, "world units per second, down")
        .field("horizontalPlatform", &VerticalTrap::horizontalPlatform, "it moves sideways")
        .field("verticalPlatform", &VerticalTrap::verticalPlatform, "it moves up and down")
        .field("PointA", &VerticalTrap::PointA, "heading: true is up / towards +x (set by the TrapPointA and TrapPointB markers)")
        .field("PointB", &VerticalTrap::PointB)
        .field("Boom", &VerticalTrap::Boom, "played when a way down begins")
        .field("SoundUp", &VerticalTrap::SoundUp, "played when a way up begins")
        .field("Squash", &VerticalTrap::Squash, "played when it catches the hero or an enemy")
        .field("movesUp", &VerticalTrap::movesUp, "it is rising: its harmful zone is off")
        .field("deathCollider", &VerticalTrap::deathCollider, "its harmful zone, off while it rises")
        .field("bloodPoint", &VerticalTrap::bloodPoint, "where the blood appears")
        .field("BloodEffect", &VerticalTrap::BloodEffect, "spawned when it catches the hero or an enemy")
        .op("MoveHorizontal", &VerticalTrap::MoveHorizontal)
        .op("MoveVertical", &VerticalTrap::MoveVertical);
}

}  // namespace saga
