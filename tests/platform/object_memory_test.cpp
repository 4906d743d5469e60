#include "platform/object_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/collider.h"
#include "platform/register.h"
#include "platform/rigid_body.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

bool aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % object_memory::alignment == 0; }

struct Block {
    unsigned char* p;
    std::size_t size;
    unsigned char fill;
};

// Blocks of every size, large ones included, handed out, freed and handed out again while others
// are alive: each starts a cache line and keeps what was written to it.
TEST(ObjectMemory, BlocksAreAlignedAndApartThroughReuse) {
    std::mt19937 random(7);
    std::vector<Block> live;
    auto take = [&] {
        std::size_t size = std::uniform_int_distribution<std::size_t>(1, 6000)(random);
        auto* p = static_cast<unsigned char*>(object_memory::allocate(size));
        ASSERT_TRUE(aligned(p)) << size;
        auto fill = static_cast<unsigned char>(random());
        std::memset(p, fill, size);
        live.push_back({p, size, fill});
    };
    auto intact = [](const Block& b) {
        for (std::size_t i = 0; i < b.size; ++i)
            if (b.p[i] != b.fill) return false;
        return true;
    };
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 2000; ++i) take();
        for (const Block& b : live) ASSERT_TRUE(intact(b)) << b.size;
        std::shuffle(live.begin(), live.end(), random);
        for (std::size_t i = live.size() / 2; i < live.size(); ++i) object_memory::release(live[i].p, live[i].size);
        live.resize(live.size() / 2);
    }
    for (const Block& b : live) {
        EXPECT_TRUE(intact(b)) << b.size;
        object_memory::release(b.p, b.size);
    }
}

// Objects and components are made in it, with the alignment their types ask for, and a level
// torn down and made again works on the memory given back.
TEST(ObjectMemory, HoldsObjectsAndComponents) {
    for (int level = 0; level < 3; ++level) {
        GameFixture f(register_platform);
        for (int i = 0; i < 500; ++i) {
            Object* o = f.game->create_object("thing " + std::to_string(i));
            o->set_position({static_cast<float>(i), 0});
            f.add<RigidBody>(o);
            f.add<BoxCollider>(o);
            ASSERT_TRUE(aligned(o));
            for (auto& c : o->components()) ASSERT_TRUE(aligned(c.get()));
        }
        f.game->frame(Game::physics_step);
        int i = 0;
        for (auto& o : f.game->objects()) EXPECT_EQ(o->name, "thing " + std::to_string(i++));
        EXPECT_EQ(i, 500);
    }
}

}  // namespace
}  // namespace saga
