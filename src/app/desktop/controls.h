#pragma once

#include <map>

#include "platform/math.h"

namespace saga::desktop {

// The drag pad's value for a finger `offset` virtual pixels right of the pad's centre: nothing
// inside the dead zone, so a resting thumb never moves the hero; past it at least `pad_least`
// (the hero turns right only above 0.1, so a smaller value would move it one way and not the
// other), rising evenly to full speed at `pad_full` of the radius; -1 .. 1.
float pad_value(float offset, float radius);
inline constexpr float pad_dead_zone = 0.15f;  // of the radius
inline constexpr float pad_least = 0.2f;
inline constexpr float pad_full = 0.85f;  // of the radius

// The on-screen input layer: the movement pad bottom left (axis "Horizontal") and the pause
// button top right (axis "Pause"), for the mouse and any number of fingers. Positions are virtual
// pixels, origin bottom left.
class OnScreenControls {
public:
    void set_size(float size) { size_ = size; }  // 1 = the standard size
    void set_pad_shown(bool shown) { pad_shown_ = shown; }
    bool pad_shown() const { return pad_shown_; }
    void set_pause_shown(bool shown) { pause_shown_ = shown; }
    bool pause_shown() const { return pause_shown_; }

    // Low in the corner, under the ground line of the levels, so the pad covers no door or path.
    Vec2 pad_centre() const { return {40 + 140 * size_, 20 + 60 * size_}; }
    float pad_radius() const { return 110 * size_; }
    Vec2 pause_centre() const;
    float pause_half() const { return 38 * size_; }

    // A pointer went down: true when the controls take it (it is then theirs until it goes up).
    bool pointer_down(long long id, Vec2 p);
    void pointer_move(long long id, Vec2 p);
    // True when the pointer was the controls'.
    bool pointer_up(long long id);
    void release_all() { owners_.clear(); }

    float horizontal() const;
    // 1 while the pause button is held, and for the frame after a press released before any
    // frame saw it (a quick click).
    float pause() const;
    // The game has read the controls for a frame.
    void frame_read() { pause_clicked_ = false; }
    bool pad_held() const { return pad_pointer() != nullptr; }
    Vec2 knob() const;  // where the pad's knob is drawn

private:
    enum class Part { Pad, Pause };
    struct Owner {
        Part part;
        Vec2 at;
    };
    const Owner* pad_pointer() const;
    float size_ = 1;
    bool pad_shown_ = true;
    bool pause_shown_ = true;
    bool pause_clicked_ = false;
    std::map<long long, Owner> owners_;
};

}  // namespace saga::desktop
