#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop/renderer.h"
#include "app/desktop/controls_menu.h"
#include "app/desktop/scene_query.h"
#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "desktop/software_screen.h"
#include "support/game_fixture.h"
#include "hero/gauges.h"
#include "platform/adverts.h"
#include "platform/browser.h"
#include "platform/game.h"
#include "platform/registry.h"
#include "platform/store.h"

namespace saga::desktop {
namespace {

// The level's name on its card, a second into the level, gives way to a panel that opens while it
// shows: the hero dies as the Valley starts and the death panel is drawn with nothing over it.
TEST(TitleCard, ShowsAsALevelStartsAndNeverOverTheDeathPanel) {
    GameFixture s(register_all);
    GameSetup setup{s.registry, open_memory_store(s.log), s.log, s.adverts, s.browser, SAGA_SOURCE_DIR "/assets"};
    Game& game = setup.game;
    ASSERT_FALSE(start_game(game, false, "Valley", setup.scenes));
    SoftwareScreen screen{s.log};
    Renderer& renderer = *screen.renderer;
    renderer.draw_transition(game);  // the level begins on the card's clock
    for (int i = 0; i < 60; ++i) game.frame(1 / 60.f);

    // The card's band across the upper screen, as the overlays alone draw it and with the card.
    auto band = [&](bool card) {
        renderer.draw_world(game, camera_view(game));
        renderer.draw_ui(game);
        if (card) renderer.draw_transition(game);
        renderer.end_frame();
        std::vector<Uint32> pixels;
        for (int y = 110; y < 230; y += 2)
            for (int x = 400; x < 880; x += 2) {
                SDL_Color c = screen.pixel(x, y);
                pixels.push_back(Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b);
            }
        return pixels;
    };
    ASSERT_FALSE(panel_up(game)) << game.active_scene();
    ASSERT_NE(band(true), band(false)) << "the card shows while the hero plays";

    game.values<Health>().health = 0;
    game.frame(1 / 60.f);
    ASSERT_TRUE(game.find_path("PauseMenu/DeathPanel")->active());
    EXPECT_EQ(band(true), band(false)) << "the card over the death panel";
}

}  // namespace
}  // namespace saga::desktop
