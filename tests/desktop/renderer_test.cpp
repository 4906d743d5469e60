#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop/renderer.h"
#include "desktop/software_screen.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/game.h"
#include "platform/particles.h"
#include "platform/register.h"
#include "platform/sprite.h"
#include "support/game_fixture.h"

namespace saga::desktop {
namespace {

// The world drawn by the software renderer into a screen of its own, through a camera at the
// origin 12 units high: 60 pixels a unit, world (0, 0) at pixel (640, 360).
struct DrawnWorld : ::testing::Test, GameFixture {
    DrawnWorld() : GameFixture(register_platform) { add<Camera>(game->create_object("Camera")); }

    Sprite* sprite(Vec2 at, Vec2 size, Color color, const std::string& layer = "Objects", int order = 0) {
        Object* o = game->create_object("Sprite");
        o->set_position({at.x, at.y, 0});
        auto* s = add<Sprite>(o);
        s->look.size = size;
        s->look.color = color;
        s->sorting_layer = layer;
        s->order = order;
        return s;
    }
    void draw() {
        renderer->draw_world(*game, camera);
        renderer->end_frame();
    }
    SDL_Color pixel(int x, int y) const { return screen.pixel(x, y); }
    static bool is(SDL_Color c, Color want) {
        auto near = [](Uint8 got, float w) { return std::abs(static_cast<int>(got) - static_cast<int>(w * 255)) <= 3; };
        return near(c.r, want.r) && near(c.g, want.g) && near(c.b, want.b);
    }

