/*
 * Each key edge is recorded twice, in pending_frame_ and in physics_, so the frame loop and the
 * physics loop use it up independently. begin_frame publishes the pending edges for one frame,
 * while physics_ gathers them until end_physics_step empties it, however many frames that takes.
 * in_physics_ picks which of the two went_down and went_up read.
 */
#include "platform/input.h"

namespace saga {

void Input::key_down(const std::string& key) {
    held_.insert(key);
    pending_frame_.down.insert(key);
    physics_.down.insert(key);
    if (listener_) listener_({InputEvent::Kind::KeyDown, key});
}

void Input::key_up(const std::string& key) {
    held_.erase(key);
    pending_frame_.up.insert(key);
    physics_.up.insert(key);
    if (listener_) listener_({InputEvent::Kind::KeyUp, key});
}

void Input::set_axis(const std::string& name, float value) {
    axes_[name] = value;
    if (listener_) listener_({InputEvent::Kind::Axis, name, value});
}

void Input::set_touch_axis(const std::string& name, float value) {
    touch_axes_[name] = value;
    if (listener_) listener_({InputEvent::Kind::TouchAxis, name, value});
}

bool Input::went_down(const std::string& key) const {
    return (in_physics_ ? physics_ : frame_).down.count(key) != 0;
}

bool Input::went_up(const std::string& key) const {
    return (in_physics_ ? physics_ : frame_).up.count(key) != 0;
}

float Input::axis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

float Input::touch_axis(const std::string& name) const {
    auto it = touch_axes_.find(name);
    return it == touch_axes_.end() ? 0.0f : it->second;
}

void Input::begin_frame() {
    frame_ = std::move(pending_frame_);
    // A moved-from set has unspecified contents, so it is emptied explicitly.
    pending_frame_ = {};
}

void Input::end_physics_step() {
    physics_ = {};
    in_physics_ = false;
}

void Input::reset() {
    // Taken out first, since assigning a fresh Input would drop it too.
    auto listener = std::move(listener_);
    *this = Input{};
    listener_ = std::move(listener);
}

}  // namespace saga
