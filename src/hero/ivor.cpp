/*
 * Drives the hero from per-frame and per-physics-step callbacks, with operations that other
 * objects call by name. The frame update dresses him from the hub's flags, sets his run speed,
 * regenerates health and mana, checks for ground and shows death; the physics step reads the
 * guard, keys and pad and moves him. Health, mana and armour are not kept here but in the
 * game-wide gauge values, which both damage entries and the thrown spear change directly. The hub
 * reference is taken at start and used without a null test from then on, so a hub must exist.
 * Three animation states feed back through the small classes near the end.
 */
#include "hero/ivor.h"

#include <cmath>

#include "common/keys.h"
#include "common/skills.h"
#include "hero/blows.h"
#include "common/tags.h"
#include "hero/gauges.h"
#include "hero/spear.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/physics.h"

namespace saga {

namespace {
// A countdown shared by a regeneration: when it has run out, `value` gains `gain` (while below
// 101) and the countdown gains three seconds.
void regenerate(float& countdown, float& value, float gain, float dt) {
    // The frame that pays does not count down. Adding 3 rather than setting it carries the
    // overshoot over: a countdown of -0.01 becomes 2.99. At 101 or more nothing is added and the
    // countdown stays run out, so the first call after a loss pays at once.
    if (countdown > 0) {
        countdown -= dt;
    } else if (value < 101) {
        value += gain;
        countdown += 3;
    }
}
}  // namespace

// Looked up before start, so the template is ready for the first Shoot.
void ivor::awake() { spear = game().find_template("SPEAR"); }

void ivor::start() {
    // The upper bound is left out of the draw, so this gives 1 to 5 and an advert comes with one
    // start in five on average.
    randAD = game().random().range_int(1, 6);
    rb = object().get<RigidBody>();
    Anim = object().get<Animator>();
    gm = find_hub(game());
    timer = 0;
    // Must follow the hub lookup above, because it reads the skill flags through gm.
    SkillsUpdate();
    if (randAD == 5) game().adverts().show();
}

void ivor::update() {
    float dt = game().delta_time();
    UseArmor();
    // Uses isGrounded from the previous frame, since the ground check comes further down.
    StopIvor();
    const SkillFlags& skills = game().values<SkillFlags>();
    // References, not copies: what regenerate adds goes straight into the values the gauges share.
    float& health = game().values<Health>().health;
    float& mana = game().values<PowerBar>().Power;
    if (skills.skill_4 || gm->skill_Id_4 == 1) regenerate(healthTimer, health, 1, dt);
    isGrounded = game().physics().overlap_circle(feetPos->position().xy(), checkRadius, whatIsGround) != nullptr;
    Anim->set_bool("Grounded", isGrounded);  // the figure's fall and landing poses follow it
    // Set before the death test, so a scene that opens with health at 0 shows the panel but leaves
    // the death pose alone.
    if (health >= 1) lived_ = true;
    if (health < 1) {
        DeathModal->set_active(true);
        if (lived_) Anim->set_bool("Dead", true);  // however he fell: the death pose, held
    }
    // Both mana steps run on the one countdown, so with both it runs down twice a frame.
    if ((skills.skill_1 && !skills.skill_2) || gm->skill_Id_1 == 1) regenerate(timer, mana, 1, dt);
    // With both hub skills at 1, only the step that finds the countdown run out pays. At a frame
    // time of 0.02 the 3 seconds last about 75 frames, or 1.5 seconds, and the gain is 1 or 2
    // depending on which step gets there.
    if ((skills.skill_1 && skills.skill_2) || gm->skill_Id_2 == 1) regenerate(timer, mana, 2, dt);
}

void ivor::fixed_update() {
    Input& input = game().input();
    bool guard = input.held(keys::Block) || shield_held_;
    // Holds only until the next frame update, where StopIvor sets the speed afresh; that is how he
    // runs again after the guard drops without any code here restoring it.
    if (guard) SpeedX = 0;
    Anim->set_bool("Block", guard);  // he stands behind his shield
    if (!isGrounded) {
        // Armed on every airborne step and cleared by the first grounded one, so a landing gives
        // one puff however long he was in the air.
        spawnDust = true;
    } else if (spawnDust) {
        game().spawn(dustEffect, groundCheck->position());
        spawnDust = false;
    }
    // Tested after the guard and the dust, so a hero who dies in the air still raises dust when he
    // lands.
    if (fallen()) {
        // A fallen hero lies still: no keys or pad move, turn or lift him.
        directionX = 0;
        Anim->set_bool("Run", false);
        return;
    }
    // Has to come first: it computes directionX, and the run pose and the facing below are read
    // from its sign. A step of 0 keeps the facing he had, so he does not turn by the keys while
    // guarding.
    IvorRun();
    Anim->set_bool("Run", directionX != 0);
    if (directionX < 0) FlipLeft();
    else if (directionX > 0) FlipRight();
    // The key jumps as the on-screen button does: the take-off pose and sound, then the push. The
    // pose only comes with a jump that happens, so none plays later on its own.
    if (input.went_down(keys::Jump)) {
        if (can_jump()) PlayJumpAnimation();
        Jump();
    }

    // The on-screen pad: right needs more than 0.1, left anything below 0.
    float touch = input.touch_axis("Horizontal");
    if (touch > 0.1f) FlipRight();
    else if (touch < 0) FlipLeft();
    else return;
    // Adds its own move to the one IvorRun made in this step and overwrites directionX with the
    // pad's.
    IvorRunTouch();
    Anim->set_bool("Run", true);
}

void ivor::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::MonsterWeapon)) return;
    float& armor = game().values<ArmorBar>().armor;
    // Armour above 1 absorbs the whole hit, even when less than 5 is left: from 3 it drops to -2
    // and health loses nothing. The next hit then finds it below 1 and reaches health.
    if (armor > 1) {
        armor -= 5;
    } else if (armor < 1) {
        game().values<Health>().health -= 15;
        show_hurt(15);
    }
}

