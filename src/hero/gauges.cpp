/*
 * Keeps the hero's health, mana and armour as shared values that other code reads and writes
 * through the game, and draws them as image fills. On start each gauge finds the hub and its image
 * and sets up its value; on update it draws, then corrects or restores. Health and mana cross a
 * level change through the store: the save methods write them, and start reads them back when the
 * hub's MoveToNextLevel flag is set.
 */
#include "hero/gauges.h"

#include "common/save_keys.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {
// A gauge with no full value shows empty rather than a broken fill.
float fill_of(float value, float full) { return full > 0 ? value / full : 0; }
}  // namespace

void Health::start() {
    float& health = game().values<Health>().health;
    gm = find_hub(game());
    healthBar = object().get<Image>();
    // Full health is the default, and the saved value replaces it after a level change. The flag
    // is cleared here so that a later start without a change begins full again.
    health = maxHealth;
    if (gm->MoveToNextLevel) {
        health = game().store().get_float(save_keys::PlayerHealth);
        gm->MoveToNextLevel = false;
    }
}

void Health::update() {
    float& health = game().values<Health>().health;
    healthBar->fill = fill_of(health, maxHealth);
    if (health <= 10) LowHealthEffect->set_active(true);
    // The cap is a fixed 100, apart from maxHealth, which scales the fill: with maxHealth 200,
    // health 100 shows half.
    if (health > 100) health = 100;
    if (health > 10) LowHealthEffect->set_active(false);
}

void Health::saveHealth() { game().store().set_float(save_keys::PlayerHealth, game().values<Health>().health); }

// Without a level change Power keeps the value it already has; unlike health, it is not refilled.
void PowerBar::start() {
    gm = find_hub(game());
    powerthBar = object().get<Image>();
    // After a level transition both gauges restore their value: the mana gauge starts first and
    // leaves the flag to the health gauge, which clears it once it has restored health.
    if (gm->MoveToNextLevel) game().values<PowerBar>().Power = game().store().get_float(save_keys::PlayerManna);
}

void PowerBar::update() {
    float& Power = game().values<PowerBar>().Power;
    powerthBar->fill = fill_of(Power, maxHealth);
    if (Power > 100) Power = 100;
    if (Power < 0) Power = 0;
}

void PowerBar::saveManna() { game().store().set_float(save_keys::PlayerManna, game().values<PowerBar>().Power); }

void ArmorBar::start() {
    gm = find_hub(game());
    armorBar = object().get<Image>();
    game().values<ArmorBar>().armor = gm->currentMaxArmor;
    timer = 0;
}

void ArmorBar::update() {
    armorBar->fill = fill_of(game().values<ArmorBar>().armor, maxArmor);
    restoreArmor();
}

// Ten points back every 30 seconds while below the maximum; a gain may pass the maximum.
void ArmorBar::restoreArmor() {
    float& armor = game().values<ArmorBar>().armor;
    // At or above the cap the timer stands still rather than resetting. With a cap of 45 and
    // armour 40, the gain after 30 seconds gives 50, and the count then waits until armour is
    // below 45.
    if (armor >= gm->currentMaxArmor) return;
    if (timer >= 30) {
        timer = 0;
        armor += 10;
    } else {
        timer += game().delta_time();
    }
}

// The start orders, -1 here and -2 for the mana gauge, carry the level change: if health started
// first, it would clear the flag and the saved mana would never be read.
void Health::bind(ClassBuilder<Health>& c) {
    c.field("healthBar", &Health::healthBar, "the image whose fill shows the health, found when it starts")
        .field("maxHealth", &Health::maxHealth, "full health: the health at a level start, and the gauge full")
        .field("LowHealthEffect", &Health::LowHealthEffect, "shown while the health is 10 or less")
        .field("gm", &Health::gm, "the game hub, found when it starts")
        .op("saveHealth", &Health::saveHealth)
        .value("health", &Values::health, "the hero's health, at most 100 (saved under \"PlayerHealth\" at a level exit)")
        .start_order(-1);
}

void PowerBar::bind(ClassBuilder<PowerBar>& c) {
    c.field("powerthBar", &PowerBar::powerthBar, "the image whose fill shows the mana, found when it starts")
        .field("maxHealth", &PowerBar::maxHealth, "full mana: the mana that shows the gauge full")
        .field("gm", &PowerBar::gm, "the game hub, found when it starts")
        .op("saveManna", &PowerBar::saveManna)
        .value("Power", &Values::Power, "the hero's mana, 0..100 (saved under \"PlayerManna\" at a level exit)")
        .start_order(-2);
}

void ArmorBar::bind(ClassBuilder<ArmorBar>& c) {
    c.field("armorBar", &ArmorBar::armorBar, "the image whose fill shows the armour, found when it starts")
        .field("maxArmor", &ArmorBar::maxArmor, "the armour that shows the gauge full")
        .field("gm", &ArmorBar::gm, "the game hub, found when it starts; its armour cap is the armour at a level start")
        .field("timer", &ArmorBar::timer, "seconds towards the next 10 armour points back (every 30 seconds while below the cap)")
        .op("restoreArmor", &ArmorBar::restoreArmor)
        .value("armor", &Values::armor, "the hero's armour: taken by hits before his health");
}

}  // namespace saga
