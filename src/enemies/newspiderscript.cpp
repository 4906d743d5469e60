/*
 * A sword contact schedules the spider's removal, shows its blood and, the first time only, leaves
 * a heart; contacts with other tags do nothing.
 */
#include "enemies/newspiderscript.h"

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

void newspiderscript::start() { rb = object().get<RigidBody>(); }

void newspiderscript::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    destroy_after(timeToDestroy);
    Blood->set_active(true);
    // Later blows before the removal still run the two lines above, but stop here. The flag guards
    // only this path: NewHeart called as an operation does not look at it.
    if (heart_left_) return;
    heart_left_ = true;
    NewHeart();
}

void newspiderscript::NewHeart() { spawn_at(hearts, heart_point); }

void newspiderscript::bind(ClassBuilder<newspiderscript>& c) {
    c.field("Lives", &newspiderscript::Lives)
        .field("timeToDestroy", &newspiderscript::timeToDestroy, "seconds from a sword blow to its removal")
        .field("rb", &newspiderscript::rb, "its body, found when it starts")
        .field("Blood", &newspiderscript::Blood, "shown when a sword blow hits it")
        .field("hearts", &newspiderscript::hearts, "the heart it leaves, at a fixed point of its scene, at the first sword blow")
        .op("NewHeart", &newspiderscript::NewHeart);
}

}  // namespace saga
