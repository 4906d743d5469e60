#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop/renderer.h"
#include "app/desktop/scene_query.h"
#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "desktop/software_screen.h"
#include "platform/animator.h"
#include "platform/game.h"
#include "platform/registry.h"
#include "platform/adverts.h"
#include "platform/browser.h"
#include "platform/store.h"

namespace saga::desktop {
namespace {

// The strip at the top of the screen where the gauges, the gold and the tips sit shows the level's
// backdrop alone: in the seeress's cave the gate's bars, raised into the ceiling, stay behind the
// rock above it and never reach up under the tips.
TEST(HudStrip, TheSeeressCavesRaisedGateStaysBehindTheRockAboveTheCeiling) {
    Registry registry;
    register_all(registry);
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    GameSetup setup{registry, open_memory_store(log), log, adverts, browser, SAGA_SOURCE_DIR "/assets"};
    Game& game = setup.game;
    ASSERT_FALSE(start_game(game, false, "VolvaCave", setup.scenes, Vec2{-1445, -199.2f}));
    Object* gate = game.find_path("CaveGate");
    ASSERT_NE(gate, nullptr);
    gate->get<Animator>()->set_trigger("OpenGate");
    for (int i = 0; i < 120; ++i) game.frame(1 / 60.f);

    SoftwareScreen screen{log};
    CameraView camera = camera_view(game);
    screen.renderer->draw_world(game, camera);
    screen.renderer->end_frame();
    const int bars = static_cast<int>(camera.view.to_screen({-1441, 0}).x);
    ASSERT_GT(bars, 40);
    ASSERT_LT(bars, 1240);
    // The gauges' strip: each pixel over the gate as the rock beside it in the same row.
    for (int y = 0; y < 90; y += 3)
        for (int dx = -30; dx <= 30; dx += 6) {
            SDL_Color at = screen.pixel(bars + dx, y), beside = screen.pixel(bars + 200, y);
            int diff = std::abs(at.r - beside.r) + std::abs(at.g - beside.g) + std::abs(at.b - beside.b);
            EXPECT_LE(diff, 12) << "at (" << bars + dx << ", " << y << ")";
        }
}

}  // namespace
}  // namespace saga::desktop
