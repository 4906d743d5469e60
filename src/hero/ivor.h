#pragma once

#include <string>

#include "common/hub.h"
#include "common/tags.h"
#include "hero/unit.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/rigid_body.h"

namespace saga {

// The hero. Runs by setting its position, jumps and gets knocked down by forces on its body, and
// is the one entry of damage to the hero: armour first, then health.
class ivor : public Unit {
    SAGA_CLASS(ivor, Unit)
public:
    static void bind(ClassBuilder<ivor>& c);
    bool OnLadder = false;
    bool climbedOnTop = false;
    bool ClimbUp = false;
    bool ClimbDown = false;
    ObjectRef DeathModal;
    TemplateRef NewSpearL;
    TemplateRef NewSpearR;
    ObjectRef SpearAppearspoint;
    Ref<RigidBody> rb;
    Ref<Animator> Anim;
    float directionX = 0;
    float SpeedX = 0;
    float DefSpeed = 0;
    float JumpForce = 15;
    float HitForce = 0;
    bool isFalling = false;
    bool watchingRight = true;
    TemplateRef dustEffect;
    bool spawnDust = false;
    ObjectRef groundCheck;
    bool isGrounded = false;
    ObjectRef feetPos;
    float checkRadius = 0;
    LayerMask whatIsGround;
    bool Sitting = false;
    std::string Level;
    TemplateRef spear;  // the "SPEAR" template, whose Spear component `Shoot` throws
    ObjectRef helm1;
    ObjectRef helm2;
    ObjectRef helm3;
    ObjectRef Armor1;
    ObjectRef Armor2;
    bool takeHelm1 = false;
    bool takeHelm2 = false;
    bool takeHelm3 = false;
    bool takeArmor1 = false;
    bool takeArmor2 = false;
    bool StopMove = false;
    Ref<Hub> gm;
    float timer = 0;
    float healthTimer = 0;
    ObjectRef damageEffect;
    int takenGold = 0;
    bool isBlocking = false;
    int randAD = 0;

    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;
    void on_trigger_enter(Collider& other) override;

    void ReceiveDamage() override;
    // The hero faces by the sign of its horizontal scale, not by rotation.
    void FlipLeft();
    void FlipRight();

    void Jump();
    void PlayJumpAnimation();
    void NotOnGround();
    void SittingOn();
    void SittingOf();
    void OnBlock();
    void OffBlock();
    void FallenL();
    void FallenR();
    void Shoot();
    void SpearOfOdin();
    void StopIvor();
    void Death();
    void IvorRun();
    void IvorRunTouch();
    void UseArmor();
    void SkillsUpdate();

    // He has died in this scene: his health fell below 1 after he stood with 1 or more. (A scene
    // that never gave him health has no death to show.)
    bool fallen();

private:
    bool can_jump() const { return isGrounded && !Sitting && !isFalling; }
    void knock_down(float sideways);
    void show_hurt(float lost);  // a hit that took `lost` health: the damage effect, the flinch and its weight
    void move_by(float dx);

    // OnBlock from the scene (a button) holds the guard as the O key does, until OffBlock: the
    // animation's own moments no longer lower it.
    bool shield_held_ = false;
    bool lived_ = false;  // his health has been 1 or more in this scene
};

// The hero's object ("Player"), whether or not it carries an `ivor`; null when there is none.
inline Object* find_hero_object(Game& game) { return game.find_with_tag(tags::Player); }
// The hero of the scene; null when there is none.
inline Ref<ivor> find_hero(Game& game) { return game.find_tagged<ivor>(tags::Player); }
// The hero's object and its `ivor`, as what homes in on him takes them when it starts; the
// object alone when it carries no `ivor`.
inline void find_hero(Game& game, Ref<ivor>& hero, ObjectRef& target) {
    Object* o = find_hero_object(game);
    target = o;
    hero = o ? o->get<ivor>() : nullptr;
}

// On the hero's guard and dash animation states: the shield is raised while the state plays,
// and lowered when it is left however early.
class RaisedShield : public StateBehaviour {
    SAGA_CLASS(RaisedShield, StateBehaviour)
public:
    void on_state_enter(Animator& animator) override;
    void on_state_exit(Animator& animator) override;
};

// On the hero's falling animation state: leaving it ends the knock-down.
class fallingIvor : public StateBehaviour {
    SAGA_CLASS(fallingIvor, StateBehaviour)
public:
    void on_state_exit(Animator& animator) override;
};

}  // namespace saga
