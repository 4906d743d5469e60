#include "app/desktop/controls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace saga::desktop {
namespace {

TEST(PadValue, DeadZoneThenAtLeastEnoughToTurnThenFullSpeed) {
    struct Case {
        float fraction;  // of the radius, right of the centre
        float lo, hi;
    } cases[] = {
        {0, 0, 0},          {0.1f, 0, 0},      {0.15f, 0, 0},   // resting thumb: nothing
        {0.16f, 0.2f, 0.25f},                                   // just past: enough to turn right
        {0.5f, 0.55f, 0.65f},                                   // analog in between
        {0.85f, 1, 1},      {1, 1, 1},         {3, 1, 1},       // full speed, never more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        float v = pad_value(c.fraction * 100, 100);
        EXPECT_GE(v, c.lo);
        EXPECT_LE(v, c.hi);
        EXPECT_FLOAT_EQ(pad_value(-c.fraction * 100, 100), -v) << "left mirrors right";
    }
    EXPECT_GT(pad_value(16, 100), 0.1f);  // the hero turns right only above 0.1
    EXPECT_EQ(pad_value(50, 0), 0);
}

TEST(OnScreenControls, ThePadFollowsItsFingerAndLetsGo) {
    OnScreenControls c;
    Vec2 centre = c.pad_centre();
    EXPECT_FALSE(c.pointer_down(1, {640, 360})) << "the middle of the screen is the game's";
    ASSERT_TRUE(c.pointer_down(2, centre));
    EXPECT_EQ(c.horizontal(), 0);
    c.pointer_move(2, {centre.x + c.pad_radius(), centre.y + 40});
    EXPECT_EQ(c.horizontal(), 1);
    c.pointer_move(2, {centre.x - c.pad_radius() * 0.5f, centre.y});
    EXPECT_LT(c.horizontal(), -0.5f);
    EXPECT_GT(c.horizontal(), -0.7f);
    EXPECT_TRUE(c.pointer_up(2));
    EXPECT_EQ(c.horizontal(), 0);
    EXPECT_FALSE(c.pointer_up(2));
}

TEST(OnScreenControls, PadAndPauseWorkWithTwoFingersAtOnce) {
    OnScreenControls c;
    Vec2 pad = c.pad_centre();
    ASSERT_TRUE(c.pointer_down(1, {pad.x + c.pad_radius(), pad.y}));
    EXPECT_FALSE(c.pointer_down(3, pad)) << "a second finger does not take the pad over";
    ASSERT_TRUE(c.pointer_down(2, c.pause_centre()));
    EXPECT_EQ(c.pause(), 1);
    EXPECT_EQ(c.horizontal(), 1);
    c.frame_read();
    c.pointer_up(2);
    EXPECT_EQ(c.pause(), 0);
    EXPECT_EQ(c.horizontal(), 1);
}

TEST(OnScreenControls, AQuickClickOnPauseIsSeenByTheNextFrame) {
    OnScreenControls c;
    ASSERT_TRUE(c.pointer_down(1, c.pause_centre()));
    c.pointer_up(1);  // within one frame
    EXPECT_EQ(c.pause(), 1);
    c.frame_read();
    EXPECT_EQ(c.pause(), 0);
}

TEST(OnScreenControls, SizeScalesTheControlsAndAHiddenPadTakesNothing) {
    OnScreenControls c;
    c.set_size(2);
    Vec2 pad = c.pad_centre();
    EXPECT_EQ(c.pad_radius(), 220);
    EXPECT_TRUE(c.pointer_down(1, {pad.x + 250, pad.y}));
    c.release_all();
    c.set_pad_shown(false);
    EXPECT_FALSE(c.pointer_down(1, pad));
    EXPECT_TRUE(c.pointer_down(1, c.pause_centre())) << "pause stays where there is no pad";
    c.release_all();
    c.frame_read();
    c.set_pause_shown(false);
    EXPECT_FALSE(c.pointer_down(1, c.pause_centre())) << "a hidden pause button (the loading screen) takes nothing";
    EXPECT_EQ(c.pause(), 0);
}

// The pad stays low in its corner at every size: on the screen, and up to the standard size
// under the levels' ground line (about the lowest fifth of the screen).
TEST(OnScreenControls, ThePadKeepsToItsCornerAtEverySize) {
    for (float size : {0.5f, 1.0f, 2.0f}) {
        OnScreenControls c;
        c.set_size(size);
        Vec2 pad = c.pad_centre();
        EXPECT_GE(pad.x - c.pad_radius(), 0) << size;
        EXPECT_GE(pad.y - c.pad_radius() * 0.55f, 0) << size;
        EXPECT_LE(pad.y + c.pad_radius() * 0.55f, 150 * std::max(size, 1.0f)) << size;
    }
}

}  // namespace
}  // namespace saga::desktop