// Follows the same armour rule as the monster weapon trigger, but costs 10 health instead of 15
// and sets the death flag on the blow itself.
void ivor::ReceiveDamage() {
    float& armor = game().values<ArmorBar>().armor;
    float& health = game().values<Health>().health;
    if (armor > 1) {
        armor -= 5;
    } else if (armor < 1) {
        health -= 10;
        show_hurt(10);
        // Uses the same limit as update and fallen: 10.5 health less 10 leaves 0.5, which counts
        // as dead.
        if (health < 1) Anim->set_bool("death", true);
    }
}

void ivor::show_hurt(float lost) {
    damageEffect->set_active(true);
    Anim->set_trigger("Hurt");
    // The weight component is optional; without it the effect and the flinch still play.
    if (auto* weight = object().get<HurtWeight>()) weight->felt(lost);
}

// Mirrors the figure through its x scale and keeps watchingRight in step. Both throws choose their
// side from that flag, so changing the scale alone would send spears out behind him.
void ivor::FlipLeft() {
    object().set_local_scale({-1, 1, 1});
    watchingRight = false;
}

void ivor::FlipRight() {
    object().set_local_scale({1, 1, 1});
    watchingRight = true;
}

// Tests the conditions itself, so a button may call it at any time. It leaves isGrounded as it is;
// NotOnGround or the next ground check clears that.
void ivor::Jump() {
    if (can_jump()) rb->add_force({0, JumpForce});
}

// Only where the animation can take off at once: a trigger left waiting in a state with no way to
// the jump (sitting, guarding, swinging) would play the take-off later, with no jump.
void ivor::PlayJumpAnimation() {
    if (isGrounded && Anim->takes_trigger("Jump")) Anim->set_trigger("Jump");
}

// Lasts until the next frame update, where the ground check writes the flag again.
void ivor::NotOnGround() { isGrounded = false; }

// Blocks jumping and pad running through the flag; running by the axis in IvorRun does not look at
// it.
void ivor::SittingOn() {
    Sitting = true;
    Anim->set_bool("SittingOn", true);
}

void ivor::SittingOf() {
    Sitting = false;
    Anim->set_bool("SittingOn", false);
}

