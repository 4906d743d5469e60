/*
 * Hits and contacts end the monster by separate paths: a hit counts down the lives and ends it at
 * the last one, while an arrow or a trap removes it whatever lives are left. The hit path needs
 * the animator found at the start.
 */
#include "enemies/monster_lives.h"

#include "common/tags.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void MonsterLives::start() {
    animM = object().get<Animator>();
    rbM = object().get<RigidBody>();
}

void MonsterLives::ReceiveDamage() {
    if (livesMonster > 0) {
        --livesMonster;
        animM->set_trigger("Damage");
        // From 3 lives, the first two hits leave 2 and 1 and return here; the third leaves 0 and
        // goes on to the effect and the delayed removal.
        if (livesMonster > 0) return;
    }
    game().spawn(effect, object().position());
    game().destroy(&object(), TimeToDestroy);
}

void MonsterLives::on_trigger_enter(Collider& other) {
    // An arrow leaves it one more second and spawns no effect here.
    if (has_tag(other, tags::Arrow)) game().destroy(&object(), 1);
    if (has_tag(other, tags::Trap)) {
        game().destroy(&object());
        game().spawn(effect, object().position());
    }
}

void MonsterLives::bind(ClassBuilder<MonsterLives>& c) {
    c.field("animM", &MonsterLives::animM, "its animator, found when it starts")
        .field("livesMonster", &MonsterLives::livesMonster, "hits it takes; the last ends it")
        .field("rbM", &MonsterLives::rbM, "its body, found when it starts")
        .field("Force", &MonsterLives::Force)
        .field("TimeToDestroy", &MonsterLives::TimeToDestroy, "seconds from its last hit to its removal")
        .field("CorpseOfMonster", &MonsterLives::CorpseOfMonster)
        .field("effect", &MonsterLives::effect, "spawned where it ends")
        .field("PlusPositionX", &MonsterLives::PlusPositionX)
        .field("PlusPositionY", &MonsterLives::PlusPositionY);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Trigger, "Damage");
}

}  // namespace saga
