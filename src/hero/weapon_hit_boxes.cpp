/*
 * Turns trigger contacts of weapons into damage. Two of the boxes look for their kind of target on
 * the struck object and pass over the weapon's owner. The third strikes the hero alone and keeps a
 * countdown that update runs down.
 */
#include "hero/weapon_hit_boxes.h"

#include "common/hits.h"
#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {
// The `Target` of the struck object, unless that object owns the weapon.
template <class Target>
Target* struck_other_than(Collider& other, const ObjectRef& owner) {
    Object& o = other.object();
    // Null stands both for the owner and for an object without a Target, so callers need a single
    // test.
    return &o == owner.get() ? nullptr : o.get<Target>();
}
}  // namespace

void AttackTrigger::on_trigger_enter(Collider& other) {
    if (auto* t = struck_other_than<LivesTarget>(other, parent)) t->ReceiveDamage();
}

void AttacksIvor::on_trigger_enter(Collider& other) {
    if (auto* u = struck_other_than<Unit>(other, parent)) u->ReceiveDamage();
}

void AttackCollider::start() {
    Ivor = find_hero(game());
    timer = 0;
}

void AttackCollider::update() {
    if (timer > 0) timer -= game().delta_time();
}

void AttackCollider::on_trigger_enter(Collider& other) {
    // A contact during the countdown is dropped, not saved up: the hero must enter the box again
    // to be struck.
    if (!is_hero(other) || timer > 0) return;
    Ivor->ReceiveDamage();
    timer = 1;
}

void AttackTrigger::bind(ClassBuilder<AttackTrigger>& c) { c.field("parent", &AttackTrigger::parent, "the weapon's owner, never struck by it"); }

void AttacksIvor::bind(ClassBuilder<AttacksIvor>& c) { c.field("parent", &AttacksIvor::parent, "the weapon's owner, never struck by it"); }

void AttackCollider::bind(ClassBuilder<AttackCollider>& c) {
    c.field("Ivor", &AttackCollider::Ivor, "the hero, found when it starts").field("timer", &AttackCollider::timer, "seconds before it may strike the hero again (one after each blow)");
}

}  // namespace saga
