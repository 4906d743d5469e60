#include "hero/blows.h"

#include "platform/camera.h"
#include "platform/class_builder.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/preferences.h"

namespace saga {

namespace {
// The animator that poses an object: its own, or that of the nearest parent with one (a hit box
// or a body part is struck, the whole figure flinches).
Animator* posing(Object* o) {
    for (; o; o = o->parent())
        if (auto* a = o->get<Animator>()) return a;
    return nullptr;
}
}  // namespace

void SwordBite::on_trigger_enter(Collider& other) {
    if (!struck.contains(other.object().layer())) return;
    if (Animator* a = posing(&other.object())) a->hold(holdFrames);
    if (sparks) game().spawn(sparks, object().position());
}

void SwordBite::bind(ClassBuilder<SwordBite>& c) {
    c.field("struck", &SwordBite::struck, "the layers whose figures a blow holds")
        .field("holdFrames", &SwordBite::holdFrames, "how long the struck figure's pose holds, frames")
        .field("sparks", &SwordBite::sparks, "spawned at the blade on a blow");
}

void HurtWeight::start() {
    Camera* camera = game().find_component<Camera>();
    rig_ = camera ? posing(&camera->object()) : nullptr;
}

void HurtWeight::felt(float health) {
    if (figure) figure->hold(holdFrames);
    bool shakes = game().values<Preferences>().camera_shake;  // the player may have turned it off
    if (rig_ && shakes && health >= heavyBlow && rig_->takes_trigger("Shake")) rig_->set_trigger("Shake");
}

void HurtWeight::bind(ClassBuilder<HurtWeight>& c) {
    c.field("figure", &HurtWeight::figure, "the hero's animator, held on a blow")
        .field("holdFrames", &HurtWeight::holdFrames, "how long his pose holds on a blow, frames")
        .field("heavyBlow", &HurtWeight::heavyBlow, "health lost to one blow at or above which the camera shakes");
}

}  // namespace saga
