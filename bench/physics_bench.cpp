// The cost of the engine's physics frame against bare Box2D on the same bodies.
//
// A generated scene of N objects, each with a dynamic rigid body, a solid box, a trigger circle
// and one behaviour, dropped in a grid onto a floor between two walls, is run through
// Game::frame (one physics step a frame). The same bodies are stepped in a bare b2World: the
// boxes alone, and (at 1,000) with the circles as Box2D sensors and a contact listener that only
// counts. Every run does the same fixed number of frames from the same start after the same
// warm-up, so each sees the same pile. The last lines printed give each side's time per frame
// and the ratios (each benchmark's ms_per_frame counter too). Nothing here fails on a time.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "bench_support.h"
#include "platform/collider.h"
#include "platform/physics.h"
#include "platform/register.h"
#include "platform/rigid_body.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

constexpr int warm_up_frames = 20;
constexpr int measured_frames = 100;

// One behaviour per object: a physics-step call and the contact calls, each doing a little.
class Bouncer : public Behaviour {
    SAGA_CLASS(Bouncer, Behaviour)
public:
    int touching = 0;
    long long steps = 0;
    void fixed_update() override { ++steps; }
    void on_trigger_enter(Collider&) override { ++touching; }
    void on_trigger_exit(Collider&) override { --touching; }
    void on_collision_enter(Collider&) override { ++steps; }
};

struct Layout {
    int columns;
    float spacing = 1.0f;
    Vec2 at(int i) const {
        return {(static_cast<float>(i % columns) - columns / 2.0f) * spacing + 0.5f,
                1.0f + static_cast<float>(i / columns) * spacing};
    }
    float half_width() const { return columns * spacing / 2.0f + 1; }
};

Layout layout_for(int n) { return Layout{static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)) * 2))}; }

// Seconds per frame, by object count and side, for the closing lines.
std::map<int, double> engine_seconds, bare_seconds, sensor_seconds;

struct EngineScene : GameFixture {
    explicit EngineScene(int n) : GameFixture(register_platform) {
        registry.add<Bouncer>();
        Layout l = layout_for(n);
        auto wall = [&](Vec2 at, Vec2 size) {
            Object* o = game->create_object("wall");
            o->set_position(at);
            add<BoxCollider>(o)->set_size(size);
        };
        wall({0, -0.5f}, {2 * l.half_width(), 1});
        wall({-l.half_width(), 50}, {1, 100});
        wall({l.half_width(), 50}, {1, 100});
        for (int i = 0; i < n; ++i) {
            Object* o = game->create_object("body");
            o->set_position(l.at(i));
            add<RigidBody>(o);
            add<BoxCollider>(o)->set_size({0.8f, 0.8f});
            auto* trigger = add<CircleCollider>(o);
            trigger->set_radius(0.55f);
            trigger->set_trigger(true);
            add<Bouncer>(o);
        }
        game->awaken_new();
    }
};

struct BareScene {
    b2World world{b2Vec2(0, -9.81f)};
    ContactCounter counter;

    BareScene(int n, bool sensors) {
        world.SetContactListener(&counter);
        Layout l = layout_for(n);
        auto wall = [&](Vec2 at, Vec2 size) {
            b2BodyDef def;
            def.position.Set(at.x, at.y);
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(size.x / 2, size.y / 2);
            b->CreateFixture(&box, 0);
        };
        wall({0, -0.5f}, {2 * l.half_width(), 1});
        wall({-l.half_width(), 50}, {1, 100});
        wall({l.half_width(), 50}, {1, 100});
        for (int i = 0; i < n; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            Vec2 at = l.at(i);
            def.position.Set(at.x, at.y);
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.4f, 0.4f);
            b2FixtureDef solid;
            solid.shape = &box;
            solid.density = 1;
            solid.friction = 0.4f;
            b->CreateFixture(&solid);
            if (!sensors) continue;
            b2CircleShape circle;
            circle.m_radius = 0.55f;
            b2FixtureDef sensor;
            sensor.shape = &circle;
            sensor.isSensor = true;
            b->CreateFixture(&sensor);
        }
    }
    void step() { world.Step(Game::physics_step, 8, 3); }
};

void BM_EngineFrame(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    EngineScene scene(n);
    for (int i = 0; i < warm_up_frames; ++i) scene.game->frame(Game::physics_step);
    double total = 0;
    for (auto _ : state) total += timed([&] { scene.game->frame(Game::physics_step); });
    engine_seconds[n] = total / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = engine_seconds[n] * 1e3;
    state.counters["bodies"] = scene.game->physics().body_count();
    state.counters["trigger_pairs"] = scene.game->physics().trigger_pair_count();
}

// range(1): 0, the solid boxes alone; 1, with the trigger circles as Box2D sensors.
void BM_BareBox2D(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    bool sensors = state.range(1) != 0;
    BareScene scene(n, sensors);
    for (int i = 0; i < warm_up_frames; ++i) scene.step();
    double total = 0;
    for (auto _ : state) total += timed([&] { scene.step(); });
    double& out = (sensors ? sensor_seconds : bare_seconds)[n];
    out = total / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = out * 1e3;
    state.counters["bodies"] = scene.world.GetBodyCount();
    state.counters["sensor_contacts"] = static_cast<double>(scene.counter.touching);
}

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Iterations(measured_frames)->Unit(benchmark::kMillisecond);
// With sensors Box2D's continuous step rescans every contact per impact: 10,000 objects take
// about ten times the solid world's time, so only 1,000 are run that way.
BENCHMARK(BM_BareBox2D)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->ArgNames({"objects", "sensors"})
    ->Iterations(measured_frames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace saga

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& [n, engine] : saga::engine_seconds) {
        double bare = saga::bare_seconds.count(n) ? saga::bare_seconds[n] : 0;
        double sensors = saga::sensor_seconds.count(n) ? saga::sensor_seconds[n] : 0;
        std::printf("physics frame, %d objects: engine %.3f ms; bare Box2D %.3f ms, ratio %.2f", n, engine * 1e3,
                    bare * 1e3, bare > 0 ? engine / bare : 0.0);
        if (sensors > 0)
            std::printf("; bare Box2D with the triggers as sensors %.3f ms, ratio %.2f", sensors * 1e3, engine / sensors);
        std::printf("\n");
    }
    return 0;
}
