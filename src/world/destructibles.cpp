/*
 * Breaks scenery when a sword, or for barrels a trap, enters its trigger. Each handler tests the
 * tag of what entered and hands the removal to the game, at once or after a delay. A barrel or
 * bush can still be touched while its delay runs, so both ask destroy_pending() before they react
 * and spawn anything.
 */
#include "world/destructibles.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Barrel::start() {
    rb = object().get<RigidBody>();
    AudioS = object().get<SoundSource>();
}

void Barrel::on_trigger_enter(Collider& other) {
    // Broken and waiting for removal: it has dropped its bonus, and no hit drops another.
    if (object().destroy_pending()) return;
    if (has_tag(other, tags::Sword)) {
        // With Lives at 2, the first two hits chip it and leave 1, then 0; the third finds 0 and
        // breaks it.
        if (Lives > 0) {
            --Lives;
            BarrelParticle();
        } else {
            break_up();
        }
    }
    // A trap ignores the count, so a barrel with Lives left still breaks at the first touch.
    if (has_tag(other, tags::Trap)) break_up();
}

void Barrel::break_up() {
    // Booking the removal turns destroy_pending() on, which keeps the bonus to one per barrel.
    game().destroy(&object(), timeToDestroy);
    BarrelParticle();
    NewBonus();
}

void Barrel::BarrelParticle() { game().spawn(Part, ThisBarrel->position()); }

void Barrel::NewBonus() { game().spawn(Bonus, ThisBarrel->position()); }

void DestructibleBush::on_trigger_enter(Collider& other) {
    // Cut once: a second blade in the tenth of a second before it goes scatters no more leaves.
    if (!has_tag(other, tags::Sword) || object().destroy_pending()) return;
    game().spawn(Effect, object().position());
    game().destroy(&object(), 0.1f);
}

void Destroy_by_Attack::on_trigger_enter(Collider& other) {
    // What goes is the object the field points to, which need not be the one carrying this
    // trigger.
    if (has_tag(other, tags::Sword)) game().destroy(&*DestryThis);
}

void Barrel::bind(ClassBuilder<Barrel>& c) {
    c.field("Lives", &Barrel::Lives, "sword hits it takes, chipping on each; it breaks at the next")
        .field("ThisBarrel", &Barrel::ThisBarrel, "where the chips and the bonus appear")
        .field("timeToDestroy", &Barrel::timeToDestroy, "seconds from breaking to removal")
        .field("rb", &Barrel::rb, "its body, found when it starts")
        .field("Part", &Barrel::Part, "chips spawned at each hit and when it breaks")
        .field("Bonus", &Barrel::Bonus, "dropped when it breaks")
        .field("AudioS", &Barrel::AudioS, "its sound source, found when it starts")
        .op("BarrelParticle", &Barrel::BarrelParticle)
        .op("NewBonus", &Barrel::NewBonus);
}

void DestructibleBush::bind(ClassBuilder<DestructibleBush>& c) {
    c.field("Effect", &DestructibleBush::Effect, "leaves scattered when it is cut")
        .field("thsiObject", &DestructibleBush::thsiObject);
}

void Destroy_by_Attack::bind(ClassBuilder<Destroy_by_Attack>& c) {
    c.field("DestryThis", &Destroy_by_Attack::DestryThis, "removed when a sword hits the trigger");
}

}  // namespace saga
