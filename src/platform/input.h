#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace saga {

// One injection, as a listener sees it.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, Axis, TouchAxis } kind;
    std::string name;
    float value = 0;  // the axis's value
};

// Keyboard keys by name ("space", "o", "p", "j", "k", "l", "s", "w", ...), the keyboard axis
// "Horizontal" and the on-screen axes ("Horizontal", "Pause"). The frame loop and the physics loop
// each see every went-down and went-up once: a press that falls between two physics steps still
// reaches the next step and is never seen twice.
class Input {
public:
    // Injection, by the desktop layer or a scenario.
    void key_down(const std::string& key);
    void key_up(const std::string& key);
    void set_axis(const std::string& name, float value);
    void set_touch_axis(const std::string& name, float value);
    // Sees every injection after it takes effect (a recording of the run); empty: none. Kept
    // through reset.
    void set_listener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }

    // Queries, answered for the loop that is running (frame or physics step).
    bool held(const std::string& key) const { return held_.count(key) != 0; }
    bool went_down(const std::string& key) const;
    bool went_up(const std::string& key) const;
    float axis(const std::string& name) const;        // keyboard axis, -1 .. 1
    float touch_axis(const std::string& name) const;  // on-screen axis

    // Called by the frame loop.
    void begin_frame();
    void begin_physics_step() { in_physics_ = true; }
    void end_physics_step();
    void end_frame_phase() { in_physics_ = false; }
    void reset();

private:
    struct Edges {
        std::set<std::string> down, up;
    };
    std::set<std::string> held_;
    std::map<std::string, float> axes_, touch_axes_;
    Edges pending_frame_, frame_, physics_;
    bool in_physics_ = false;
    std::function<void(const InputEvent&)> listener_;
};

}  // namespace saga
