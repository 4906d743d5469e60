#pragma once

#include <memory>

#include "platform/adverts.h"
#include "platform/game.h"
#include "platform/registry.h"
#include "platform/store.h"

namespace saga {

// A fresh game over a registry filled by `register_classes` (register_platform or register_all),
// with an in-memory save store, scripted adverts and a browser that keeps what it is given. The
// game's class-wide values are its own, so no test sees what another changed.
struct GameFixture {
    explicit GameFixture(void (*register_classes)(Registry&)) {
        register_classes(registry);
        store = open_memory_store(log);
        new_game();
    }

    // Replaces the game with a fresh one on the same save store: a new run of the program.
    void new_game() { game = std::make_unique<Game>(registry, *store, log, adverts, browser); }

    // Made through the registry, as the scene loader makes components.
    template <class T>
    T* add(Object* o) {
        auto made = registry.find<T>()->make();
        return static_cast<T*>(o->add(std::unique_ptr<Component>(static_cast<Component*>(made.release()))));
    }

    Registry registry;
    Log log;
    FakeAdverts adverts;
    FakeBrowser browser;
    std::unique_ptr<SaveStore> store;
    std::unique_ptr<Game> game;
};

}  // namespace saga
