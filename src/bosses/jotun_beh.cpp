#include "bosses/jotun_beh.h"

#include <string_view>

#include "common/tags.h"

namespace saga {

// Measured once before the first frame too, so that a frame before the first physics step does
// not see the hero at distance 0 and strike.
void JotunBeh::start() { measure(); }

void JotunBeh::fixed_update() { measure(); }

void JotunBeh::measure() { Distance = distance_2d(thisObject->position(), target->position()); }

void JotunBeh::update() {
    health_dying_and_sight();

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
    if (!playerDetected) return;

    if (isFacedRight && !readyToAttack) {
        Fliping();
        MoveR();
        speed = defSpeed;
        anim->set_bool("Run", true);
        for (const char* b : {"Attack", "Idle", "Attack1", "Attack2"}) anim->set_bool(b, false);
        say(enemy_texts::Chasing);
    }
    // The turn above may have changed the facing: the flags are read again.
    if (playerDetected && !isFacedRight && !readyToAttack) {
        Fliping();
        MoveL();
        speed = defSpeed;
        anim->set_bool("Run", true);
        for (const char* b : {"Attack", "Idle"}) anim->set_bool(b, false);
        say(enemy_texts::Chasing);
    }
}

void JotunBeh::start_attack(const char* which) {
    readyToAttack = true;
    speed = 0;
    anim->set_bool("Run", false);
    for (const char* a : {"Attack1", "Attack2", "Attack3"}) anim->set_bool(a, std::string_view(a) == which);
    say(enemy_texts::ReadyToAttack);
}

void JotunBeh::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) sword_blow();
    trap_contact(other);
}


}  // namespace saga
