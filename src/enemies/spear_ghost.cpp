#include "enemies/spear_ghost.h"

#include "common/tags.h"
#include "platform/animator.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

void GhostConroller::start() {
    // Replaces whatever the bound field held; the trigger is set on it at once, so the ghost's
    // object has to carry an Animator.
    anim = object().get<Animator>();
    anim->set_trigger(AnimationTriggerName);
}

void GhostConroller::update() {
    if (!IsGhostMovable) return;
    if (!Rotated) MoveGhostLeft();
    if (Rotated) MoveGhostRight();
}

void GhostConroller::on_trigger_enter(Collider& other) {
    // No health is counted: one contact with any of these tags is enough. The marker test below
    // still runs for the same contact.
    if (has_tag(other, tags::Arrow) || has_tag(other, tags::Trap) || has_tag(other, tags::Sword))
        trap_death(effect, 0);
    mirror_on_marker(other, {ScaleX, ScaleY, ScaleZ}, Rotated);
}

// The spear cannot name its thrower in its template, so the thrower binds itself to the copy
// before the copy starts and throws. A fallen hero is let be: no spear is thrown at him.
void GhostConroller::SpearThrow() {
    if (hero_fallen()) return;
    Object* spear = game().spawn(GhostSpear, object().position());
    if (!spear) return;
    if (auto* thrown = spear->get<TestSpearThrowwing>()) thrown->GC = this;
}

void TestSpearThrowwing::start() {
    // Shoot pushes through rb, so the body has to be fetched first.
    rb = object().get<RigidBody>();
    game().destroy(&object(), TimeToDestroy);
    Shoot();
}

void TestSpearThrowwing::Shoot() {
    // The sign carries the direction: with ThrowPower 10 and a right axis of (1, 0, 0), a rotated
    // ghost gives an impulse of (10, 0), an unrotated one (-10, 0). GC is read on each call, so it
    // must be set whenever this runs.
    Vec3 along = object().right() * (GC->Rotated ? ThrowPower : -ThrowPower);
    rb->add_impulse(along.xy());
}

void TestSpearThrowwing::update() {
    // Clearing the flag after the shot makes each request worth one extra impulse, on top of the
    // one from start.
    if (!ThrowSpear) return;
    Shoot();
    ThrowSpear = false;
}

void TestSpearThrowwing::on_trigger_enter(Collider& other) {
    // The spear deals no damage itself; it stays for another 0.2 seconds after touching the hero.
    if (is_hero(other)) game().destroy(&object(), 0.2f);
}

void GhostConroller::bind(ClassBuilder<GhostConroller>& c) {
    c.field("anim", &GhostConroller::anim, "its animator, found when it starts")
        .field("AnimationTriggerName", &GhostConroller::AnimationTriggerName, "the animation trigger set when it starts")
        .field("GhostSpeed", &GhostConroller::GhostSpeed, "patrol speed, world units per second")
        .field("IsGhostMovable", &GhostConroller::IsGhostMovable, "it patrols")
        .field("effect", &GhostConroller::effect, "spawned when a sword, spear or trap ends it")
        .field("Rotated", &GhostConroller::Rotated, "mirrored by the first turn marker: it patrols right")
        .field("GhostSpear", &GhostConroller::GhostSpear, "the spear it throws, spawned where it stands")
        .field("SpearAppearsHere", &GhostConroller::SpearAppearsHere)
        .field("ScaleX", &GhostConroller::ScaleX, "its scale along x, restored by the second turn marker (the first mirrors it)")
        .field("ScaleY", &GhostConroller::ScaleY, "its scale along y, restored by the second turn marker")
        .field("ScaleZ", &GhostConroller::ScaleZ, "its scale along z, restored by the second turn marker")
        .op("MoveGhostLeft", &GhostConroller::MoveGhostLeft)
        .op("MoveGhostRight", &GhostConroller::MoveGhostRight)
        .op("SpearThrow", &GhostConroller::SpearThrow);
    // The animation parameters it sets on its own animator, for saga check.
    c.sets_named_by(ParameterType::Trigger, &GhostConroller::AnimationTriggerName);
}

void TestSpearThrowwing::bind(ClassBuilder<TestSpearThrowwing>& c) {
    c.field("rb", &TestSpearThrowwing::rb, "its body, found when it starts; the throw pushes it")
        .field("speed", &TestSpearThrowwing::speed)
        .field("TimeToDestroy", &TestSpearThrowwing::TimeToDestroy, "seconds of flight before it is removed")
        .field("ThrowPower", &TestSpearThrowwing::ThrowPower, "impulse along its own right at a throw, the way the thrower faces, newton-seconds")
        .field("ThrowSpear", &TestSpearThrowwing::ThrowSpear, "throw once more in the next frame")
        .field("GC", &TestSpearThrowwing::GC, "the ghost that threw it, set at the throw: its Rotated tells which way")
        .op("Shoot", &TestSpearThrowwing::Shoot);
}

}  // namespace saga
