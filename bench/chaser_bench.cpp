// The engine's frame against bare Box2D on a scene shaped like the game's: N chasers standing in a
// row on a ground strip, each a character body (fixed rotation) with a solid box, a circle trigger
// that overlaps its neighbours' and the ground, and a behaviour that walks toward the hero while
// the hero is in sight. Two regimes:
// - awake: the hero is in sight of every chaser, so every body walks at every step (Box2D's side
//   carries the triggers as sensors, as the engine has to find those contacts too);
// - sleeping: the hero is in sight of the few chasers at the end of the row, the others stand
//   still and Box2D puts them to sleep, as in a level where the player is in one place (Box2D's
//   side has the solids only: the floor a sleeping world could reach).
// Box2D's side runs the same chasing rule on its bodies. Both sides at every count are built,
// warmed up long enough for still bodies to fall asleep, then timed in rounds taken in turn,
// engine then Box2D at each count, so that a shared machine's changing load falls on all alike;
// each frame is the median of its rounds. The summary's counters give the ratios engine / Box2D
// and each side's cost per chaser at 10,000 against 1,000. Nothing here fails on a time.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/collider.h"
#include "platform/physics.h"
#include "platform/register.h"
#include "platform/rigid_body.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

constexpr int warm_up_frames = 60;  // Box2D puts a body to sleep after half a second still
constexpr int rounds = 9;  // a side's frame is the median of these
constexpr double round_seconds = 0.02;  // long enough that a round's cold start counts for little
constexpr float spacing = 1.0f;  // between chasers in the row
constexpr float half_box = 0.4f;
constexpr float trigger_radius = 0.55f;  // reaches both neighbours' triggers and the ground
constexpr float walk_speed = 2.0f;
constexpr float hero_ahead = 20;  // the hero's distance beyond the last chaser of the row

enum class Regime { Awake, Sleeping };
constexpr const char* regime_name(Regime r) { return r == Regime::Awake ? "awake" : "sleeping"; }

// How far a chaser sees: past the whole row, or only the hero's neighbourhood.
float sight_for(Regime r, int n) { return r == Regime::Awake ? static_cast<float>(n) * spacing + 2 * hero_ahead : 24; }

float chaser_x(int i) { return static_cast<float>(i) * spacing; }
float hero_x(int n) { return chaser_x(n - 1) + hero_ahead; }
float ground_half_width(int n) { return hero_x(n) / 2 + 10; }

// The velocity the chasing rule gives a chaser at `x` now moving at `v`: toward the hero when in
// sight, as it was otherwise.
Vec2 chase(float x, Vec2 v, float hero, float sight) {
    float dx = hero - x;
    if (std::abs(dx) > sight) return v;
    return {dx > 0 ? walk_speed : -walk_speed, v.y};
}

class Chaser : public Behaviour {
    SAGA_CLASS(Chaser, Behaviour)
public:
    ObjectRef hero;
    float sight = 0;
    int neighbours = 0;  // triggers and colliders its own trigger touches

    void start() override { body_ = object().get<RigidBody>(); }
    void fixed_update() override {
        Vec2 v = body_->velocity();
        Vec2 to = chase(object().position().x, v, hero->position().x, sight);
        if (to.x != v.x) body_->set_velocity(to);
    }
    void on_trigger_enter(Collider&) override { ++neighbours; }
    void on_trigger_exit(Collider&) override { --neighbours; }

private:
    RigidBody* body_ = nullptr;
};

struct EngineChasers : GameFixture {
    EngineChasers(int n, Regime regime) : GameFixture(register_platform) {
        registry.add<Chaser>();
        Object* ground = game->create_object("ground");
        ground->set_position({ground_half_width(n) - 10, -0.5f});
        add<BoxCollider>(ground)->set_size({2 * ground_half_width(n), 1});
        Object* hero = game->create_object("hero");
        hero->set_position({hero_x(n), half_box});
        for (int i = 0; i < n; ++i) {
            Object* o = game->create_object("chaser");
            o->set_position({chaser_x(i), half_box});
            add<RigidBody>(o);
            add<BoxCollider>(o)->set_size({2 * half_box, 2 * half_box});
            auto* trigger = add<CircleCollider>(o);
            trigger->set_radius(trigger_radius);
            trigger->set_trigger(true);
            auto* chaser = add<Chaser>(o);
            chaser->hero = ObjectRef(hero);
            chaser->sight = sight_for(regime, n);
        }
        game->awaken_new();
    }
    void frame() { game->frame(Game::physics_step); }
};

struct BareChasers {
    b2World world{b2Vec2(0, -9.81f)};
    ContactCounter counter;
    std::vector<b2Body*> chasers;
    float hero, sight;

