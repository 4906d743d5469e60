/*
 * Drives a game object frame by frame and checks hook order, physics stepping, object lifetime,
 * transforms, input edges, named operations and per-game state. Test behaviours append
 * "label:hook" lines to one shared journal, which the fixture points at its own vector, so a test
 * can compare the exact sequence of calls. A test usually builds objects, advances time with
 * frame() and then inspects the journal, a reference or a transform. Classes have to be registered
 * before their components are made, and most effects, such as waking or destroying, show only once
 * a frame has run.
 */
#include "platform/game.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/class_builder.h"
#include "platform/codec.h"
#include "platform/lifetime.h"
#include "platform/operations.h"
#include "platform/register.h"
#include "platform/sound_output.h"
#include "platform/sound_source.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

// Records every hook it sees into one shared journal.
std::vector<std::string>* journal = nullptr;

class Recorder : public Behaviour {
    SAGA_CLASS(Recorder, Behaviour)
public:
    // The strings bound here are the names other code reaches the members by: invoke() finds
    // "Poke", and the missing-reference message prints "Recorder.target".
    static void bind(ClassBuilder<Recorder>& c) { c.field("label", &Recorder::label).field("target", &Recorder::target).op("Poke", &Recorder::Poke); }
    std::string label;
    Ref<Object> target;
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixed_update() override { note("step"); }
    void note(const std::string& what) {
        // With no journal set the hook is silently dropped, so a recorder can outlive the vector
        // it wrote to.
        if (journal) journal->push_back(label + ":" + what);
    }
    // Dereferences target without checking it on purpose: the null-reference test relies on this
    // access to abort the callback and produce the log line.
    void Poke() { target->name = "poked"; }
};

class EarlyRecorder : public Recorder {
    SAGA_CLASS(EarlyRecorder, Recorder)
public:
    // A negative order puts this class's start ahead of a plain Recorder's, even when its object
    // was created later. Only start is affected; the other hooks keep creation order.
    static void bind(ClassBuilder<EarlyRecorder>& c) { c.start_order(-10); }
};

// Only start: the engine must not call hooks a class leaves alone.
class Quiet : public Behaviour {
    SAGA_CLASS(Quiet, Behaviour)
public:
    int starts = 0;
    void start() override { ++starts; }
};

struct Fixture : ::testing::Test, GameFixture {
    Fixture() : GameFixture(register_platform) {
        registry.add<Recorder>();
        registry.add<EarlyRecorder>();
        registry.add<Quiet>();
        // Taking the address of the member is fine here because members are constructed before the
        // constructor body runs.
        journal = &lines;
    }
    // The base fixture is destroyed after this class's members, so the pointer is cleared first;
    // otherwise a hook run during teardown would write into a dead vector.
    ~Fixture() override { journal = nullptr; }

    template <class T>
    T* make(const std::string& name, const std::string& label = "") {
        auto* t = add<T>(game->create_object(name));
        // The branch must be resolved at compile time, since Quiet has no label and the assignment
        // would not compile for it.
        if constexpr (std::is_base_of_v<Recorder, T>) t->label = label;
        return t;
    }

    std::vector<std::string> lines;
};

// "b" is created second but starts first, because of its order of -10. The 0.02 s frame is exactly
// one physics step, so each object gets a single "step" entry, ahead of the updates.
TEST_F(Fixture, EveryCreatedCallRunsBeforeAnyStartAndStartOrderIsPerClass) {
    make<Recorder>("a", "a");
    make<EarlyRecorder>("b", "b");
    game->awaken_new();
    game->frame(0.02f);
    std::vector<std::string> expected{"a:awake", "b:awake", "b:start", "a:start", "a:step", "b:step", "a:update", "b:update"};
    EXPECT_EQ(lines, expected);
}

// The step is 0.02 s: 0.05 gives two steps and leaves 0.01, and the next 0.01 completes the third.
// At scale 0 a whole second adds 1.0 * 0 = 0 to the clock, so neither the step count nor the delta
// moves.
TEST_F(Fixture, PhysicsStepsFollowScaledTimeAndScaleZeroStopsThem) {
    make<Recorder>("a", "a");
    game->frame(0.05f);  // 2 steps, 0.01 s carried over
    game->frame(0.01f);  // 1 more
    EXPECT_EQ(game->physics_steps(), 3);
    game->set_time_scale(0);
    game->frame(1.0f);
    EXPECT_EQ(game->physics_steps(), 3);
    EXPECT_EQ(game->delta_time(), 0.0f);
}