// Raises isBlocking at once, before the guard animation starts, while shield_held_ keeps the Block
// parameter on in each physics step.
void ivor::OnBlock() {
    isBlocking = true;
    shield_held_ = true;
}

void ivor::OffBlock() {
    isBlocking = false;
    shield_held_ = false;
}

// With a positive HitForce the push goes towards negative x here and towards positive x in
// FallenR.
void ivor::FallenL() { knock_down(-HitForce); }

void ivor::FallenR() { knock_down(HitForce); }

// Ignores further knocks until fallingIvor clears isFalling on leaving the falling state. Without
// that test, several hits in a row would add up their forces and throw him ever higher.
void ivor::knock_down(float sideways) {
    if (isFalling) return;
    Anim->set_trigger("Falling");
    rb->add_force({sideways, 0});
    rb->add_force({0, JumpForce});
    isFalling = true;
}

// The spear leaves on the side the hero faces, turned round for a throw to the left, so its
// impulse and its glide go the way he looks.
void ivor::Shoot() {
    // From x = 10 the spear appears at 12.5 when he faces right and at 7.5 when he faces left, one
    // unit above his position either way.
    float side = watchingRight ? 1.0f : -1.0f;
    Quat turn = watchingRight ? Quat{} : Quat::from_euler({0, 180, 0});
    Object* thrown = game().spawn(spear, object().position() + Vec3{2.5f * side, 1, 0}, turn * Game::template_rotation(spear));
    if (!thrown) return;
    Spear* s = thrown->get<Spear>();
    if (!s) {
        game().log().write("The spear template '" + spear.name + "' has no Spear");
        return;
    }
    s->Parent(&object());
    // The spear's right already points the way he faces if the template itself is unrotated, so
    // only the size of the axis counts. Facing left with the axis at -1, right is (-1, 0, 0) and
    // the product stays (-1, 0, 0); the signed axis would turn it back to the right. With the axis
    // at 0 the direction is zero.
    s->Direction(thrown->right() * std::abs(game().input().axis("Horizontal")));
}

// Any mana above 0 is enough for a throw, and the cost of 25 is taken after the spawn. The two
// templates carry the direction, so nothing is turned here.
void ivor::SpearOfOdin() {
    float& mana = game().values<PowerBar>().Power;
    if (mana <= 0) return;
    game().spawn(watchingRight ? NewSpearR : NewSpearL, SpearAppearspoint->position());
    mana -= 25;
}

bool ivor::fallen() { return lived_ && game().values<Health>().health < 1; }

// In the air StopMove has no effect, so a jump keeps its run speed. Running every frame, this also
// undoes the zero that a guard puts in SpeedX.
void ivor::StopIvor() { SpeedX = StopMove && isGrounded ? 0 : DefSpeed; }

void ivor::Death() {
    // An empty name leaves the scene running and logs the object's path, so the hero lacking a
    // level can be found.
    if (Level.empty()) {
        game().log().write("The hero has no level to reload: ivor.Level is empty on " + object().path());
        return;
    }
    game().load_scene(Level);
}

// Keeps y, which belongs to the body's forces, and puts z back to 0 on every move so he cannot
// drift out of the plane.
void ivor::move_by(float dx) {
    Vec3 at = object().position();
    object().set_position({at.x + dx, at.y, 0});
}

void ivor::IvorRun() {
    // A full axis at speed 5 with a step of 0.02 seconds gives 0.1 units.
    directionX = game().input().axis("Horizontal") * SpeedX * game().delta_time();
    move_by(directionX);
}

void ivor::IvorRunTouch() {
    // Returns before directionX is written, so it keeps the step IvorRun has just set.
    if (Sitting) return;
    directionX = game().input().touch_axis("Horizontal") * SpeedX * game().delta_time();
    move_by(directionX);
}

