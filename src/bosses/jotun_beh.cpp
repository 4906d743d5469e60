/*
 * Chooses the warrior's attack each frame from its distance to the hero and the NearAttack flag,
 * then chases if the hero is detected. The attacks are animator flags, which start_attack sets so
 * that just one is on.
 */
#include "bosses/jotun_beh.h"


#include "platform/class_builder.h"
#include <string_view>


namespace saga {

void JotunBeh::update() {
    begin_step();
    // Over a fallen hero the rest of the frame is left out, attacks and chase alike.
    if (lets_fallen_hero_be({"Attack", "Attack1", "Attack2", "Attack3"})) return;

    if (Distance < attackDistance && !NearAttack) start_attack("Attack1");
    if (Distance <= NearAttackDistance && NearAttack) start_attack("Attack2");
    if (Distance >= NearAttackDistance && Distance <= FarAttackReach && !NearAttack) start_attack("Attack3");
    if (Distance > attackDistance && Distance > NearAttackDistance) {
        anim->set_bool("Attack3", false);
        anim->set_bool("Attack2", false);
        anim->set_bool("Attack1", false);
    }
    if (Distance > attackDistance) readyToAttack = false;
    if (monsterIsAttacking) speed = 0;
    if (playerDetected) chase();
}

void JotunBeh::start_attack(const char* which) {
    readyToAttack = true;
    speed = 0;
    anim->set_bool("Run", false);
    // Compared as string_view, by characters; comparing the bare pointers would compare addresses,
    // which need not match for equal texts.
    for (const char* a : {"Attack1", "Attack2", "Attack3"}) anim->set_bool(a, std::string_view(a) == which);
    say(enemy_texts::ReadyToAttack);
}

void JotunBeh::bind(ClassBuilder<JotunBeh>& c) {
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Attack", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack1", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack2", &MeleeWalker::anim)
        .sets(ParameterType::Bool, "Attack3", &MeleeWalker::anim);
}

}  // namespace saga