TEST_F(Fixture, InactiveObjectsWakeWhenActivated) {
    Recorder* r = make<Recorder>("a", "a");
    Object* parent = game->create_object("parent");
    // Parenting comes before the first frame, so the object is already inactive through its parent
    // when waking would be due.
    r->object().set_parent(parent);
    parent->set_active(false);
    game->frame(0.01f);
    EXPECT_TRUE(lines.empty());
    parent->set_active(true);
    game->frame(0.01f);
    // An assert rather than an expect, because the indexing below would run past the end of a
    // shorter journal.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "a:awake");
    EXPECT_EQ(lines[1], "a:start");
}

TEST_F(Fixture, ReparentingKeepsWorldPositionRotationAndScale) {
    Object* parent = game->create_object("parent");
    parent->set_position({1, 0, 0});
    parent->set_local_rotation(Quat::from_euler({0, 0, 90}));
    parent->set_local_scale({2, 4, 1});
    Object* o = game->create_object("o");
    o->set_position({3, 3, 0});
    o->set_local_rotation(Quat::from_euler({0, 0, 30}));
    o->set_local_scale({1, 2, 1});

    auto expect_world = [&] {
        EXPECT_NEAR(o->position().x, 3, 1e-4);
        EXPECT_NEAR(o->position().y, 3, 1e-4);
        EXPECT_NEAR(o->rotation().to_euler().z, 30, 1e-3);
        EXPECT_NEAR(o->lossy_scale().x, 1, 1e-5);
        EXPECT_NEAR(o->lossy_scale().y, 2, 1e-5);
    };
    o->set_parent(parent);
    expect_world();
    // The local scale is the world scale divided by the parent's: 1 / 2 = 0.5 in x, and likewise 2
    // / 4 in y.
    EXPECT_NEAR(o->local_scale().x, 0.5f, 1e-5);
    o->set_parent(nullptr);
    expect_world();
    EXPECT_EQ(o->local_scale(), Vec3(1, 2, 1));

    o->set_parent(parent, false);  // local values kept: the world ones follow the parent
    EXPECT_EQ(o->local_scale(), Vec3(1, 2, 1));
    // Here nothing is compensated, so the scales multiply: 2 * 4 = 8.
    EXPECT_NEAR(o->lossy_scale().y, 8, 1e-5);
}

TEST_F(Fixture, DelayedDestructionEarliestRequestWins) {
    Object* o = game->create_object("box");
    game->destroy(o, 0.5f);
    game->destroy(o, 2.0f);  // never postpones
    ObjectRef ref(o);
    // 29 frames come to about 0.483 s, just short of the 0.5 s deadline; the thirtieth reaches it.
    for (int i = 0; i < 29; ++i) game->frame(1 / 60.f);
    EXPECT_TRUE(ref);
    game->frame(1 / 60.f);
    EXPECT_FALSE(ref) << "gone at 0.5 s";

    Object* p = game->create_object("box2");
    ObjectRef ref2(p);
    game->destroy(p, 1.0f);
    game->destroy(p);  // an earlier request brings it forward
    game->frame(1 / 60.f);
    EXPECT_FALSE(ref2);
}

// The hub was created before "hub2" and carries the same tag, so it would be the likely match if
// lookups did not skip objects awaiting destruction. It is hidden at once, while the actual
// removal, child included, happens in the next frame.
TEST_F(Fixture, ObjectWaitingForDestructionIsNeverFoundAndChildrenGoWithIt) {
    Object* hub = game->create_object("hub");
    hub->tag = "GM";
    Object* child = game->create_object("child", hub);
    ObjectRef child_ref(child);
    Object* other = game->create_object("hub2");
    other->tag = "GM";
    game->destroy(hub);
    EXPECT_EQ(game->find_with_tag("GM"), other);
    game->frame(0.01f);
    EXPECT_FALSE(child_ref);
    EXPECT_EQ(game->find_path("hub/child"), nullptr);
}

TEST_F(Fixture, NullReferenceAbortsOneCallbackWithOneLineAndTheGameGoesOn) {
    Recorder* r = make<Recorder>("hero", "hero");
    Object* target = game->create_object("t");
    r->target = ObjectRef(target);
    game->destroy(target);
    game->frame(0.01f);
    EXPECT_FALSE(r->target);
    // True means the class and operation were found and called, not that the operation finished:
    // this one is aborted at the null target.
    EXPECT_TRUE(invoke(*game, &r->object(), "Recorder", "Poke", nullptr));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back(), "Missing reference: Recorder.target is not set on hero (operation skipped)");
    game->frame(0.01f);
    EXPECT_EQ(lines.back(), "hero:update");
}