// Later pieces win: with two helmets flagged on the hub, the higher-numbered one is drawn.
void ivor::UseArmor() {
    // Called every frame, so a change on the hub shows at once. With helmets 1 and 2 flagged, this
    // block shows the first, the next hides it and shows the second, and the last only hides the
    // third. The else branches are what take a piece off once its flag clears. His own copies are
    // only cleared here, never set.
    if (gm->takeHelm1) {
        helm1->set_active(true);
        helm2->set_active(false);
        helm3->set_active(false);
        takeHelm2 = takeHelm3 = false;
    } else {
        helm1->set_active(false);
    }
    if (gm->takeHelm2) {
        helm2->set_active(true);
        helm1->set_active(false);
        helm3->set_active(false);
        takeHelm1 = takeHelm3 = false;
    } else {
        helm2->set_active(false);
    }
    if (gm->takeHelm3) {
        helm1->set_active(false);
        helm2->set_active(false);
        helm3->set_active(true);
        takeHelm1 = takeHelm2 = false;
    } else {
        helm3->set_active(false);
    }
    // Same scheme for the armour, independent of the helmets: with both flagged, the second is the
    // one left showing.
    if (gm->takeArmor1) {
        Armor1->set_active(true);
        Armor2->set_active(false);
        takeArmor2 = false;
    } else {
        Armor1->set_active(false);
    }
    if (gm->takeArmor2) {
        Armor2->set_active(true);
        Armor1->set_active(false);
        takeArmor1 = false;
    } else {
        Armor2->set_active(false);
    }
}

// Only reports; it changes no skill. One hub skill at 1 is enough to keep the log quiet.
void ivor::SkillsUpdate() {
    if (gm->skill_Id_1 != 1 && gm->skill_Id_2 != 1 && gm->skill_Id_3 != 1 && gm->skill_Id_4 != 1 && gm->skill_Id_5 != 1)
        game().log().write("No skills activated");
}

// Touches isBlocking alone, not shield_held_, so a guard held by the button still keeps the Block
// parameter on after the state is left.
void RaisedShield::on_state_enter(Animator& animator) {
    if (auto* hero = animator.object().get<ivor>()) hero->isBlocking = true;
}

void RaisedShield::on_state_exit(Animator& animator) {
    if (auto* hero = animator.object().get<ivor>()) hero->isBlocking = false;
}

void fallingIvor::on_state_exit(Animator& animator) {
    // Drops a trigger still pending, which would otherwise send him into the fall again right
    // after he got up.
    animator.reset_trigger("Falling");
    if (auto* hero = animator.object().get<ivor>()) hero->isFalling = false;
}

