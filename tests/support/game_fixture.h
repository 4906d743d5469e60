#pragma once

#include <memory>

#include "platform/adverts.h"
#include "platform/game.h"
#include "platform/registry.h"
#include "platform/store.h"

namespace saga {

// A fresh game over a registry filled by `register_classes` (register_platform or register_all),
// with an in-memory save store, scripted adverts and a browser that keeps what it is given. Class-wide values start, and are left, as at
// start-up, so no test sees what another changed.
struct GameFixture {
    explicit GameFixture(void (*register_classes)(Registry&)) {
        register_classes(registry);
        registry.reset_class_values();
        store = open_memory_store(log);
        game = std::make_unique<Game>(registry, *store, log, adverts, browser);
    }
    ~GameFixture() { registry.reset_class_values(); }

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