TEST_F(Fixture, InvokeChecksClassOperationAndArgument) {
    Recorder* r = make<Recorder>("hero", "hero");
    r->target = ObjectRef(game->create_object("t"));
    EXPECT_FALSE(invoke(*game, &r->object(), "Nope", "Poke", nullptr));
    EXPECT_FALSE(invoke(*game, &r->object(), "Recorder", "Nope", nullptr));
    EXPECT_TRUE(invoke(*game, &r->object(), "Recorder", "Poke", nullptr));
    EXPECT_EQ(r->target->name, "poked");
}

TEST_F(Fixture, OnlyOverriddenHooksAreCalled) {
    const ClassInfo* quiet = registry.find("Quiet");
    // Comparing the whole mask, not testing one bit, proves that no other hook is flagged for the
    // class.
    EXPECT_EQ(quiet->hooks, HookStart);
    Quiet* q = make<Quiet>("q");
    game->frame(0.02f);
    game->frame(0.02f);
    EXPECT_EQ(q->starts, 1);
}

TEST_F(Fixture, HalfTurnsCompose) {
    Object* o = game->create_object("o");
    o->rotate({0, 180, 0});
    EXPECT_NEAR(o->right().x, -1, 1e-5);
    o->rotate({0, 180, 0});
    Vec3 e = o->local_rotation().to_euler();
    // Each turn is 180 degrees, so the pair must come back to zero. Opposite angles could cancel
    // in this sum, which is why the right axis is checked as well.
    EXPECT_NEAR(e.x + e.y + e.z, 0, 1e-3);
    EXPECT_NEAR(o->right().x, 1, 1e-5);
}

TEST_F(Fixture, ChildTransformFollowsParentScaleAndPosition) {
    Object* parent = game->create_object("p");
    parent->set_position({10, 5, 0});
    parent->set_local_scale({-1, 1, 1});
    Object* child = game->create_object("c", parent);
    child->set_local_position({2, 1, 0});
    // The parent's x scale of -1 flips the offset: 10 + 2 * -1 = 8, and 5 + 1 = 6. Setting the
    // world position runs it backwards: (0 - 10) / -1 = 10 and 0 - 5 = -5.
    EXPECT_EQ(child->position(), Vec3(8, 6, 0));
    child->set_position({0, 0, 0});
    EXPECT_EQ(child->local_position(), Vec3(10, -5, 0));
}

// A figure mirrored by a negative scale mirrors the turns of its parts: a sword raised forward at
// 70 degrees facing right is raised forward facing left, its tip where the mirror puts it, at any
// depth of the tree; keeping the world turn through a reparenting undoes the mirror.
TEST_F(Fixture, MirroredParentMirrorsItsChildrensTurns) {
    // Covers no mirror, a mirror in x and a mirror in y. The product facing.x * facing.y is then
    // the sign of the visible turn.
    for (Vec3 facing : {Vec3{1, 1, 1}, Vec3{-1, 1, 1}, Vec3{1, -1, 1}}) {
        Object* figure = game->create_object("figure");
        figure->set_local_scale(facing);
        Object* arm = game->create_object("arm", figure);
        arm->set_local_rotation(Quat::about_z(30));
        Object* sword = game->create_object("sword", arm);
        sword->set_local_position({1, 0, 0});
        sword->set_local_rotation(Quat::about_z(40));
        Vec3 tip = sword->transform_point({1, 0, 0});
        // The unmirrored tip: arm turned 30, sword 40 more, one unit each.
        float a = 30 * 3.14159265f / 180, b = 70 * 3.14159265f / 180;
        // Roughly (1.208, 1.440); facing left, the tip is expected at (-1.208, 1.440).
        Vec3 plain{std::cos(a) + std::cos(b), std::sin(a) + std::sin(b), 0};
        EXPECT_NEAR(tip.x, plain.x * facing.x, 1e-4);
        EXPECT_NEAR(tip.y, plain.y * facing.y, 1e-4);
        // Its turn, less the mirror its scale carries: 70 degrees, the other way when mirrored.
        EXPECT_NEAR(sword->right().x, std::cos(b), 1e-4);
        EXPECT_NEAR(sword->right().y, std::sin(b) * facing.x * facing.y, 1e-4);
        Quat world = sword->rotation();
        sword->set_parent(nullptr);
        // Comparing w and z is enough, as all turns here are about the z axis.
        EXPECT_NEAR(sword->rotation().w, world.w, 1e-5);
        EXPECT_NEAR(sword->rotation().z, world.z, 1e-5);
        sword->set_parent(arm);
        EXPECT_NEAR(sword->local_rotation().to_euler().z, 40, 1e-3);
    }
}

