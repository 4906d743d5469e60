#include "app/desktop/input_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace saga::desktop {

std::string key_name(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

const char* pad_button_key(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "space";
        case SDL_CONTROLLER_BUTTON_B: return "o";
        case SDL_CONTROLLER_BUTTON_X: return "l";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "j";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "k";
        case SDL_CONTROLLER_BUTTON_START: return "p";
        case SDL_CONTROLLER_BUTTON_BACK: return "escape";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "w";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "s";
        default: return nullptr;
    }
}

float stick_value(int raw) {
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    float a = std::fabs(v);
    if (a <= stick_dead_zone) return 0;
    float out = (a - stick_dead_zone) / (1 - stick_dead_zone);
    return v < 0 ? -out : out;
}

}  // namespace saga::desktop
