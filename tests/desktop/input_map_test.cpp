/*
 * Pins how raw SDL input turns into what the game reads: keys become lower-case names, controller
 * buttons become the names of keys, and stick positions become values from -1 to 1. The functions
 * are called directly with SDL constants and raw numbers, so no device is needed.
 */
#include "app/desktop/input_map.h"

#include <gtest/gtest.h>

#include <string>

namespace saga::desktop {
namespace {

TEST(InputMap, KeysGoByTheirLowerCaseNames) {
    EXPECT_EQ(key_name(SDLK_SPACE), "space");
    EXPECT_EQ(key_name(SDLK_o), "o");
    EXPECT_EQ(key_name(SDLK_ESCAPE), "escape");
    EXPECT_EQ(key_name(SDLK_LEFT), "left");
}

TEST(InputMap, PadButtonsStandForTheGamesKeys) {
    struct Case {
        int button;
        const char* key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "space"},          {SDL_CONTROLLER_BUTTON_B, "o"},
        {SDL_CONTROLLER_BUTTON_X, "l"},              {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "j"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "k"},  {SDL_CONTROLLER_BUTTON_START, "p"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "w"},        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "s"},
    };
    // The std::string makes this compare characters instead of addresses; it also needs a non-null
    // name for every button in the table.
    for (const Case& c : cases) EXPECT_EQ(std::string(pad_button_key(c.button)), c.key);
    EXPECT_EQ(pad_button_key(SDL_CONTROLLER_BUTTON_DPAD_LEFT), nullptr) << "the d-pad's sides are the axis";
}

TEST(InputMap, ARestingStickGivesNothingAndAFullOneFull) {
    struct Case {
        int raw;
        float lo, hi;
    } cases[] = {
        {0, 0, 0},        {3000, 0, 0},         {-8000, 0, 0},  // drift of a worn stick
        {16384, 0.3f, 0.4f},                                     // half way: analog
        {32767, 1, 1},    {-32768, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // Half way gives about a third, not 0.5, because travel is counted from the edge of the
        // dead zone: were that 8000, (16384 - 8000) / (32767 - 8000) is 0.34. The negative end
        // reaches one step further than the positive one, yet must still give exactly -1.
        float v = stick_value(c.raw);
        EXPECT_GE(v, c.lo);
        EXPECT_LE(v, c.hi);
    }
}

}  // namespace
}  // namespace saga::desktop
