#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/register_all.h"
#include "platform/animation_data.h"
#include "platform/animator.h"
#include "platform/collider.h"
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

    // What touches a trigger in a test: a box collider on an object of its own, named `name`
    // and tagged `tag`; a trigger itself (a weapon's hit box) when `trigger`.
    Collider& toucher(const std::string& tag, bool trigger = false, const std::string& name = "Toucher") {
        auto* box = add<BoxCollider>(object(name, tag));
        box->set_trigger(trigger);
        return *box;
    }

    AnimationRef animation(const json& j) {
        std::string error;
        auto data = parse_animation(j, registry, error);
        EXPECT_TRUE(data) << error;
        return {"test", data};
    }

    long long count(const std::string& line) const { return log.count_since_mark(line); }

    void frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) game->frame(dt);
    }

    // Seconds of frames of `dt` until `o` is gone; -1 when it is still there after `limit`.
    float removal_time(const ObjectRef& o, float dt = 0.01f, float limit = 8) {
        float t = 0;
        while (o && t < limit) {
            game->frame(dt);
            t += dt;
        }
        return o ? -1 : t;
    }
};

}  // namespace saga