    BareChasers(int n, Regime regime) : hero(hero_x(n)), sight(sight_for(regime, n)) {
        world.SetContactListener(&counter);
        b2BodyDef ground_def;
        ground_def.position.Set(ground_half_width(n) - 10, -0.5f);
        b2PolygonShape ground_box;
        ground_box.SetAsBox(ground_half_width(n), 0.5f);
        world.CreateBody(&ground_def)->CreateFixture(&ground_box, 0);
        for (int i = 0; i < n; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position.Set(chaser_x(i), half_box);
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(half_box, half_box);
            b2FixtureDef solid;
            solid.shape = &box;
            solid.density = 1;
            solid.friction = 0.4f;
            b->CreateFixture(&solid);
            if (regime == Regime::Awake) {
                b2CircleShape circle;
                circle.m_radius = trigger_radius;
                b2FixtureDef sensor;
                sensor.shape = &circle;
                sensor.isSensor = true;
                b->CreateFixture(&sensor);
            }
            chasers.push_back(b);
        }
    }
    void frame() {
        for (b2Body* b : chasers) {
            b2Vec2 v = b->GetLinearVelocity();
            Vec2 to = chase(b->GetPosition().x, {v.x, v.y}, hero, sight);
            if (to.x != v.x) b->SetLinearVelocity(b2Vec2(to.x, to.y));
        }
        world.Step(Game::physics_step, 8, 3);
    }
    int awake() const {
        int count = 0;
        for (b2Body* b : chasers) count += b->IsAwake();
        return count;
    }
};

// Milliseconds per frame, by side ("engine", "box2d"), regime and chaser count.
std::map<std::string, double> results;
std::string key(const char* side, Regime r, int n) { return std::string(side) + " " + regime_name(r) + " " + std::to_string(n); }

// Milliseconds per frame over one round: the frames of about `round_seconds`.
template <class Scene>
double round_ms(Scene& scene) {
    double total = 0;
    int frames = 0;
    for (; total < round_seconds; ++frames) total += timed([&] { scene.frame(); });
    return total / frames * 1e3;
}

constexpr int counts[] = {1000, 3000, 10000};

void BM_Chasers(benchmark::State& state) {
    auto regime = static_cast<Regime>(state.range(0));
    std::vector<std::unique_ptr<EngineChasers>> engines;
    std::vector<std::unique_ptr<BareChasers>> bares;
    for (int n : counts) {
        engines.push_back(std::make_unique<EngineChasers>(n, regime));
        bares.push_back(std::make_unique<BareChasers>(n, regime));
    }
    for (std::size_t k = 0; k < engines.size(); ++k)
        for (int i = 0; i < warm_up_frames; ++i) {
            engines[k]->frame();
            bares[k]->frame();
        }
    // Every count and both sides in each round, so that the costs per chaser at two counts are
    // taken under the same conditions as well.
    std::vector<std::vector<double>> engine_rounds(engines.size()), bare_rounds(engines.size());
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r)
            for (std::size_t k = 0; k < engines.size(); ++k) {
                engine_rounds[k].push_back(round_ms(*engines[k]));
                bare_rounds[k].push_back(round_ms(*bares[k]));
            }
    }
    for (std::size_t k = 0; k < engines.size(); ++k) {
        std::string n = std::to_string(counts[k]);
        double engine_ms = median(engine_rounds[k]), bare_ms = median(bare_rounds[k]);
        results[key("engine", regime, counts[k])] = engine_ms;
        results[key("box2d", regime, counts[k])] = bare_ms;
        state.counters["engine_ms_" + n] = engine_ms;
        state.counters["box2d_ms_" + n] = bare_ms;
        state.counters["engine_over_box2d_" + n] = engine_ms / bare_ms;
        EngineChasers& engine = *engines[k];
        int awake = 0;
        for (auto& o : engine.game->objects())
            if (auto* rb = o->get<RigidBody>()) awake += !engine.game->physics().sleeping(*rb);
        state.counters["engine_awake_bodies_" + n] = awake;
        state.counters["box2d_awake_bodies_" + n] = bares[k]->awake();
        state.counters["trigger_pairs_" + n] = engine.game->physics().trigger_pair_count();
        state.counters["box2d_contacts_" + n] = static_cast<double>(bares[k]->counter.touching);
    }
}

// The ratios of the runs above, as counters: engine / Box2D for each regime and count, each
// side's cost per chaser at 10,000 over its cost at 1,000, and the one growth over the other.
void BM_ChasersSummary(benchmark::State& state) {
    for (auto _ : state) {
    }
    auto get = [](const char* side, Regime r, int n) {
        auto it = results.find(key(side, r, n));
        return it == results.end() ? 0.0 : it->second;
    };
    for (Regime r : {Regime::Awake, Regime::Sleeping}) {
        std::string name = regime_name(r);
        for (int n : counts) {
            double bare = get("box2d", r, n);
            if (bare > 0) state.counters[name + "_engine_over_box2d_" + std::to_string(n)] = get("engine", r, n) / bare;
        }
        for (const char* side : {"engine", "box2d"}) {
            double small = get(side, r, 1000);
            if (small > 0) state.counters[name + "_" + side + "_per_chaser_10000_over_1000"] = get(side, r, 10000) / 10 / small;
        }
        // The engine's growth in cost per chaser beyond Box2D's own, whose step it contains: the
        // ratio engine / Box2D at 10,000 over that at 1,000.
        double at_small = get("engine", r, 1000) * get("box2d", r, 10000);
        if (at_small > 0)
            state.counters[name + "_engine_growth_over_box2d_growth"] = get("engine", r, 10000) * get("box2d", r, 1000) / at_small;
    }
}

BENCHMARK(BM_Chasers)->ArgName("sleeping")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChasersSummary)->Iterations(1);

}  // namespace
}  // namespace saga
