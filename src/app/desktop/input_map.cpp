/*
 * Turns SDL key codes, pad buttons and raw stick readings into the key names and -1 .. 1 values
 * the input code works with, keeping no state between calls.
 */
#include "app/desktop/input_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/keys.h"

namespace saga::desktop {

std::string key_name(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // Through unsigned char, because tolower is undefined for negative values, and the bytes of a
    // non-ASCII key name can be negative as plain char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

const char* pad_button_key(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return keys::Jump;
        case SDL_CONTROLLER_BUTTON_B: return keys::Block;
        case SDL_CONTROLLER_BUTTON_X: return keys::Attack;
        case SDL_CONTROLLER_BUTTON_Y: return "e";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "i";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "h";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return keys::DashLeft;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return keys::DashRight;
        case SDL_CONTROLLER_BUTTON_START: return keys::Pause;
        case SDL_CONTROLLER_BUTTON_BACK: return "escape";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return keys::ClimbUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return keys::ClimbDown;
        default: return nullptr;
    }
}

float stick_value(int raw) {
    // -32768 / 32767 falls just below -1, hence the clamp.
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    float a = std::fabs(v);
    if (a <= stick_dead_zone) return 0;
    // Stretches what is left outside the dead zone, so the value grows from 0 without a jump:
    // 0.625 gives 0.375 / 0.75 = 0.5, and 1 stays 1.
    float out = (a - stick_dead_zone) / (1 - stick_dead_zone);
    return v < 0 ? -out : out;
}

}  // namespace saga::desktop
