#include "enemies/newspiderscript.h"

#include "common/tags.h"
#include "platform/class_builder.h"

namespace saga {

void newspiderscript::start() { rb = object().get<RigidBody>(); }

void newspiderscript::on_trigger_enter(Collider& other) {
    if (!has_tag(other, tags::Sword)) return;
    destroy_after(timeToDestroy);
    Blood->set_active(true);
    if (heart_left_) return;
    heart_left_ = true;
    NewHeart();
}

void newspiderscript::NewHeart() { spawn_at(hearts, heart_point); }

void newspiderscript::bind(ClassBuilder<newspiderscript>& c) {
    c.field("Lives", &newspiderscript::Lives)
        .field("timeToDestroy", &newspiderscript::timeToDestroy)
        .field("rb", &newspiderscript::rb)
        .field("Blood", &newspiderscript::Blood)
        .field("hearts", &newspiderscript::hearts)
        .op("NewHeart", &newspiderscript::NewHeart);
}

}  // namespace saga