// Publishes fields and operations under their names. The private shield_held_ and lived_ stay out,
// so they change only through the methods above.
void ivor::bind(ClassBuilder<ivor>& c) {
    c.field("OnLadder", &ivor::OnLadder, "on a ladder (set by the ladders)")
        .field("climbedOnTop", &ivor::climbedOnTop, "has climbed to the top of a ladder (set by the ladders)")
        .field("ClimbUp", &ivor::ClimbUp, "climbing up a ladder (set by the ladders)")
        .field("ClimbDown", &ivor::ClimbDown, "climbing down a ladder (set by the ladders)")
        .field("DeathModal", &ivor::DeathModal, "the death panel, shown when his health falls below 1")
        .field("NewSpearL", &ivor::NewSpearL, "Odin's spear flying left")
        .field("NewSpearR", &ivor::NewSpearR, "Odin's spear flying right")
        .field("SpearAppearspoint", &ivor::SpearAppearspoint, "where Odin's spear appears")
        .field("rb", &ivor::rb, "his body, found when he starts")
        .field("Anim", &ivor::Anim, "his animator, found when he starts")
        .field("directionX", &ivor::directionX, "horizontal step of the current physics step, world units")
        .field("SpeedX", &ivor::SpeedX, "current run speed, world units per second")
        .field("DefSpeed", &ivor::DefSpeed, "normal run speed, world units per second")
        .field("JumpForce", &ivor::JumpForce, "upward force of a jump, and of a knock-down, newtons")
        .field("HitForce", &ivor::HitForce, "sideways force of a knock-down, newtons")
        .field("isFalling", &ivor::isFalling, "knocked down: no jumping and no further knock-down until he is up")
        .field("watchingRight", &ivor::watchingRight, "he faces right")
        .field("dustEffect", &ivor::dustEffect, "landing dust")
        .field("spawnDust", &ivor::spawnDust, "in the air since the last landing: dust is due when he lands")
        .field("groundCheck", &ivor::groundCheck, "where the landing dust appears")
        .field("isGrounded", &ivor::isGrounded, "the last ground check found ground")
        .field("feetPos", &ivor::feetPos, "centre of the ground check circle")
        .field("checkRadius", &ivor::checkRadius, "radius of the ground check circle, world units")
        .field("whatIsGround", &ivor::whatIsGround, "the layers that count as ground")
        .field("Sitting", &ivor::Sitting, "he sits: no touch running, no jumping")
        .field("Level", &ivor::Level, "the scene his death reloads (the level-name triggers replace it)")
        .field("spear", &ivor::spear, "the \"SPEAR\" template, whose Spear component `Shoot` throws")
        .field("helm1", &ivor::helm1, "the first helm drawn on him")
        .field("helm2", &ivor::helm2, "the second helm drawn on him")
        .field("helm3", &ivor::helm3, "the third helm drawn on him")
        .field("Armor1", &ivor::Armor1, "the first armour drawn on him")
        .field("Armor2", &ivor::Armor2, "the second armour drawn on him")
        .field("takeHelm1", &ivor::takeHelm1, "wears the first helm (his copy of the worn flag)")
        .field("takeHelm2", &ivor::takeHelm2, "wears the second helm (his copy of the worn flag)")
        .field("takeHelm3", &ivor::takeHelm3, "wears the third helm (his copy of the worn flag)")
        .field("takeArmor1", &ivor::takeArmor1, "wears the first armour (his copy of the worn flag; read by the satchel)")
        .field("takeArmor2", &ivor::takeArmor2, "wears the second armour (his copy of the worn flag)")
        .field("StopMove", &ivor::StopMove, "while set and on the ground, his run speed is 0")
        .field("gm", &ivor::gm, "the game hub, found when he starts")
        .field("timer", &ivor::timer, "seconds to the next mana regeneration")
        .field("healthTimer", &ivor::healthTimer, "seconds to the next health regeneration")
        .field("damageEffect", &ivor::damageEffect, "shown when a hit reaches his health")
        .field("takenGold", &ivor::takenGold, "gold from random gold pickups since he was created (the pause menu takes it back when it leaves the level)")
        .field("isBlocking", &ivor::isBlocking, "his shield is raised (fire hazards read it)")
        .field("randAD", &ivor::randAD, "the advert draw made at start, 1 to 5 (5 shows an advert)")
        .op("ReceiveDamage", &ivor::ReceiveDamage)
        .op("FlipLeft", &ivor::FlipLeft)
        .op("FlipRight", &ivor::FlipRight)
        .op("Jump", &ivor::Jump)
        .op("PlayJumpAnimation", &ivor::PlayJumpAnimation)
        .op("NotOnGround", &ivor::NotOnGround)
        .op("SittingOn", &ivor::SittingOn)
        .op("SittingOf", &ivor::SittingOf)
        .op("OnBlock", &ivor::OnBlock)
        .op("OffBlock", &ivor::OffBlock)
        .op("FallenL", &ivor::FallenL)
        .op("FallenR", &ivor::FallenR)
        .op("Shoot", &ivor::Shoot)
        .op("SpearOfOdin", &ivor::SpearOfOdin)
        .op("StopIvor", &ivor::StopIvor)
        .op("Death", &ivor::Death)
        .op("IvorRun", &ivor::IvorRun)
        .op("IvorRunTouch", &ivor::IvorRunTouch)
        .op("UseArmor", &ivor::UseArmor)
        .op("SkillsUpdate", &ivor::SkillsUpdate);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets(ParameterType::Bool, "Run")
        .sets(ParameterType::Bool, "death")
        .sets(ParameterType::Bool, "Dead")
        .sets(ParameterType::Trigger, "Jump")
        .sets(ParameterType::Bool, "SittingOn")
        .sets(ParameterType::Trigger, "Falling");
    // The template it throws, for saga check.
    c.spawns("SPEAR");
}

}  // namespace saga