TEST_F(Fixture, OnlyWebAddressesAreOpened) {
    const std::vector<std::string>& opened = browser.opened;
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {{"https://example.org/saga", true},  {"http://example.org", true},
                 {"file:///etc/passwd", false},       {"javascript:alert(1)", false},
                 {"https://a b", false},              {"-https://x", false},
                 {"HTTPS://example.org", true},       {"https:", false}};
    // The scheme is matched without regard to case and must open the string; a space in the
    // address, or nothing after the scheme, gets it refused.
    for (auto& c : cases) EXPECT_EQ(game->open_url(c.url), c.opens) << c.url;
    // Equals the number of rows marked true, so refused addresses never reached the browser.
    EXPECT_EQ(opened.size(), 3u);
}

// A press is tracked separately for frames and for physics steps, so reading it in one does not
// use it up for the other. The second step within the same frame no longer sees it, while held()
// stays true because no release was sent.
TEST_F(Fixture, InputEdgesReachFrameAndPhysicsOnce) {
    Input& in = game->input();
    in.key_down("space");
    in.begin_frame();
    EXPECT_TRUE(in.went_down("space"));
    in.begin_physics_step();
    EXPECT_TRUE(in.went_down("space"));
    in.end_physics_step();
    in.begin_physics_step();
    EXPECT_FALSE(in.went_down("space")) << "seen by one physics step only";
    in.end_physics_step();
    in.begin_frame();
    EXPECT_FALSE(in.went_down("space")) << "seen by one frame only";
    EXPECT_TRUE(in.held("space"));
}

// Counts its frames in a class-wide value, as the gauges keep the hero's.
class Counter : public Behaviour {
    SAGA_CLASS(Counter, Behaviour)
public:
    struct Values {
        int counter = 7;
    };
    static void bind(ClassBuilder<Counter>& c) { c.value("counter", &Values::counter); }
    // The count is looked up through the component's own game, so the same class counts separately
    // in each.
    void update() override { ++game().values<Counter>().counter; }
};

TEST_F(Fixture, TwoGamesSideBySideKeepClassWideValuesAndSoundApart) {
    registry.add<Counter>();
    registry.add<SoundSource>();
    auto other_store = open_memory_store(log);
    // Shares the registry, log, adverts and browser with the fixture's game and differs only in
    // its store, so any mixing of values or sound would show up below.
    Game other(registry, *other_store, log, adverts, browser);
    EXPECT_EQ(other.values<Counter>().counter, 7) << "a game starts from the defaults";

    struct Speaker : SoundOutput {
        int starts = 0;
        void start(unsigned, const std::string&, float, bool) override { ++starts; }
        void stop(unsigned) override {}
    } mine, theirs;
    game->set_sound_output(&mine);
    other.set_sound_output(&theirs);
    for (Game* g : {game.get(), &other}) {
        Object* o = g->create_object("Counter");
        add<Counter>(o);
        add<SoundSource>(o)->play_on_start = true;
    }
    for (int i = 0; i < 3; ++i) game->frame(0.02f);
    other.frame(0.02f);

    // Both began at 7: three frames make 10 here, one frame makes 8 in the other.
    EXPECT_EQ(game->values<Counter>().counter, 10);
    EXPECT_EQ(other.values<Counter>().counter, 8);
    const ClassValueInfo* value = registry.find<Counter>()->value("counter");
    EXPECT_EQ(read_value(*value, other.class_values(), other), 8) << "what a scenario reads is the game's own";
    // Writes 40 into the second game's values by descriptor; the first must still read 10.
    ASSERT_FALSE(write_value(*value, other.class_values(), 40, other));
    EXPECT_EQ(game->values<Counter>().counter, 10);
    EXPECT_EQ(mine.starts, 1);
    EXPECT_EQ(theirs.starts, 1);
}

}  // namespace
}  // namespace saga

namespace saga {
namespace {

TEST_F(Fixture, LifetimeRemovesItsObjectOnceActiveForItsTime) {
    Object* parent = game->create_object("parent");
    parent->set_active(false);
    Object* puff = game->create_object("puff", parent);
    // The object takes ownership of the component and hands back a base pointer, hence the cast to
    // reach seconds.
    static_cast<Lifetime*>(puff->add(std::make_unique<Lifetime>()))->seconds = 0.1f;
    ObjectRef ref(puff);
    // Half a second passes, five times the lifetime, but none of it counts while the parent is
    // inactive.
    for (int i = 0; i < 30; ++i) game->frame(1 / 60.f);
    EXPECT_TRUE(ref) << "the clock starts when it becomes active";
    parent->set_active(true);
    // Five frames are about 0.083 s, under the 0.1 s limit; two more make about 0.117 s, past it.
    // The check skips the sixth frame, where rounding could tip the result either way.
    for (int i = 0; i < 5; ++i) game->frame(1 / 60.f);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 2; ++i) game->frame(1 / 60.f);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace saga
