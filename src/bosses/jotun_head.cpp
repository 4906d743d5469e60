/*
 * Keeps the state of the giant's fight in one health value. Sword blows lower it in
 * on_trigger_enter, and update reads it each frame to move the bar, start the phases and settle
 * the victory. The victory is written to the store, and start reads it there, so a fight already
 * won begins with the giant hidden and the gates removed.
 */
#include "bosses/jotun_head.h"

#include "common/save_keys.h"
#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Jotun_Head::start() {
    JotunState = game().store().get_int(save_keys::Jotun);
    if (JotunState == 1) {
        // Set here too, so that update does not take the victory's actions again and destroy gates
        // that are already gone.
        beaten_ = true;
        game().destroy(&*LevelGates);
        Boss->set_active(false);
        game().log().write("Boss is dead");
    } else {
        Boss->set_active(true);
        game().log().write("kill this Jotun!");
    }
}

void Jotun_Head::update() {
    healthBar->value = health;
    // The fight ends at 1, not 0: a blow that takes the health from 51 to 1 wins it. As the test
    // is on the health and not on the blow, damage dealt to the field from elsewhere counts as
    // well.
    if (health <= 1 && !beaten_) {
        beaten_ = true;
        game().destroy(&*LevelGates);
        anim->set_trigger("Dead");
        game().store().set_int(save_keys::Jotun, 1);
    }
    // The thresholds add up and nothing here undoes them: from 12000 health, 40 blows reach 10000
    // and start Phase_2, and 80 more reach 6000 and show the support as well.
    if (health <= 10000) anim->set_bool("Phase_2", true);
    if (health <= 6000) support->set_active(true);
    // Looked for again each frame until a hero is found; until then HeroFallen is false.
    if (!hero_) hero_ = find_hero(game());
    anim->set_bool("HeroFallen", hero_ && hero_->fallen());
}

void Jotun_Head::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    health -= 50;
    damageEffect->set_active(true);
    damaged1->play();
    damaged2->play();
}

void Jotun_Head::hit_sounds() {
    hit1->play();
    hit2->play();
    hit3->play();
    hit4->play();
}

void Jotun_Head::bind(ClassBuilder<Jotun_Head>& c) {
    c.field("health", &Jotun_Head::health,
            "health points of the whole fight; a sword blow on the head takes 50, at 1 or below the giant is beaten")
        .field("healthBar", &Jotun_Head::healthBar, "the slider that shows its health")
        .field("damageEffect", &Jotun_Head::damageEffect, "shown when a sword blow hits the head")
        .field("support", &Jotun_Head::support, "shown from 6000 health down")
        .field("Boss", &Jotun_Head::Boss, "the giant: hidden when the save says it is beaten, shown otherwise")
        .field("LevelGates", &Jotun_Head::LevelGates, "the gates removed once the giant is beaten")
        .field("anim", &Jotun_Head::anim, "its animator: Dead when beaten, Phase_2 from 10000 health down, HeroFallen")
        .field("JotunState", &Jotun_Head::JotunState, "as saved when the fight starts: 1 = beaten")
        .field("hit1", &Jotun_Head::hit1, "played by hit_sounds")
        .field("hit2", &Jotun_Head::hit2, "played by hit_sounds")
        .field("hit3", &Jotun_Head::hit3, "played by hit_sounds")
        .field("hit4", &Jotun_Head::hit4, "played by hit_sounds")
        .field("damaged1", &Jotun_Head::damaged1, "played when a sword blow hits the head")
        .field("damaged2", &Jotun_Head::damaged2, "played when a sword blow hits the head")
        .op("hit_sounds", &Jotun_Head::hit_sounds);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Dead", &Jotun_Head::anim)
        .sets(ParameterType::Bool, "Phase_2", &Jotun_Head::anim)
        .sets(ParameterType::Bool, "HeroFallen", &Jotun_Head::anim);
}

}  // namespace saga
