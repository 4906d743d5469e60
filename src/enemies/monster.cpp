/*
 * Each frame sets the animation to idle and, when the hero is nearer than the chase radius, takes
 * one chase step that sets it to running. The animator is fetched on waking and the hero on
 * starting, and the frame step relies on both. Contacts act apart from it, passing a spear hit on
 * as damage or showing the attack. The second monster type swaps the frame step for a template
 * lookup and keeps the contacts.
 */
#include "enemies/monster.h"

#include <cmath>

#include "enemies/conventions.h"
#include "hero/ivor.h"
#include "hero/spear.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void Monster::awake() { animator = object().get<Animator>(); }

void Monster::start() { Ivor = find_hero_object(game()); }

void Monster::update() {
    // Idle goes in first and Run overwrites it in the same frame; an Attack written by a contact
    // is replaced in the same way at the next frame.
    State(CharState::Idle);
    if ((Ivor->position() - object().position()).length() < distance) Run();
}

void Monster::Run() {
    State(CharState::Run);
    bool right = on_local_right(object(), Ivor->position());
    // The way to walk is taken before the turn, so it is the hero's side as seen before turning.
    Vec3 direction = object().right() * (right ? 1.0f : -1.0f);
    if (right) FlipRight();
    else FlipLeft();
    Vec3 p = object().position();
    // With MonsterSpeed 5 and a 0.02 s frame, the step is 0.1 units toward a point one unit away.
    object().set_position(move_towards(p, p + direction, MonsterSpeed * game().delta_time()));
}

float Monster::Distanse(float pos1, float pos2) { return std::fabs(pos1 - pos2); }

void Monster::on_trigger_enter(Collider& other) {
    if (other.object().get<Spear>()) ReceiveDamage();
    if (other.object().get<ivor>()) State(CharState::Attack);
}

void Monster::State(CharState s) { animator->set_integer("State", static_cast<int>(s)); }

// Monster::update is not called, so this type neither chases nor writes Idle each frame.
void MoveableMonster::update() { spear = game().find_template("SPEAR"); }

void Monster::bind(ClassBuilder<Monster>& c) {
    c.field("Ivor", &Monster::Ivor, "the hero's object, found when it starts")
        .field("MonsterSpeed", &Monster::MonsterSpeed, "chase speed, world units per second")
        .field("distance", &Monster::distance, "it chases the hero while nearer than this, world units")
        .field("MonsterLives", &Monster::MonsterLives, "lives, read and set through mLives (a value above 4 is ignored)")
        .field("animator", &Monster::animator, "its animator, found when it wakes; State shows what it does")
        .op("Run", &Monster::Run);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Int, "State");
}

void MoveableMonster::bind(ClassBuilder<MoveableMonster>& c) {
    c.field("speed", &MoveableMonster::speed)
        .field("spear", &MoveableMonster::spear, "the \"SPEAR\" template, looked up every frame");
    // The template it throws, for saga check.
    c.spawns("SPEAR");
}

}  // namespace saga
