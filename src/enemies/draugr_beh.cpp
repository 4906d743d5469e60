/*
 * Runs a melee walker whose shield is driven by stamina. Each update shows the bars, measures the
 * distance, handles death, sight and reach, chases, and last sets the shield from the stamina.
 * Sword contacts read the shield state that the latest update left and lower health or stamina,
 * which the next update then acts on. The order inside update matters because speed carries over
 * from one frame to the next.
 */
#include "enemies/draugr_beh.h"

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

// The speed is not reset at the start of a frame: a move uses what the previous frame left.
void Draugr_Beh::update() {
    show_health(healthBar, health);
    staminaBar->value = stamina;
    measure();
    // Dying does not end the update: the trigger and the death line repeat each frame until the
    // removal, 5 seconds after the first request.
    if (dying_step(health <= 0, 5)) {
        anim->set_trigger("Dead");
        announce_death();
    }
    // This must come before the sight and reach tests, which would otherwise set again the flags
    // it has just cleared.
    if (lets_fallen_hero_be({"Attack"})) return;
    update_sight(Distance, visibleZone, playerDetected);
    if (update_reach(Distance, attackDistance, readyToAttack)) {
        speed = 0;
        anim->set_bool("Run", false);
        anim->set_bool("Attack", true);
        say(enemy_texts::ReadyToAttack);
    }
    // Zeroed before chase, because the chase moves first and only then puts defSpeed back. The
    // walker so stands still in this frame, and the flag has to zero the speed again in the next
    // one.
    if (monsterIsAttacking) speed = 0;
    if (!playerDetected) return;
    chase();
    // This comes after chase, which has just restored defSpeed. The zero is what the next frame's
    // move uses, so a fallen draugr stays in place.
    if (stamina <= 0) {
        FallenDown();
        speed = 0;
        ShieldUp = false;
    }
    if (stamina > 0) {
        ShieldUp = true;
        anim->set_bool("Fallen", false);
    }
}

void Draugr_Beh::chase_pose(bool) {
    anim->set_bool("Attack", false);
    say(enemy_texts::Chasing);
}

void Draugr_Beh::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) {
        // Only update lowers the shield, so the blow that uses up the stamina is still a blocked
        // one. With 5 stamina left it goes to -5, and StaminaRespown then brings it to 195, not
        // 200.
        if (ShieldUp) {
            health -= 2;
            stamina -= 10;
            ShieldHit->play();
            say("shield damaged!");
        } else {
            struck(20);
            spawn_at(blood, bloodPoint->position());
        }
    }
    // The health is left alone here, so update does not treat the draugr as dying during the half
    // second before its removal.
    if (has_tag(other, tags::Trap)) {
        anim->set_trigger("Dead");
        trap_death(BlackExplore, 0.5f);
    }
}

void Draugr_Beh::bind(ClassBuilder<Draugr_Beh>& c) {
    c.field("stamina", &Draugr_Beh::stamina, "shield strength: a blow on the raised shield takes 10, at 0 or below it falls; StaminaRespown gives 200 back")
        .field("staminaBar", &Draugr_Beh::staminaBar, "the slider that shows its stamina")
        .field("ShieldUp", &Draugr_Beh::ShieldUp, "its shield is raised (while it has stamina): a sword blow then takes 2 health instead of 20")
        .field("ShieldHit", &Draugr_Beh::ShieldHit, "played when a sword blow hits the raised shield")
        .op("FallenDown", &Draugr_Beh::FallenDown)
        .op("StaminaRespown", &Draugr_Beh::StaminaRespown)
        .field_order({"health", "stamina", "healthBar", "staminaBar", "speed", "defSpeed", "isFacedRight", "anim",
                      "CameraAnim", "thisObject", "target", "Distance", "attackDistance", "visibleZone",
                      "playerDetected", "readyToAttack", "monsterIsAttacking", "blood", "bloodPoint", "ShieldUp",
                      "ShieldHit", "Hit", "deathEffect", "BlackExplore"});
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Trigger, "Dead", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Fallen", &MeleeWalker::anim);
}

}  // namespace saga
