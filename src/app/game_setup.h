#pragma once

#include <memory>
#include <string>

#include "platform/game.h"
#include "platform/registry.h"
#include "platform/scene_file.h"
#include "platform/store.h"

namespace saga {

// A game on a save store, with its scenes read from the asset folder `assets`: what the window,
// the headless run and each scenario play. `log`, `adverts` and `browser` must outlive it.
struct GameSetup {
    GameSetup(const Registry& registry, std::unique_ptr<SaveStore> save_store, Log& log, Adverts& adverts,
              Browser& browser, const std::string& assets)
        : store(std::move(save_store)), scenes(registry, log, assets), game(registry, *store, log, adverts, browser) {
        game.set_scene_source(&scenes);
    }

    std::unique_ptr<SaveStore> store;
    SceneFiles scenes;
    Game game;
};

}  // namespace saga
