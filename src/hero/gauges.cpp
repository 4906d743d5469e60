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
    if (health > 100) health = 100;
    if (health > 10) LowHealthEffect->set_active(false);
}

void Health::saveHealth() { game().store().set_float(save_keys::PlayerHealth, game().values<Health>().health); }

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
    if (armor >= gm->currentMaxArmor) return;
    if (timer >= 30) {
        timer = 0;
        armor += 10;
    } else {
        timer += game().delta_time();
    }
}

void Health::bind(ClassBuilder<Health>& c) {
    c.field("healthBar", &Health::healthBar)
        .field("maxHealth", &Health::maxHealth)
        .field("LowHealthEffect", &Health::LowHealthEffect)
        .field("gm", &Health::gm)
        .op("saveHealth", &Health::saveHealth)
        .value("health", &Values::health)
        .start_order(-1);
}

void PowerBar::bind(ClassBuilder<PowerBar>& c) {
    c.field("powerthBar", &PowerBar::powerthBar)
        .field("maxHealth", &PowerBar::maxHealth)
        .field("gm", &PowerBar::gm)
        .op("saveManna", &PowerBar::saveManna)
        .value("Power", &Values::Power)
        .start_order(-2);
}

void ArmorBar::bind(ClassBuilder<ArmorBar>& c) {
    c.field("armorBar", &ArmorBar::armorBar)
        .field("maxArmor", &ArmorBar::maxArmor)
        .field("gm", &ArmorBar::gm)
        .field("timer", &ArmorBar::timer)
        .op("restoreArmor", &ArmorBar::restoreArmor)
        .value("armor", &Values::armor);
}

}  // namespace saga
