#include "platform/auto_hide.h"

#include "platform/class_builder.h"
#include "platform/game.h"

namespace saga {

namespace {
constexpr double clock_epsilon = 1e-6;  // as for delayed destruction: a time reached exactly is due
}

void AutoHide::on_enable() { hide_at_ = game().time() + seconds; }

void AutoHide::update() {
    if (game().time() + clock_epsilon >= hide_at_) object().set_active(false);
}

void AutoHide::bind(ClassBuilder<AutoHide>& c) { c.field("seconds", &AutoHide::seconds, "game time from each activation to deactivation"); }

}  // namespace saga
