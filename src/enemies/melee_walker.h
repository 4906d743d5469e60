#pragma once

#include <initializer_list>
#include <string>

#include "enemies/enemy_base.h"
#include "platform/animator.h"
#include "platform/slider.h"
#include "platform/sound_source.h"

namespace saga {

// The base of the walkers that see the hero, walk up to it and strike within reach. It holds the
// fields all of them have, and the pieces of their steps and contacts that they share, the chase
// among them; each walker runs its own steps in its own order and gives its chase its own pose.
// No scene can add it.
class MeleeWalker : public EnemyBase {
    SAGA_CLASS(MeleeWalker, EnemyBase)
public:
    static void bind(ClassBuilder<MeleeWalker>& c);
    float health = 0;
    Ref<Slider> healthBar;
    float speed = 0;
    float defSpeed = 0;
    bool isFacedRight = false;
    Ref<Animator> anim;
    Ref<Animator> CameraAnim;
    ObjectRef thisObject;
    ObjectRef target;
    float Distance = 0;
    float attackDistance = 0;
    float visibleZone = 0;
    bool playerDetected = false;
    bool readyToAttack = false;
    bool monsterIsAttacking = false;
    TemplateRef blood;
    ObjectRef bloodPoint;
    Ref<SoundSource> Hit;
    TemplateRef deathEffect;
    TemplateRef BlackExplore;

    void MoveR() { step(speed, true); }
    void MoveL() { step(speed, false); }
    void StopMonster() { speed = 0; }
    // The turn toward the hero: a half turn when the hero is on the walker's local right, and
    // the facing flag toggled with it.
    virtual void Fliping();

protected:
    MeleeWalker() = default;

    void measure() { Distance = distance_2d(thisObject->position(), target->position()); }
    // The chase steps, right then left. The second reads the facing the first may have turned:
    // a step that turns the walker round moves it both ways.
    void chase();
    // One step toward the side `right`: the turn, a step move by the speed as it stands (so the
    // first step after a halt stands), then the walking speed for the steps after.
    void advance(bool right);
    // What a chase step sets after "Run", and its line: each family's own.
    virtual void chase_pose(bool right) = 0;
    // A sword blow: the health falls by `amount`, the hit sound plays and the damage line is
    // written.
    void struck(float amount);
    // A fallen hero is let be: while he is down the walker neither sees nor reaches him, stands,
    // and lowers its weapon (the run and the `attacks` bools off). True then, and the caller's
    // step ends there.
    bool lets_fallen_hero_be(std::initializer_list<std::string> attacks);

private:
    void chase_step(bool right);
};

// The walkers that carry loot, all but the shielded draugr: the delay of their destruction when
// they die of their wounds, the loot and its drop, and the trap contact that drops it. No scene
// can add it.
class LootWalker : public MeleeWalker {
    SAGA_CLASS(LootWalker, MeleeWalker)
public:
    static void bind(ClassBuilder<LootWalker>& c);
    float timeToDestroy = 0;
    bool withLoot = false;
    TemplateRef loot;

    void DropLoot() { drop_loot(withLoot, loot, bloodPoint); }

protected:
    LootWalker() = default;

    // A "Trap" contact: the loot if any, the death trigger and the dark explosion, and removal
    // half a second later.
    void trapped();
};

}  // namespace saga
