/*
 * Spawns templates at the position of a wired object, on a timer, on a tagged contact or when an
 * op is called. The timer adds up frame time in update and begins again from zero at each
 * activation. The contact spawner destroys its own object after spawning, while the op-driven ones
 * can be called repeatedly. Positions are read at the moment of the spawn, so a moving marker
 * moves the next copy.
 */
#include "scripting/spawners.h"

#include "common/tags.h"
#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

// Overwrites whatever Timer held, so time counted before the component was hidden is not carried
// over.
void InstantiateTimer::on_enable() { Timer = 0; }

void InstantiateTimer::start() {
    // Written as a negated comparison so that a NaN interval is refused along with zero and
    // negative ones.
    if (!(TimeA > 0))
        game().log().write("InstantiateTimer on " + object().path() +
                               " spawns nothing: TimeA must be above 0 seconds, found ",
                           static_cast<double>(TimeA));
}

void InstantiateTimer::update() {
    // Without this test an interval of 0 would spawn a copy every frame, since Timer >= 0 would
    // hold each time.
    if (!(TimeA > 0)) return;
    Timer += game().delta_time();
    if (Timer >= TimeA) {
        game().spawn(CreateGO, PostionWhereCreated->position());
        // The excess is dropped, not carried over. With TimeA 1 and frames of 0.4 seconds, Timer
        // reaches 0.4, 0.8, then 1.2 and spawns; the next copy comes 1.2 seconds later. A long
        // frame still spawns only one.
        Timer = 0;
    }
}

// Once it is going the engine gives it no more contacts: two touches in one frame spawn one copy.
void instatiate_by_tag::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tagOfOtherObj.c_str())) return;
    game().spawn(instantiateThis, InstantiateHere->position());
    game().destroy(&object());
}

void InstantiateParticals::Appearing() { game().spawn(effect, ObjectPostion->position()); }

void InstantiateTimer::bind(ClassBuilder<InstantiateTimer>& c) {
    c.field("Timer", &InstantiateTimer::Timer, "seconds since the last spawn")
        .field("TimeA", &InstantiateTimer::TimeA, "seconds between spawns (above 0)")
        .field("CreateGO", &InstantiateTimer::CreateGO, "the template it spawns")
        .field("PostionWhereCreated", &InstantiateTimer::PostionWhereCreated, "where the copies appear");
}

void instatiate_by_tag::bind(ClassBuilder<instatiate_by_tag>& c) {
    c.field("tagOfOtherObj", &instatiate_by_tag::tagOfOtherObj, "the tag of what sets it off")
        .field("instantiateThis", &instatiate_by_tag::instantiateThis, "spawned once")
        .field("InstantiateHere", &instatiate_by_tag::InstantiateHere, "where it appears");
    // The tag it compares with, for saga check.
    c.tag_field(&instatiate_by_tag::tagOfOtherObj);
}

void InstantiateParticals::bind(ClassBuilder<InstantiateParticals>& c) {
    c.field("effect", &InstantiateParticals::effect, "spawned by Appearing")
        .field("ObjectPostion", &InstantiateParticals::ObjectPostion, "where the effect appears")
        .op("Appearing", &InstantiateParticals::Appearing);
}

void InstantiateIT::CreateTheObject() {
    // The facing is read at the call, so a giant that turns beforehand gets the template for its
    // new side.
    game().spawn(thisJotun->isFacedRight ? CreatedGMR : CreatedGM, Point->position());
}

void InstantiateIT::bind(ClassBuilder<InstantiateIT>& c) {
    c.field("CreatedGM", &InstantiateIT::CreatedGM, "spawned while the giant faces left")
        .field("CreatedGMR", &InstantiateIT::CreatedGMR, "spawned while the giant faces right")
        .field("Point", &InstantiateIT::Point, "where it appears")
        .field("thisJotun", &InstantiateIT::thisJotun, "the giant whose facing picks the template")
        .op("CreateTheObject", &InstantiateIT::CreateTheObject);
}

}  // namespace saga
