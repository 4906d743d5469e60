#include "economy/gold_pickups.h"

#include "common/tags.h"
#include "economy/purse.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {
namespace {

// Pays the hero and removes the pickup; once it is going the engine gives it no more contacts,
// so a second touch in the same frame pays nothing.
void collect(Behaviour& pickup, const Collider& other, int amount, const TemplateRef& sound) {
    if (!is_hero(other)) return;
    add_saved_gold(pickup.game(), amount);
    pickup.game().spawn(sound, pickup.object().position());
    pickup.game().destroy(&pickup.object());
}

}  // namespace

void Coin2::on_trigger_enter(Collider& other) { collect(*this, other, 1, sound); }

void Coints::update() { object().rotate({0, 360 * game().delta_time(), 0}); }

void Coints::on_trigger_enter(Collider& other) { collect(*this, other, 1, sound); }

void AddSomeGold::on_trigger_enter(Collider& other) { collect(*this, other, CoinsQuantity, sound); }

void Coin2::bind(ClassBuilder<Coin2>& c) { c.field("sound", &Coin2::sound, "spawned where it is picked up"); }

void Coints::bind(ClassBuilder<Coints>& c) { c.field("sound", &Coints::sound, "spawned where it is picked up"); }

void AddSomeGold::bind(ClassBuilder<AddSomeGold>& c) {
    c.field("CoinsQuantity", &AddSomeGold::CoinsQuantity, "gold pieces it pays")
        .field("sound", &AddSomeGold::sound, "spawned where it is picked up");
}

}  // namespace saga
