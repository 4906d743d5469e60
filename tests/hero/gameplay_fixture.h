/*
 * Gives tests one base with helpers that build tagged objects, parse animation data, match log
 * lines and step frames on the game that GameFixture holds.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/register_all.h"
#include "platform/animation.h"
#include "support/game_fixture.h"

namespace saga {

// A fresh game with every class of the game registered; objects are built in code.
struct GameplayFixture : ::testing::Test, GameFixture {
    GameplayFixture() : GameFixture(register_all) {}

    Object* object(const std::string& name, const std::string& tag = "", Object* parent = nullptr) {
        Object* o = game->create_object(name, parent);
        o->tag = tag;
        return o;
    }

    AnimationRef animation(const json& j) {
        std::string error;
        auto data = parse_animation(j, registry, error);
        // EXPECT does not stop the test, so after a failed parse the error is reported and the
        // reference is still returned, with null data.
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
};

}  // namespace saga
