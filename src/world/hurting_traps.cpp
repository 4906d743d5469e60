#include "world/hurting_traps.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "world/hero_contact.h"

namespace saga {

void Traps::on_trigger_enter(Collider& other) {
    if (ivor* hero = hero_in(other)) hero->ReceiveDamage();
}

void TrapPush::on_trigger_enter(Collider& other) {
    if (is_hero(other)) {
        Ivor->Anim->set_trigger("Falling");
        rb->add_force({PushPower, 0});
    }
    if (ivor* hero = hero_in(other)) hero->ReceiveDamage();
}

void HammerLeft::start() { pushed = false; }

void HammerLeft::on_trigger_enter(Collider& other) {
    if (!is_hero(other) || timer > 0) return;
    pushed = true;
    timer = time;
    IvorAnim->set_trigger("Falling");
    damageSound->play();
    if (ivor* hero = hero_in(other)) hero->ReceiveDamage();
}

void HammerLeft::update() {
    if (timer > 0) timer -= game().delta_time();
}

// A hit throws the hero once, in the next physics step. Left to the per-frame call, the throw
// would be lost whenever no step ran between the contact and that call (every frame at 60 frames
// a second), and with no cooldown it would never end.
void HammerLeft::fixed_update() {
    if (!pushed) return;
    pushed = false;
    rb->add_impulse({HitForce, 0});
    rb->add_impulse({0, JumpForce});
}

void TrapPush::bind(ClassBuilder<TrapPush>& c) {
    c.field("Ivor", &TrapPush::Ivor, "the hero, knocked over when he touches it")
        .field("rb", &TrapPush::rb, "the hero's body it pushes")
        .field("PushPower", &TrapPush::PushPower, "force along +x on the hero, newtons");
}

void HammerLeft::bind(ClassBuilder<HammerLeft>& c) {
    c.field("HitForce", &HammerLeft::HitForce, "sideways impulse of its throw (to the right), newton-seconds")
        .field("JumpForce", &HammerLeft::JumpForce, "upward impulse of its throw, newton-seconds")
        .field("rb", &HammerLeft::rb, "the hero's body it throws")
        .field("IvorAnim", &HammerLeft::IvorAnim, "the hero's animator, knocked over by a hit")
        .field("damageSound", &HammerLeft::damageSound, "played at each hit")
        .field("timer", &HammerLeft::timer, "seconds of rest left before it may hit again")
        .field("time", &HammerLeft::time, "seconds it rests after a hit")
        .field("pushed", &HammerLeft::pushed, "a throw is due in the next physics step");
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Falling", &HammerLeft::IvorAnim);
}

}  // namespace saga
