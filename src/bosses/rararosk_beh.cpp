#include "bosses/rararosk_beh.h"

#include <string_view>

#include "common/tags.h"
#include "platform/registry.h"

namespace saga {

void RararoskBeh::start() {
    rb = object().get<RigidBody>();
    // Measured before the first frame too, so that a frame before the first physics step does not
    // see the hero at distance 0 and strike.
    measure();
}

void RararoskBeh::measure() { Distance = distance_2d(thisObject->position(), target->position()); }

void RararoskBeh::fixed_update() {
    measure();
    // +1 when the horizontal push goes the way it faces.
    float ahead = isFacedRight ? 1.0f : -1.0f;
    if (Distance < LowHealthJumpReach && health < LowHealth && jumped) {
        rb->add_impulse({-ahead * JumpForceRight, JumpForce});
        jumped = false;
    }
    if (heIsArcher && Distance < ArcherJumpReach && jumped2) {
        rb->add_impulse({ahead * JumpForceRight, JumpForce});
        jumped2 = false;
    }
}

void RararoskBeh::update() {
    health_dying_and_sight();

    if (Distance < attackDistance && !NearAttack && !heIsArcher) start_attack("Attack1", enemy_texts::ReadyToAttack);
    if (Distance < attackDistance && !NearAttack && heIsArcher) start_attack("Shoot", "Ratatosk ARCHER  shoots!");
    if (Distance <= NearAttackDistance && NearAttack) start_attack("Attack2", enemy_texts::ReadyToAttack);
    if (Distance > attackDistance && Distance > NearAttackDistance)
        for (const char* b : {"Attack2", "Attack1", "Shoot"}) anim->set_bool(b, false);
    if (Distance > attackDistance) readyToAttack = false;
    if (monsterIsAttacking) speed = 0;
    if (!playerDetected) return;

    if (isFacedRight && !readyToAttack) walk(true);
    // The turn above may have changed the facing: the flags are read again.
    if (playerDetected && !isFacedRight && !readyToAttack) walk(false);
}

void RararoskBeh::start_attack(const char* pose, const char* line) {
    readyToAttack = true;
    speed = 0;
    anim->set_bool("Run", false);
    for (const char* p : {"Attack1", "Attack2", "Shoot"}) anim->set_bool(p, std::string_view(p) == pose);
    say(line);
}

// One walking step with the speed as it is, then the walking speed for the steps after (a blow or
// an attack may have set it to 0).
void RararoskBeh::walk(bool right) {
    Fliping();
    if (right) MoveR();
    else MoveL();
    speed = defSpeed;
    anim->set_bool("Run", true);
    for (const char* b : {"Attack", "Idle", "Attack1", "Attack2", "Shoot"}) anim->set_bool(b, false);
    say(enemy_texts::Chasing);
}

void RararoskBeh::shoot() { spawn_at(isFacedRight ? bullet : bulletLeft, bulletPoint->position()); }

// The jump its animation gives: up by `JumpForce` and ahead, the way it faces, by `JumpForceRight`,
// as the fields name them.
void RararoskBeh::RatatoskJumping() {
    float ahead = isFacedRight ? 1.0f : -1.0f;
    rb->add_force({0, JumpForce});
    rb->add_force({ahead * JumpForceRight, 0});
}

void RararoskBeh::damged() {
    anim->set_trigger("Damaged");
    speed = 0;
}

void RararoskBeh::on_trigger_enter(Collider& other) {
    if (has_tag(other, tags::Sword)) {
        speed = 0;
        damged();
        sword_blow();
    }
    trap_contact(other);
}

void RararoskBeh::bind(ClassBuilder<RararoskBeh>& c) {
    c.field("rb", &RararoskBeh::rb)
        .field("JumpForce", &RararoskBeh::JumpForce)
        .field("JumpForceRight", &RararoskBeh::JumpForceRight)
        .field("jumped", &RararoskBeh::jumped)
        .field("jumped2", &RararoskBeh::jumped2)
        .field("heIsArcher", &RararoskBeh::heIsArcher)
        .field("bullet", &RararoskBeh::bullet)
        .field("bulletLeft", &RararoskBeh::bulletLeft)
        .field("bulletPoint", &RararoskBeh::bulletPoint)
        .op("shoot", &RararoskBeh::shoot)
        .op("RatatoskJumping", &RararoskBeh::RatatoskJumping)
        .op("damged", &RararoskBeh::damged);
    // The animation parameters it sets, for saga check.
    c.sets(ParameterType::Bool, "Dead", &BossWalker::anim)
        .sets(ParameterType::Bool, "Idle", &BossWalker::anim)
        .sets(ParameterType::Bool, "Run", &BossWalker::anim)
        .sets(ParameterType::Trigger, "Damaged", &BossWalker::anim)
        .sets(ParameterType::Bool, "Attack", &BossWalker::anim)
        .sets(ParameterType::Bool, "Attack1", &BossWalker::anim)
        .sets(ParameterType::Bool, "Attack2", &BossWalker::anim)
        .sets(ParameterType::Bool, "Shoot", &BossWalker::anim);
}

}  // namespace saga