    SoftwareScreen screen{log};
    Renderer* renderer = screen.renderer.get();
    CameraView camera{View{{0, 0}, 12}, {0, 0, 0, 1}};
};

constexpr Color red{0.9f, 0.1f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1}, blue{0.1f, 0.2f, 0.9f, 1};

TEST_F(DrawnWorld, ASpriteWhoseCentreIsOffScreenIsDrawnWhereItReachesIn) {
    // The screen spans x -10.67 .. 10.67 and y -6 .. 6.
    struct Case {
        const char* what;
        Vec2 at, size;
        float turn;  // degrees about z
        int x, y;    // a pixel just inside the screen that the sprite covers
    };
    const Case cases[] = {
        {"left", {-11.3f, 0}, {2, 2}, 0, 2, 360},
        {"right", {11.3f, 0}, {2, 2}, 0, 1277, 360},
        {"top", {0, 6.6f}, {2, 2}, 0, 640, 2},
        {"bottom", {0, -6.6f}, {2, 2}, 0, 640, 717},
        {"a long plank turned upright, its end reaching down in", {3, 10.5f}, {10, 0.5f}, 90, 820, 10},
    };
    for (const Case& c : cases) {
        Sprite* s = sprite(c.at, c.size, red);
        s->object().set_rotation(Quat::about_z(c.turn));
        draw();
        EXPECT_TRUE(is(pixel(c.x, c.y), red)) << c.what;
        s->object().set_active(false);
    }
}

TEST_F(DrawnWorld, WhatIsDrawnLaterLiesOverWhatCameBeforeAcrossBatches) {
    // Red under, a label on it (a draw of its own), a particle over both on the same layer (the
    // particle texture: another batch), and blue in front of them all on a later layer.
    Sprite* under = sprite({0, 0}, {4, 4}, red);
    under->look.label = "MMMMMM";
    Object* puff = game->create_object("Puff");
    auto* e = add<ParticleEmitter>(puff);
    e->burst = 1;
    e->speed = 0;
    e->lifetime = 2;
    e->lifetime_spread = 0;
    e->start_size = e->end_size = 2;
    e->start_color = e->end_color = green;
    e->shape = ParticleShape::Chip;
    e->sorting_layer = "Objects";
    sprite({1, 0}, {2, 2}, blue, "Hero");
    sprite({-6, 3}, {3, 1}, red)->look.label = "MMMMMM";  // screen (280, 180), nothing over it
    for (int i = 0; i < 30; ++i) game->frame(1.0f / 60);  // faded in
    ASSERT_EQ(game->particles().alive().size(), 1u);

    draw();
    EXPECT_TRUE(is(pixel(540, 260), red)) << "the red sprite, away from the particle and the label";
    EXPECT_TRUE(is(pixel(610, 330), green)) << "the particle over the red sprite";
    EXPECT_TRUE(is(pixel(610, 360), green)) << "the particle over the label";
    int lettered = 0;
    for (int y = 170; y < 190; ++y)
        for (int x = 240; x < 320; ++x) lettered += pixel(x, y).g > 150;
    EXPECT_GT(lettered, 20) << "a label over its own sprite";
    for (int x = 645; x < 755; x += 5) EXPECT_TRUE(is(pixel(x, 360), blue)) << "blue over the label and the particle at x " << x;
}

TEST_F(DrawnWorld, ABackdropHidesWhatLiesBehindOnlyWhereItCoversTheWholeScreenSolid) {
    // Red fills the screen behind; blue in front of it covers the screen whole, or misses a
    // strip, or a corner, or lets red through.
    struct Case {
        const char* what;
        Vec2 at, size;
        float turn;
        float alpha;
        int x, y;
        Color seen;
    };
    const Case cases[] = {
        {"covering the screen", {0, 0}, {22, 13}, 0, 1, 2, 2, blue},
        {"short of the left edge", {0.2f, 0}, {21.2f, 13}, 0, 1, 5, 360, red},
        {"turned so a corner of the screen is left out", {0, 0}, {22, 13}, 10, 1, 2, 2, red},
        {"half clear", {0, 0}, {22, 13}, 0, 0.5f, 640, 360, {0.5f, 0.15f, 0.5f, 1}},
    };
    sprite({0, 0}, {30, 20}, red, "Background", -1);
    for (const Case& c : cases) {
        Sprite* front = sprite(c.at, c.size, {blue.r, blue.g, blue.b, c.alpha}, "Background");
        front->object().set_rotation(Quat::about_z(c.turn));
        draw();
        EXPECT_TRUE(is(pixel(c.x, c.y), c.seen)) << c.what;
        front->object().set_active(false);
    }
}

// A peak fills the triangle on its base and not the corners above its slopes; crenels fill their
// strip and their merlons, not the gaps between the merlons.
TEST_F(DrawnWorld, PeaksAndCrenelsFillTheirOutlinesOnly) {
    sprite({0, 0}, {4, 4}, red)->look.shape = SpriteShape::Peak;
    sprite({6, 0}, {6, 2}, green)->look.shape = SpriteShape::Crenels;
    draw();
    auto at = [&](float x, float y) { return pixel(640 + static_cast<int>(x * 60), 360 - static_cast<int>(y * 60)); };
    struct Case {
        const char* what;
        float x, y;
        bool filled;
        Color colour;
    };
    const Case cases[] = {
        {"the peak's tip", 0, 1.8f, true, red},          {"above the peak's left slope", -1.8f, 1.8f, false, red},
        {"the peak's base corner", -1.8f, -1.8f, true, red}, {"a merlon", 6 - 2.0f, 0.5f, true, green},
        {"the gap between merlons", 6 - 1.0f, 0.5f, false, green}, {"the strip under the gap", 6 - 1.0f, -0.5f, true, green},
    };
    for (const Case& c : cases) EXPECT_EQ(is(at(c.x, c.y), c.colour), c.filled) << c.what;
}

TEST_F(DrawnWorld, SpritesOfOneLayerGoOutAsOneDrawCall) {
    for (int i = 0; i < 5; ++i) sprite({static_cast<float>(i) - 2, 0}, {0.5f, 0.5f}, i % 2 ? red : blue, i % 2 ? "Objects" : "Ground");
    draw();
    EXPECT_EQ(renderer->draw_calls(), 1);
}

// A world canvas's text keeps within its box whatever the view's scale: here the view draws 60
// pixels a unit and the canvas counts 120, so its box and its text are drawn at half their size.
TEST_F(DrawnWorld, AWorldCanvassTextKeepsWithinItsBoxAtTheViewsScale) {
    Object* sign = game->create_object("Sign");
    auto* canvas = add<Canvas>(sign);
    canvas->world = true;
    canvas->pixels_per_unit = 120;
    auto* back = add<Image>(game->create_object("Back", sign));
    back->size = {200, 40};
    back->color = blue;
    auto* words = add<Text>(game->create_object("Words", sign));
    words->text = "MMMMMMMM";
    words->size = TextSize::Small;
    words->color = {1, 1, 1, 1};
    draw();
    // The box spans x 590 .. 690; nothing of the text lies beside it.
    auto lit = [&](int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 340; y <= 380; ++y) n += pixel(x, y).r > 128;
        return n;
    };
    EXPECT_EQ(lit(540, 589) + lit(692, 740), 0) << "text beside its box";
    EXPECT_GT(lit(592, 688), 20) << "the text is drawn, within the box";
}

// With the on-screen controls hidden, the ladder's climb button shows as its key at the bottom of
// the screen while it is up, and not otherwise; a reload's error longer than the screen is wide
// wraps inside its box, which grows downwards for it.
TEST_F(DrawnWorld, HiddenClimbButtonShowsAsItsKeyAndALongNoticeKeepsInItsBox) {
    // The panels' gold border, drawn smooth: a pixel of it is gold more or less.
    auto gold = [](SDL_Color c) { return c.r > 100 && c.r > c.g + 10 && c.g > c.b + 20; };
    auto border_at = [&](int x, int from, int to) {
        for (int y = from; y <= to; ++y)
            if (gold(pixel(x, y))) return true;
        return false;
    };
    Object* controls = game->create_object("Controls");
    Object* climb = game->create_object("ClimbIcon", controls);
    climb->set_active(false);
    renderer->draw_key_hints(*controls);
    renderer->end_frame();
    EXPECT_FALSE(border_at(640, 664, 672)) << "no hint while the hero is at no ladder";
    climb->set_active(true);
    renderer->draw_key_hints(*controls);
    renderer->end_frame();
    EXPECT_TRUE(border_at(640, 664, 672)) << "the hint's border";

    std::string long_error = "a.json:1: ";
    for (int i = 0; i < 30; ++i) long_error += "word ";
    auto box_bottom = [&](const std::string& notice) {
        SDL_SetRenderDrawColor(screen.sdl, 0, 0, 0, 255);
        SDL_RenderClear(screen.sdl);
        renderer->draw_notice(notice);
        renderer->end_frame();
        int y = 719;
        while (y > 0 && !gold(pixel(640, y))) --y;
        return y;
    };
    int one_line = box_bottom("short");
    int two_lines = box_bottom(long_error);
    EXPECT_GT(one_line, 0);
    EXPECT_GT(two_lines, one_line + 20) << "two lines make a taller box";
}

}  // namespace
}  // namespace saga::desktop
