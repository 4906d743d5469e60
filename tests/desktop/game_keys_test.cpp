#include "app/desktop/game_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/desktop/controls_menu.h"
#include "app/desktop/scene_query.h"
#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "common/keys.h"
#include "hero/ivor.h"
#include "platform/game.h"
#include "platform/registry.h"

namespace saga::desktop {
namespace {

// The Valley played by keys alone, as the desktop plays it: the keys through GameKeys, and in a
// menu or a panel the arrows, Enter and Space moving and choosing through MenuFocus.
struct KeysAlone : ::testing::Test {
    KeysAlone() { register_all(registry); }

    void start(Vec2 spawn) {
        ASSERT_FALSE(start_game(game(), false, "Valley", setup.scenes, spawn));
        frames(5);
    }
    Game& game() { return setup.game; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            view = camera_view(game()).view;
            keys.frame_start();
            game().frame(1 / 60.f);
        }
    }
    void tap(const std::string& key) {
        keys.key("keyboard", key, true);
        frames(1);
        keys.key("keyboard", key, false);
        frames(1);
    }
    // Enter or Space in a menu: what the highlight is on, clicked; its name.
    std::string choose() {
        Object* chosen = nullptr;
        EXPECT_TRUE(focus.choose(game(), view, chosen)) << "no menu is up";
        if (!chosen) return "";
        std::string name = chosen->name;
        game().pointer_down(chosen, 90);
        game().pointer_up(chosen, 90);
        frames(2);
        return name;
    }
    Object* hero() { return game().find_with_tag("Player"); }

    Registry registry;
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    GameSetup setup{registry, open_memory_store(log), log, adverts, browser, SAGA_SOURCE_DIR "/assets"};
    View view;
    int pointer = 0;
    std::map<int, Object*> pressed;
    GameKeys keys{game(), view,
                  [this](Object* o) {
                      game().pointer_down(o, pointer);
                      pressed[pointer] = o;
                      return pointer++;
                  },
                  [this](int p) { game().pointer_up(pressed[p], p); }};
    MenuFocus focus;
};

// Beside the ladder, W takes it (as its climb icon does) and climbs while held; no click needed.
TEST_F(KeysAlone, WTakesTheLadderAndClimbs) {
    start({-1638, -185});
    ASSERT_NE(shown_button(game(), "ClimbIcon"), nullptr) << "the ladder offers its climb";
    float y = hero()->position().y;
    keys.key("keyboard", keys::ClimbUp, true);
    frames(30);
    EXPECT_TRUE(hero()->get<ivor>()->OnLadder);
    EXPECT_GT(hero()->position().y, y + 0.5f) << "held W climbs";
    keys.key("keyboard", keys::ClimbUp, false);
}

// The smith's talk: a panel up holds the keys. Space presses "Next" (the first button,
// highlighted) and does not make the hero jump; the talk goes to its second page.
TEST_F(KeysAlone, SpaceTurnsATalksPageAndTheHeroStaysStill) {
    start({-1700, -185});
    Object* talk = game().find_path("DwarfWords");
    ASSERT_NE(talk, nullptr);
    talk->set_active(true);
    frames(1);
    ASSERT_TRUE(in_menu(game())) << "a talk is a panel the keys stay in";
    float y = hero()->position().y, highest = y;
    keys.key("keyboard", keys::Jump, true);  // as the desktop passes it on when no menu takes it
    for (int i = 0; i < 30; ++i) {
        frames(1);
        highest = std::max(highest, hero()->position().y);
    }
    keys.key("keyboard", keys::Jump, false);
    EXPECT_LT(highest - y, 0.2f) << "the hero does not jump in a talk";
    ASSERT_NE(focus.shown(game(), view), nullptr);
    EXPECT_EQ(choose(), "Next");
    EXPECT_TRUE(game().find_path("DwarfWords/Page2")->active());
    EXPECT_FALSE(game().find_path("DwarfWords/Page1")->active());
}

// Dead, the death panel takes the keys: its first button is highlighted and Enter restarts.
TEST_F(KeysAlone, EnterOnTheDeathPanelRestarts) {
    start({-1698, -185});
    for (int i = 0; i < 40 && !game().find_path("PauseMenu/DeathPanel")->active(); ++i) {
        hero()->get<ivor>()->ReceiveDamage();
        frames(1);
    }
    ASSERT_TRUE(game().find_path("PauseMenu/DeathPanel")->active());
    ASSERT_TRUE(in_menu(game()));
    EXPECT_EQ(choose(), "Restart");
    frames(5);
    EXPECT_EQ(game().active_scene(), "Valley");
    EXPECT_FALSE(game().find_path("PauseMenu/DeathPanel")->active()) << "the level began again";
}

// The interact key presses the offer the hero stands at: the smith's "Speak".
TEST_F(KeysAlone, InteractSpeaksToTheOneBeside) {
    start({-1702, -185});
    Object* speak = interaction(game(), camera_view(game()).view);
    ASSERT_NE(speak, nullptr);
    EXPECT_EQ(speak->parent()->name, "Speak");
    tap(interact_key);
    EXPECT_TRUE(game().find_path("DwarfWords")->active()) << "the smith's talk is open";
}

}  // namespace
}  // namespace saga::desktop
