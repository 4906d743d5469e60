/*
 * Tracks which pointers hold the pad or the pause button and turns them into axis values.
 * pointer_down records an owner under the pointer's id, pointer_move updates where it is and
 * pointer_up drops it. The axis values and the knob are worked out from the owners on demand; only
 * pause_clicked_ outlives its owner, until frame_read.
 */
#include "app/desktop/controls.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/view.h"

namespace saga::desktop {

float pad_value(float offset, float radius) {
    if (radius <= 0) return 0;
    float t = offset / radius;
    float a = std::fabs(t);
    if (a <= pad_dead_zone) return 0;
    // With a radius of 110 and an offset of 55, a is 0.5, halfway from 0.15 to 0.85, which gives
    // 0.2 + 0.8 * 0.5 = 0.6. Past 0.85 the min holds it at 1.
    float v = std::min(1.0f, pad_least + (1 - pad_least) * (a - pad_dead_zone) / (pad_full - pad_dead_zone));
    return t < 0 ? -v : v;
}

Vec2 OnScreenControls::pause_centre() const {
    return {virtual_width - 20 - pause_half(), virtual_height - 20 - pause_half()};
}

bool OnScreenControls::pointer_down(long long id, Vec2 p) {
    Vec2 pc = pause_centre();
    if (pause_shown_ && std::fabs(p.x - pc.x) <= pause_half() && std::fabs(p.y - pc.y) <= pause_half()) {
        owners_[id] = {Part::Pause, p};
        pause_clicked_ = true;
        return true;
    }
    // The pad catches a little outside its ring: thumbs land roughly.
    if (pad_shown_ && (p - pad_centre()).length() <= pad_radius() * 1.3f && !pad_held()) {
        owners_[id] = {Part::Pad, p};
        return true;
    }
    return false;
}

void OnScreenControls::pointer_move(long long id, Vec2 p) {
    auto it = owners_.find(id);
    if (it != owners_.end()) it->second.at = p;
}

bool OnScreenControls::pointer_up(long long id) { return owners_.erase(id) != 0; }

const OnScreenControls::Owner* OnScreenControls::pad_pointer() const {
    for (auto& [id, o] : owners_)
        if (o.part == Part::Pad) return &o;
    return nullptr;
}

float OnScreenControls::horizontal() const {
    const Owner* o = pad_pointer();
    return o ? pad_value(o->at.x - pad_centre().x, pad_radius()) : 0.0f;
}

float OnScreenControls::pause() const {
    if (pause_clicked_) return 1;
    for (auto& [id, o] : owners_)
        if (o.part == Part::Pause) return 1;
    return 0;
}

Vec2 OnScreenControls::knob() const {
    Vec2 c = pad_centre();
    const Owner* o = pad_pointer();
    if (!o) return c;
    // The owning finger may slide anywhere on the screen; the knob stays on the pad's middle line
    // and within its radius.
    float dx = std::clamp(o->at.x - c.x, -pad_radius(), pad_radius());
    return {c.x + dx, c.y};
}

}  // namespace saga::desktop
