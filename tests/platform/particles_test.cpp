/*
 * Runs emitters inside a whole game and checks the particles alive in its shared pool: repeatable
 * from a seed, held to limits, born in the right place and gone on time. Tests make an emitter
 * with the fixture's settings, change the fields they care about, and only then call run(), which
 * wakes new objects and steps frames. Results are read from the pool, not from the emitters.
 */
#include "platform/particles.h"

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/game.h"
#include "platform/register.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

// Sixty frames make one second, so run(90) plays 1.5 seconds.
constexpr float frame = 1.0f / 60;

struct ParticlesTest : ::testing::Test, GameFixture {
    ParticlesTest() : GameFixture(register_platform) {}

    ParticleEmitter* emitter(const std::string& name, Vec2 at, float rate, int max_particles = 64) {
        Object* o = game->create_object(name);
        o->set_position({at.x, at.y, 0});
        auto* e = add<ParticleEmitter>(o);
        e->rate = rate;
        e->max_particles = max_particles;
        e->spread = 180;
        e->speed = 3;
        e->gravity = {0, -5};
        e->lifetime = 2;
        return e;
    }
    void run(int frames) {
        game->awaken_new();
        for (int i = 0; i < frames; ++i) game->frame(frame);
    }
    // Copies the positions in pool order, so they outlast a later reset and comparing two runs
    // compares the order too.
    std::vector<Vec2> where() const {
        std::vector<Vec2> out;
        for (const Particle& p : game->particles().alive()) out.push_back(p.at);
        return out;
    }
};

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    auto play = [&](std::uint32_t seed) {
        game->reset();
        game->random().seed(seed);
        emitter("Sparks", {0, 0}, 40);
        emitter("Snow", {3, 2}, 25)->area = {6, 0};
        run(90);
        return where();
    };
    std::vector<Vec2> first = play(7), again = play(7), other = play(8);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(ParticlesTest, ParticlesNeverShiftWhatTheGameDraws) {
    game->random().seed(3);
    // The reference is the first draw after seeding. The same draw after 30 frames of emission
    // matches only if the particles took nothing from the game's generator.
    int quiet = game->random().range_int(0, 1 << 30);
    game->reset();
    game->random().seed(3);
    emitter("Embers", {0, 0}, 200);
    run(30);
    ASSERT_FALSE(game->particles().alive().empty());
    EXPECT_EQ(game->random().range_int(0, 1 << 30), quiet);
}

TEST_F(ParticlesTest, CountsStayWithinEachEmittersLimitAndThePool) {
    // 100000 a second is over 1600 a frame, so the limit of 50 is what holds the count.
    emitter("Capped", {100, 0}, 100000, 50);
    run(20);
    EXPECT_EQ(game->particles().alive().size(), 50u);

    for (int i = 0; i < 4; ++i) emitter("Flood" + std::to_string(i), {0, 0}, 1e6f, 100000);
    for (int i = 0; i < 20; ++i) {
        run(1);
        ASSERT_LE(game->particles().alive().size(), Particles::capacity);
    }
    EXPECT_EQ(game->particles().alive().size(), Particles::capacity);
    // The flood starts at x 0 and the capped emitter at x 100. At speed 3 particles drift only a
    // few units in this time, so x 50 tells them apart.
    std::size_t from_capped = 0;
    for (const Particle& p : game->particles().alive())
        if (p.at.x > 50) ++from_capped;
    EXPECT_LE(from_capped, 50u);
}

TEST_F(ParticlesTest, ABurstEachActivationAndNoneOffScreen) {
    Object* cam = game->create_object("Camera");
    add<Camera>(cam)->view_height = 10;
    ParticleEmitter* seen = emitter("Seen", {2, 0}, 0);
    seen->burst = 12;
    // Far has a burst and a rate, yet adds nothing to the 12 from Seen, as it lies well outside
    // the camera's view.
    ParticleEmitter* far = emitter("Far", {500, 0}, 0);
    far->burst = 12;
    far->rate = 100;
    run(1);
    EXPECT_EQ(game->particles().alive().size(), 12u);

    // A frame runs while the emitter is inactive, then turning it on gives a second burst. The
    // first 12 are still alive, hence 24, and emit(5) makes 29.
    seen->object().set_active(false);
    run(1);
    seen->object().set_active(true);
    run(1);
    EXPECT_EQ(game->particles().alive().size(), 24u);

    seen->emit(5);
    run(1);
    EXPECT_EQ(game->particles().alive().size(), 29u);
}

TEST_F(ParticlesTest, WeatherIsBornAboutTheViewWhereverItsObjectIs) {
    Object* cam = game->create_object("Camera");
    cam->set_position({40, 10, 0});
    add<Camera>(cam)->view_height = 10;
    Object* far = game->create_object("FarAway");
    far->set_position({500, -300, 0});
    ParticleEmitter* snow = emitter("Snow", {0, 0}, 60);
    snow->object().set_parent(far);
    // Set after the parent, so it is an offset of 3 up from it. In view space that offset counts
    // from the camera at (40, 10), which puts the centre at (40, 13).
    snow->object().set_local_position({0, 3, 0});
    snow->space = ParticleSpace::View;
    // Without speed or gravity the particles stay where they were born, within half the area: 2
    // across and 1 up or down.
    snow->speed = 0;
    snow->gravity = {};
    snow->area = {4, 2};
    run(30);
    ASSERT_FALSE(game->particles().alive().empty());
    for (const Particle& p : game->particles().alive()) {
        EXPECT_NEAR(p.at.x, 40, 2.01f);
        EXPECT_NEAR(p.at.y, 13, 1.01f);
    }
}

TEST_F(ParticlesTest, ParticlesAgeOutAndLocalOnesGoWithTheirEmitter) {
    ParticleEmitter* world = emitter("Dust", {0, 0}, 0);
    world->burst = 10;
    world->lifetime = 1;
    // No spread, so the whole burst shares a lifetime of exactly one second.
    world->lifetime_spread = 0;
    ParticleEmitter* local = emitter("Glow", {5, 0}, 0);
    local->burst = 10;
    local->lifetime = 1;
    local->lifetime_spread = 0;
    local->space = ParticleSpace::Local;
    local->speed = 0;
    local->gravity = {};
    run(1);
    ASSERT_EQ(game->particles().alive().size(), 20u);

    // A local particle rides along with its object.
    local->object().set_position({9, 4, 0});
    run(1);
    for (const Particle& p : game->particles().alive())
        if (p.local) {
            EXPECT_NEAR(p.at.x, 9, 1e-3f);
        }

    // The emitters go: the world's particles live out their time, the local ones go at once.
    game->destroy(&world->object());
    game->destroy(&local->object());
    run(2);  // gone at the end of the first frame
    EXPECT_EQ(game->particles().alive().size(), 10u);
    // With the 4 frames already run this passes the 60 frames of their lifetime.
    run(70);
    EXPECT_TRUE(game->particles().alive().empty());

    // A new emitter takes a freed place in the pool's table and gives off as the first did.
    ParticleEmitter* next = emitter("Puff", {0, 0}, 0);
    next->burst = 3;
    run(1);
    EXPECT_EQ(game->particles().alive().size(), 3u);
}

}  // namespace
}  // namespace saga
