/*
 * Starts the shipped game through start_new_game and start_game and checks where the hero stands
 * one frame later. The fixture registers the classes and serves scenes from the asset folder in
 * the source tree, so the expected coordinates depend on that data. Each test builds its own game,
 * starts it and runs a frame before it looks for the hero.
 */
#include "app/new_game.h"

#include <gtest/gtest.h>

#include "app/register_all.h"
#include "platform/game.h"
#include "platform/scene_file.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

struct ShippedGame : GameFixture {
    // The base comes first, so registry and log exist when scenes is built from them.
    ShippedGame() : GameFixture(register_all), scenes(registry, log, SAGA_SOURCE_DIR "/assets") { game->set_scene_source(&scenes); }
    SceneFiles scenes;
};

TEST(NewGame, OnAFreshInstallStartsTheValleyAtTheNewGamePosition) {
    ShippedGame g;
    ASSERT_TRUE(start_new_game(*g.game)) << g.log.lines().back();
    g.game->frame(1 / 60.f);
    EXPECT_EQ(g.game->active_scene(), "Valley");
    Object* hero = g.game->find_with_tag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->position().x, -1698, 0.01);
    EXPECT_NEAR(hero->position().y, -185, 0.5);
    EXPECT_EQ(g.store->get_int("game_started"), 1);
}

TEST(NewGame, AfterASavedCheckpointStillStartsOver) {
    ShippedGame g;
    g.store->set_int("game_started", 1);
    // A position well away from the start: if the checkpoint were used, x would come out near
    // -1400 instead of -1698.
    g.store->set_float("xPosition", -1400);
    g.store->set_float("yPosition", -180);
    ASSERT_TRUE(start_new_game(*g.game)) << g.log.lines().back();
    g.game->frame(1 / 60.f);
    EXPECT_NEAR(g.game->find_with_tag("Player")->position().x, -1698, 0.01);
}

TEST(StartGame, ASpawnPointPlacesTheHeroOnceTheSceneHasStarted) {
    ShippedGame g;
    ASSERT_EQ(start_game(*g.game, false, "VolvaCave", g.scenes, Vec2{-1480, -195}), std::nullopt);
    g.game->frame(1 / 60.f);
    Object* hero = g.game->find_with_tag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->position().x, -1480, 0.05);
    EXPECT_NE(start_game(*g.game, false, "MainMenu", g.scenes, Vec2{0, 0}), std::nullopt) << "no hero to place";
}

}  // namespace
}  // namespace saga
