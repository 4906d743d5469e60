#include "app/desktop/view.h"

#include <gtest/gtest.h>

namespace saga::desktop {
namespace {

TEST(Letterbox, FitsTheVirtualScreenWithBars) {
    struct Case {
        int w, h;
        Letterbox expect;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {1920, 1080, {0, 0, 1920, 1080}},
        {1280, 1024, {0, 152, 1280, 720}},  // taller: bars above and below
        {2000, 720, {360, 0, 1280, 720}},   // wider: bars left and right
        {640, 480, {0, 60, 640, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Letterbox b = letterbox(c.w, c.h);
        EXPECT_EQ(b.x, c.expect.x);
        EXPECT_EQ(b.y, c.expect.y);
        EXPECT_EQ(b.w, c.expect.w);
        EXPECT_EQ(b.h, c.expect.h);
    }
    EXPECT_EQ(letterbox(0, 0).w, 0);
}

TEST(Letterbox, WindowPointsMapToVirtualPixelsBottomLeftUp) {
    Letterbox b = letterbox(1280, 1024);  // bars of 152 above and below
    struct Case {
        float x, y, vx, vy;
    } cases[] = {
        {0, 152, 0, 720},       // top left of the picture
        {1280, 872, 1280, 0},   // bottom right
        {640, 512, 640, 360},   // centre
        {100, 20, 100, 852},    // in the top bar: above the picture
    };
    for (const Case& c : cases) {
        Vec2 v = window_to_virtual(b, c.x, c.y);
        EXPECT_FLOAT_EQ(v.x, c.vx);
        EXPECT_FLOAT_EQ(v.y, c.vy);
    }
    Vec2 half = window_to_virtual(letterbox(640, 360), 320, 90);  // half size: twice the distance
    EXPECT_FLOAT_EQ(half.x, 640);
    EXPECT_FLOAT_EQ(half.y, 540);
}

TEST(View, WorldAndScreenMeetAtTheCameraCentre) {
    View v{{10, 5}, 12};
    EXPECT_FLOAT_EQ(v.pixels_per_unit(), 60);
    Vec2 s = v.to_screen({11, 6});
    EXPECT_FLOAT_EQ(s.x, 700);
    EXPECT_FLOAT_EQ(s.y, 300);  // y down on screen
    Vec2 w = v.to_world({700, 420});  // virtual pixels are y up
    EXPECT_FLOAT_EQ(w.x, 11);
    EXPECT_FLOAT_EQ(w.y, 6);
}

// A far layer is seen at its own place when the camera looks at it, and then moves on screen by
// the share of the camera's way it does not follow; a layer of 0 is the world, of 1 the screen.
TEST(View, ParallaxLayersDriftByTheirShareOfTheCamerasWay) {
    const Vec2 layer{100, 0};
    struct Case {
        float parallax;
        float camera_x;
        float screen_x;
    } cases[] = {
        {0.8f, 100, 640},       // looking straight at it
        {0.8f, 110, 640 - 120},  // camera 10 on: the layer moves 2 units (120 px) back
        {0, 110, 640 - 600},     // the world moves the camera's whole way
        {1, 110, 640},           // fixed to the screen
    };
    for (const Case& c : cases) {
        View v = parallax_view(View{{c.camera_x, 0}, 12}, layer, c.parallax);
        EXPECT_NEAR(v.to_screen(layer).x, c.screen_x, 1e-3) << c.parallax << " at " << c.camera_x;
    }
}

}  // namespace
}  // namespace saga::desktop
