#pragma once

#include <SDL.h>

#include <string>

namespace saga::desktop {

// The name the game knows a key by: SDL's name in lower case ("space", "a", "escape", "left").
std::string key_name(SDL_Keycode key);

// The key a gamepad button stands for, or nullptr. A jumps, B blocks, X strikes, Y interacts,
// the shoulder buttons dash left and right, Start pauses, Back is escape; the d-pad's up and
// down climb; the left stick's click opens the satchel, the right stick's the keys card.
const char* pad_button_key(int button);

// The triggers throw the spear (left) and Odin's spear (right) once pressed past the threshold.
inline constexpr const char* pad_left_trigger_key = "q";
inline constexpr const char* pad_right_trigger_key = "r";
inline constexpr float trigger_threshold = 0.5f;

// A stick axis reading (-32768 .. 32767) as -1 .. 1, with a dead zone around the centre so a
// resting stick never moves the hero.
float stick_value(int raw);
inline constexpr float stick_dead_zone = 0.25f;

// Beyond this the stick's vertical deflection holds the climb keys.
inline constexpr float stick_climb_threshold = 0.6f;

}  // namespace saga::desktop
