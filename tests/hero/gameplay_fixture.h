#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/register_all.h"
#include "platform/adverts.h"
#include "platform/animation.h"
#include "platform/game.h"
#include "platform/store.h"

namespace saga {

// A fresh game with every class of the game registered and class-wide values as at start-up;
// objects are built in code, components made through the registry as the scene loader does.
struct GameplayFixture : ::testing::Test {
    GameplayFixture() {
        register_all(registry);
        registry.reset_class_values();
        store = open_memory_store(log);
        game = std::make_unique<Game>(registry, *store, log, adverts);
    }
    ~GameplayFixture() override { registry.reset_class_values(); }

    template <class T>
    T* add(Object* o) {
        auto made = registry.find<T>()->make();
        return static_cast<T*>(o->add(std::unique_ptr<Component>(static_cast<Component*>(made.release()))));
    }

    Object* object(const std::string& name, const std::string& tag = "", Object* parent = nullptr) {
        Object* o = game->create_object(name, parent);
        o->tag = tag;
        return o;
    }

    AnimationRef animation(const json& j) {
        std::string error;
        auto data = parse_animation(j, registry, error);
        EXPECT_TRUE(data) << error;
        return {"test", data};
    }

    int count(const std::string& line) const {
        int n = 0;
        for (auto& l : log.lines()) n += l == line;
        return n;
    }

    void frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) game->frame(dt);
    }

    Registry registry;
    Log log;
    FakeAdverts adverts;
    std::unique_ptr<SaveStore> store;
    std::unique_ptr<Game> game;
};

}  // namespace saga
