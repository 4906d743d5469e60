#include <gtest/gtest.h>

#include <algorithm>

#include "app/desktop/renderer.h"
#include "desktop/software_screen.h"
#include "platform/canvas.h"
#include "platform/game.h"
#include "platform/image.h"
#include "platform/register.h"
#include "platform/sprite.h"
#include "support/game_fixture.h"

namespace saga::desktop {
namespace {

// The overlay over a screen of its own: a HUD bar at the bottom left and a heap of crates in the
// world right under it.
struct DebugOverlay : ::testing::Test, GameFixture {
    DebugOverlay() : GameFixture(register_platform) {
        Object* canvas = game->create_object("HUD");
        add<Canvas>(canvas);
        Object* bar = game->create_object("Bar", canvas);
        bar->set_local_position({200, 60});  // virtual pixels, y up: screen box x 50 .. 350, y 620 .. 700
        auto* image = add<Image>(bar);
        image->size = {300, 80};
        image->color = {0.5f, 0.2f, 0.2f, 1};
        // Screen (200, 660) is world (-7.33, -5) in a view of 12 units about the origin.
        for (int i = 0; i < 12; ++i) {
            Object* crate = game->create_object("Crate " + std::to_string(i));
            crate->set_position({-7.6f + 0.05f * static_cast<float>(i), -5.1f + 0.02f * static_cast<float>(i), 0});
            add<Sprite>(crate);
        }
    }

    SoftwareScreen screen{log};
    Renderer* renderer = screen.renderer.get();
    View view{{0, 0}, 12};
};

TEST_F(DebugOverlay, TheFieldsAndNamesKeepClearOfEachOtherAndOfTheHud) {
    renderer->draw_ui(*game);
    ASSERT_EQ(renderer->hud().size(), 1u);
    const Box hud = renderer->hud()[0];
    // The box is centred on the bar's position: 200 - 150 = 50 across, and with y turned downwards
    // 720 - (60 + 40) = 620.
    EXPECT_NEAR(hud.x, 50, 1);
    EXPECT_NEAR(hud.y, 620, 1);

    // The pointer is given with y up, so 60 here is 660 from the top, the spot where the crates
    // are heaped.
    auto labels = renderer->debug_labels(*game, view, Vec2{200, 60});
    ASSERT_TRUE(labels.fields_box) << "the pointer is over a crate";
    EXPECT_NE(std::find(labels.fields.begin(), labels.fields.end(), "Sprite"), labels.fields.end());
    EXPECT_TRUE(std::any_of(labels.fields.begin(), labels.fields.end(), [](auto& l) { return l.rfind("  look: ", 0) == 0; }));
    // The list starts with the HUD and the fields, then takes in each name once checked, so every
    // pair of boxes is compared once.
    std::vector<Box> seen{hud, *labels.fields_box};
    EXPECT_FALSE(labels.fields_box->overlaps(hud));
    EXPECT_GE(labels.names.size(), 6u);
    for (const auto& n : labels.names) {
        for (const Box& b : seen) EXPECT_FALSE(n.box.overlaps(b)) << n.text;
        EXPECT_TRUE(n.box.inside({0, 0, virtual_width, virtual_height})) << n.text;
        seen.push_back(n.box);
    }
}

TEST_F(DebugOverlay, NothingUnderThePointerShowsNoFields) {
    renderer->draw_ui(*game);
    // This pointer is at about (9.3, 5.7) in the world, far from the crates at the lower left.
    EXPECT_FALSE(renderer->debug_labels(*game, view, Vec2{1200, 700}).fields_box);
    EXPECT_FALSE(renderer->debug_labels(*game, view, std::nullopt).fields_box);
}

}  // namespace
}  // namespace saga::desktop
