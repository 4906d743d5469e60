/*
 * Gold that draws its worth and is pushed by two forces when it starts, then waits for the hero's
 * touch. The touch adds that one worth to two tallies, the hero's takenGold and the saved purse,
 * before the object leaves its sound behind and destroys itself.
 */
#include "economy/random_gold.h"

#include "common/tags.h"
#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void addGoldRandom::start() {
    Ivor = find_hero(game());
    // The upper end is excluded: with 5 and 10 the worth is 5 to 9.
    CoinsQuantity = game().random().range_int(randomValue1, randomValue2);
    rb = Ref<RigidBody>(object().get<RigidBody>());
    rb->add_force({0, force});
    rb->add_force({rightForce, 0});
}

void addGoldRandom::on_trigger_enter(Collider& other) {
    if (!is_hero(other)) return;
    // The hero's count first: without a hero the pickup stays whole rather than paying twice.
    Ivor->takenGold += CoinsQuantity;
    add_saved_gold(game(), CoinsQuantity);
    game().spawn(sound, object().position());
    // Comes last, because the lines above still read the worth and the position of this object.
    game().destroy(&object());
}

void addGoldRandom::bind(ClassBuilder<addGoldRandom>& c) {
    c.field("CoinsQuantity", &addGoldRandom::CoinsQuantity, "gold pieces it pays, drawn when it starts")
        .field("randomValue1", &addGoldRandom::randomValue1, "least worth it is drawn at")
        .field("randomValue2", &addGoldRandom::randomValue2, "its worth is drawn below this (the upper end excluded)")
        .field("rb", &addGoldRandom::rb, "its body, found when it starts")
        .field("force", &addGoldRandom::force, "upward force it jumps out with, newtons")
        .field("rightForce", &addGoldRandom::rightForce, "force to the right it jumps out with, newtons")
        .field("Ivor", &addGoldRandom::Ivor, "the hero, found when it starts; his count of random gold grows by its worth")
        .field("sound", &addGoldRandom::sound, "spawned where it is picked up");
}

}  // namespace saga
