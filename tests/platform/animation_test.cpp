
/*
 * Drives the Animator with small state machines written as JSON. The fixture parses each text
 * against the registry, gives the result to an animator and mostly moves time by hand with
 * advance, so every step length is exact. Tests then read the state, the animated objects, the
 * Counter component that clip events act on, and the log, where run-time faults appear as single
 * lines while the machine goes on. Tracker reports through the global journal, which the fixture
 * points at its own list. The last tests cover parse errors and the naming of an animation in a
 * field.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/animation_data.h"
#include "platform/animator.h"
#include "platform/game.h"
#include "platform/image.h"
#include "platform/register.h"
#include "platform/registry.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

// The target of clip events.
class Counter : public Component {
    // Clip events in the JSON reach this class through its registered name and the names given in
    // bind. The fields last_hit and pings are not bound, so only the operations change them, and a
    // test can tell a call from a field write.
    SAGA_CLASS(Counter, Component)
public:
    static void bind(ClassBuilder<Counter>& c) {
        c.field("hits", &Counter::hits).field("partner", &Counter::partner).op("Hit", &Counter::Hit).op("Ping", &Counter::Ping);
    }
    int hits = 0;
    int last_hit = 0;
    int pings = 0;
    ObjectRef partner;
    void Hit(int n) {
        ++hits;
        last_hit = n;
    }
    void Ping() { ++pings; }
};

// The animator creates state behaviours itself and the tests get no pointer to them, so Tracker
// reports through this global. It is null outside an AnimationTest, and note then only skips the
// entry.
std::vector<std::string>* journal = nullptr;

// Notes every callback with its own count, so that a fresh instance shows as a count of 1.
class Tracker : public StateBehaviour {
    SAGA_CLASS(Tracker, StateBehaviour)
public:
    void on_state_enter(Animator& a) override { note(a, "enter"); }
    void on_state_update(Animator& a) override { note(a, "update"); }
    void on_state_exit(Animator& a) override { note(a, "exit"); }
    // The state name is read from the animator at the moment of the call. The exit entry still
    // carries the old state's name, which shows that exit runs before the state changes. The count
    // is raised before it is written, so a new instance starts at 1, but only while a journal is
    // set.
    void note(Animator& a, const char* what) {
        if (journal) journal->push_back(a.state() + " " + what + " " + std::to_string(++calls));
    }
    int calls = 0;
};

// Its target is left unset, so entering a state that has this behaviour dereferences an empty
// reference. A test uses it to check that such a failure costs one log line and does not stop the
// machine.
class Careless : public StateBehaviour {
    SAGA_CLASS(Careless, StateBehaviour)
public:
    Ref<Object> target;
    void on_state_enter(Animator&) override { target->name = "touched"; }
};

struct AnimationTest : ::testing::Test, GameFixture {
    // The three classes must be in the registry before a machine is parsed, because the parser
    // looks up component and behaviour names there and refuses unknown ones.
    AnimationTest() : GameFixture(register_platform) {
        registry.add<Counter>();
        registry.add<Tracker>();
        registry.add<Careless>();
        journal = &lines;
    }
    // The members of this struct are destroyed before its GameFixture base. Clearing the pointer
    // first keeps any callback during that later teardown from writing into a list that is already
    // gone.
    ~AnimationTest() override { journal = nullptr; }

    // Without an object it creates a new one named "Hero", the name the expected log lines
    // contain. Pass an object when it needs children or a Counter, since paths and components are
    // looked up from the animator's own object. A parse failure is reported with its error text,
    // but the animator is still returned, with empty data.
    Animator* animate(const std::string& text, Object* o = nullptr) {
        std::string error;
        auto data = parse_animation(json::parse(text), registry, error);
        EXPECT_TRUE(data) << error;
        if (!o) o = game->create_object("Hero");
        auto* a = add<Animator>(o);
        a->controller = {"test", data};
        return a;
    }

    // Counts the log lines since the last call and moves the mark, so asking twice in a row gives
    // 0 the second time. Tests that need the number once must not call it again for the same
    // lines.
    std::size_t new_lines() {
        std::size_t n = log.lines().size() - seen;
        seen = log.lines().size();
        return n;
    }

    // The entries Tracker writes, separate from the game's log that new_lines counts.
    std::vector<std::string> lines;
    std::size_t seen = 0;
};

// One state and no transitions, so nothing but the calls in a test can change a parameter.
const char* const parameters_machine = R"({
    "parameters": [{"name": "Run", "type": "bool"}, {"name": "Jump", "type": "trigger"},
                   {"name": "State", "type": "int", "initial": 2}],
    "states": [{"name": "Idle"}]})";

// Lengths such as 1.4 are not exact in binary; a key or event written at the length is still
// within the clip.
TEST_F(AnimationTest, AnEventAtTheClipsLengthIsWithinIt) {
    // The length is kept as text and pasted into both places, so the event's time and the clip's
    // length are the same decimal number in the JSON.
    for (const char* length : {"1.4", "0.7", "0.9"}) {
        std::string text = std::string(R"({"states": [{"name": "Swing", "length": )") + length +
                           R"(, "events": [{"time": )" + length + R"(, "component": "Counter", "operation": "Ping"}]}]})";
        std::string error;
        EXPECT_TRUE(parse_animation(json::parse(text), registry, error)) << length << ": " << error;
    }
}

// Values can be set and read back without any advance between. The last check makes sure that
// correct names and types log nothing.
TEST_F(AnimationTest, ParametersAreReadAndWrittenByName) {
    Animator* a = animate(parameters_machine);
    EXPECT_EQ(a->get_integer("State"), 2);  // the initial value, before the first advance
    a->set_bool("Run", true);
    a->set_integer("State", 4);
    a->set_trigger("Jump");
    EXPECT_TRUE(a->get_bool("Run"));
    EXPECT_EQ(a->get_integer("State"), 4);
    EXPECT_EQ(new_lines(), 0u);
}

// The rows run on one animator and their order matters, since a name is reported only the first
// time it is misused. "Walk" is reported by the first set_bool, and after that a trigger set, an
// integer read and another bool set on it are silent. The integer read gives 0.
TEST_F(AnimationTest, AnUnknownNameOrTypeWritesOneLinePerNameAndIsIgnored) {
    Animator* a = animate(parameters_machine);
    a->set_bool("Run", true);
    struct Case {
        std::function<void()> call;
        std::string line;  // empty: the name was reported before
    };
    const Case cases[] = {
        {[&] { a->set_bool("Walk", true); }, "Animator on Hero: no parameter \"Walk\""},
        {[&] { a->set_bool("Walk", true); }, ""},
        {[&] { a->set_trigger("Walk"); }, ""},
        {[&] { EXPECT_EQ(a->get_integer("Walk"), 0); }, ""},
        {[&] { a->set_integer("Run", 0); }, "Animator on Hero: parameter \"Run\" is of type bool, not int"},
        {[&] { a->set_integer("Run", 1); }, ""},
        {[&] { a->set_bool("Jump", false); }, "Animator on Hero: parameter \"Jump\" is of type trigger, not bool"},
        {[&] { a->reset_trigger("State"); }, "Animator on Hero: parameter \"State\" is of type int, not trigger"},
        {[&] { a->reset_trigger("State"); }, ""},
    };
    for (const Case& c : cases) {
        c.call();
        if (c.line.empty()) {
            EXPECT_EQ(new_lines(), 0u);
            continue;
        }
        // An ASSERT, since the next line reads the last log line and the log may still be empty if
        // nothing was written.
        ASSERT_EQ(new_lines(), 1u) << c.line;
        EXPECT_EQ(log.lines().back(), c.line);
    }
    // The calls of the wrong type changed nothing: "Run" is still true after set_integer wrote 0
    // and 1 to it, and "State" still has its initial 2.
    EXPECT_TRUE(a->get_bool("Run"));
    EXPECT_EQ(a->get_integer("State"), 2);

    animate(parameters_machine)->set_bool("Walk", true);  // another animator reports it too
    EXPECT_EQ(new_lines(), 1u);
}

// Parameters are told apart by name and type together, so each condition on a shared name has to
// state its type. Here the trigger "Dead" leads from Alive to Falling and the bool "Dead" from
// Falling to Lying. Each is set while the other is not, to show that neither stands in for the
// other.
TEST_F(AnimationTest, ABoolAndATriggerOfTheSameNameAreKeptApart) {
    Animator* a = animate(R"({
        "parameters": [{"name": "Dead", "type": "bool"}, {"name": "Dead", "type": "trigger"}],
        "states": [{"name": "Alive"}, {"name": "Falling"}, {"name": "Lying"}],
        "transitions": [
            {"from": "Alive", "to": "Falling", "conditions": [{"parameter": "Dead", "type": "trigger", "mode": "true"}]},
            {"from": "Falling", "to": "Lying", "conditions": [{"parameter": "Dead", "type": "bool", "mode": "true"}]}]})");
    a->set_bool("Dead", true);
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "Alive");  // the bool does not fire the trigger's transition
    EXPECT_TRUE(a->get_bool("Dead"));
    a->set_bool("Dead", false);
    a->set_trigger("Dead");
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "Falling");
    EXPECT_FALSE(a->get_bool("Dead"));  // the trigger left the bool alone
    // The trigger has been used up and the bool is false, so another step stays in Falling until
    // the bool is set.
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "Falling");
    a->set_bool("Dead", true);
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "Lying");
    EXPECT_EQ(new_lines(), 0u);
}

// Reads give false or 0 and advance does nothing, all silently. A set would lose its value, so it
// leaves a line: two sets, two lines.
TEST_F(AnimationTest, WithoutAControllerOnlySetsWriteALine) {
    Object* o = game->create_object("Bat");
    auto* a = add<Animator>(o);
    EXPECT_FALSE(a->get_bool("Run"));
    EXPECT_EQ(a->get_integer("State"), 0);
    a->advance(0.5f);
    EXPECT_EQ(a->state(), "");
    EXPECT_EQ(new_lines(), 0u);
    a->set_bool("Run", true);
    a->set_trigger("Jump");
    EXPECT_EQ(new_lines(), 2u);
    EXPECT_EQ(log.lines().back(), "Animator on Bat has no controller: parameter \"Jump\" ignored");
}

// Every row gets a new animator, so no parameter carries over. The rows without a set show the
// start values: a bool is false, which already satisfies the mode "false", and a trigger is not
// set. The comparisons are strict: with value 3, "greater" fires at 4 but not at 3, and "less" at
// 2 but not at 3.
TEST_F(AnimationTest, ConditionsDecideWhetherATransitionFires) {
    struct Case {
        const char* condition;
        std::function<void(Animator&)> set;
        bool fires;
    };
    const Case cases[] = {
        {R"({"parameter": "B", "mode": "true"})", [](Animator& a) { a.set_bool("B", true); }, true},
        {R"({"parameter": "B", "mode": "true"})", [](Animator&) {}, false},
        {R"({"parameter": "B", "mode": "false"})", [](Animator&) {}, true},
        {R"({"parameter": "B", "mode": "false"})", [](Animator& a) { a.set_bool("B", true); }, false},
        {R"({"parameter": "T", "mode": "true"})", [](Animator& a) { a.set_trigger("T"); }, true},
        {R"({"parameter": "T", "mode": "true"})", [](Animator&) {}, false},
        {R"({"parameter": "N", "mode": "equals", "value": 3})", [](Animator& a) { a.set_integer("N", 3); }, true},
        {R"({"parameter": "N", "mode": "equals", "value": 3})", [](Animator& a) { a.set_integer("N", 4); }, false},
        {R"({"parameter": "N", "mode": "not_equals", "value": 3})", [](Animator& a) { a.set_integer("N", 4); }, true},
        {R"({"parameter": "N", "mode": "not_equals", "value": 3})", [](Animator& a) { a.set_integer("N", 3); }, false},
        {R"({"parameter": "N", "mode": "greater", "value": 3})", [](Animator& a) { a.set_integer("N", 4); }, true},
        {R"({"parameter": "N", "mode": "greater", "value": 3})", [](Animator& a) { a.set_integer("N", 3); }, false},
        {R"({"parameter": "N", "mode": "less", "value": 3})", [](Animator& a) { a.set_integer("N", 2); }, true},
        {R"({"parameter": "N", "mode": "less", "value": 3})", [](Animator& a) { a.set_integer("N", 3); }, false},
    };
    for (const Case& c : cases) {
        Animator* a = animate(std::string(R"({
            "parameters": [{"name": "B", "type": "bool"}, {"name": "T", "type": "trigger"}, {"name": "N", "type": "int"}],
            "states": [{"name": "Idle"}, {"name": "Go"}],
            "transitions": [{"from": "Idle", "to": "Go", "conditions": [)") + c.condition + "]}]}");
        // The parameter is set before the first advance, so that same advance must already take
        // the transition out of the starting state.
        c.set(*a);
        a->advance(0.25f);
        EXPECT_EQ(a->state(), c.fires ? "Go" : "Idle") << c.condition;
    }
}

// A "from" of "*" stands for any state. An exit time is a share of the clip's length, so 1.0 on
// the one-second Fall clip means one second after entering it.
const char* const hero_machine = R"({
    "parameters": [{"name": "Run", "type": "bool"}, {"name": "Falling", "type": "trigger"}],
    "states": [{"name": "Idle"}, {"name": "Run"}, {"name": "Fall", "length": 1, "loop": false}],
    "transitions": [
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "true"}]},
        {"from": "*", "to": "Fall", "conditions": [{"parameter": "Falling", "mode": "true"}]},
        {"from": "Fall", "to": "Idle", "exit_time": 1.0}]})";

// Fall is entered with its time at 0, so the two steps of 0.5 bring it to exactly 1.0, its exit.
// "Run" is still true at that point, so Idle lasts a single step before Run follows. Had the
// trigger not been consumed, the last step would have gone back to Fall.
TEST_F(AnimationTest, AnAnyStateTransitionFiresFromEveryStateAndConsumesItsTrigger) {
    Animator* a = animate(hero_machine);
    a->set_bool("Run", true);
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "Run");
    a->set_trigger("Falling");
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "Fall");
    a->advance(0.5f);
    EXPECT_EQ(a->state(), "Fall");  // half the clip: the exit time is its end
    a->advance(0.5f);
    EXPECT_EQ(a->state(), "Idle");
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "Run");
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "Run");  // "Falling" went with the transition it fired
}

// Whether the current state has a way out on a trigger: its own transitions, and those from any
// state but into itself.
TEST_F(AnimationTest, ATriggerIsTakenOnlyWhereATransitionOutOfTheStateWaitsOnIt) {
    const char* machine = R"({
        "parameters": [{"name": "Jump", "type": "trigger"}, {"name": "Sit", "type": "bool"},
                       {"name": "Falling", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Sit"}, {"name": "Jump"}, {"name": "Fall"}],
        "transitions": [
            {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "true"}]},
            {"from": "Idle", "to": "Sit", "conditions": [{"parameter": "Sit", "mode": "true"}]},
            {"from": "*", "to": "Fall", "conditions": [{"parameter": "Falling", "mode": "true"}]}]})";
    struct Case {
        const char* state;
        const char* trigger;
        bool taken;
    };
    // "Jump" is refused in Sit because its only transition starts from Idle. "Falling" is taken in
    // Idle and Sit through the any-state transition, but not in Fall, where that transition would
    // lead back to the same state. A bool or an unknown name is refused as well.
    const Case cases[] = {
        {"Idle", "Jump", true},     {"Idle", "Falling", true}, {"Sit", "Jump", false},
        {"Sit", "Falling", true},   {"Fall", "Falling", false}, {"Idle", "Sit", false},  // a bool
        {"Idle", "Nothing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << ", " << c.trigger);
        Animator* a = animate(machine);
        // Brings the animator into the wanted state: Idle is where it starts, the bool leads to
        // Sit and the trigger to Fall. One short step is enough to get there.
        if (std::string(c.state) == "Sit") a->set_bool("Sit", true);
        if (std::string(c.state) == "Fall") a->set_trigger("Falling");
        a->advance(0.1f);
        a->set_bool("Sit", false);
        ASSERT_EQ(a->state(), c.state);
        EXPECT_EQ(a->takes_trigger(c.trigger), c.taken);
        EXPECT_FALSE(a->get_trigger("Jump"));  // asking sets nothing
    }
}

// The step that enters Fall adds no time to it, so the two steps of 0.25 after it give 0.5. A
// restart by the second trigger would show a smaller time.
TEST_F(AnimationTest, AnAnyStateTransitionDoesNotRestartItsOwnTarget) {
    Animator* a = animate(hero_machine);
    a->set_trigger("Falling");
    a->advance(0.25f);
    ASSERT_EQ(a->state(), "Fall");
    a->advance(0.25f);
    a->set_trigger("Falling");
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "Fall");
    EXPECT_FLOAT_EQ(a->state_time(), 0.5f);
}

// Half of a two-second clip is 1.0 s. At 1.5 s the time has come but the condition fails, and at
// 1.75 s both hold. The exit time is therefore a lower bound and not a single moment that can be
// missed. B may be left at once with exit time 0, yet C is reached only in the next advance.
TEST_F(AnimationTest, AnExitTimeWaitsForItsShareOfTheClipAndTheConditions) {
    Animator* a = animate(R"({
        "parameters": [{"name": "Go", "type": "bool"}],
        "states": [{"name": "A", "length": 2}, {"name": "B"}, {"name": "C"}],
        "transitions": [{"from": "A", "to": "B", "exit_time": 0.5, "conditions": [{"parameter": "Go", "mode": "true"}]},
                        {"from": "B", "to": "C", "exit_time": 0}]})");
    a->advance(1.5f);
    EXPECT_EQ(a->state(), "A");  // past the exit time, but "Go" is false
    a->set_bool("Go", true);
    a->advance(0.25f);
    EXPECT_EQ(a->state(), "B");
    a->advance(0.25f);  // one transition per advance
    EXPECT_EQ(a->state(), "C");
}

// The totals must not depend on how time is cut up: one step of 2.0 gives the same counts as eight
// of 0.25. A clip that does not loop passes each event once, however long it is held at its end.
// The event at 0 fires on entry.
TEST_F(AnimationTest, ClipEventsFireOnceEachTimeTheClipPassesThem) {
    struct Case {
        bool loop;
        float step;
        int steps;
        int hits, pings;
    };
    // Two seconds of a one-second clip, in small steps and in one: a looping clip passes its
    // event at 0.5 twice and its event at 0 three times (entry, 1.0, 2.0).
    const Case cases[] = {{true, 0.25f, 8, 2, 3}, {true, 2.0f, 1, 2, 3}, {false, 0.25f, 8, 1, 1}, {false, 2.0f, 1, 1, 1}};
    for (const Case& c : cases) {
        Object* o = game->create_object("Hero");
        auto* counter = add<Counter>(o);
        Animator* a = animate(std::string(R"({"states": [{"name": "Swing", "length": 1, "loop": )") +
                                  (c.loop ? "true" : "false") + R"(, "events": [
            {"time": 0.5, "component": "Counter", "operation": "Hit", "argument": 3},
            {"time": 0, "component": "Counter", "operation": "Ping"}]}]})",
                              o);
        for (int i = 0; i < c.steps; ++i) a->advance(c.step);
        EXPECT_EQ(counter->hits, c.hits) << c.loop << " " << c.step;
        EXPECT_EQ(counter->pings, c.pings) << c.loop << " " << c.step;
        EXPECT_EQ(counter->last_hit, 3);
    }
    EXPECT_EQ(new_lines(), 0u);
}

// The path starts below the animator's object. The first step ends at 0.5 s, past the event at
// 0.25 that hides the sword. The second ends at 0.8, past 0.75 but short of 0.9, so nothing is
// logged yet. The third reaches the missing shield and writes the line.
TEST_F(AnimationTest, ClipEventsSetChildrenActiveOrInactive) {
    Object* hero = game->create_object("Hero");
    Object* body = game->create_object("Body", hero);
    Object* sword = game->create_object("Sword", body);
    Animator* a = animate(R"({"states": [{"name": "Swing", "length": 1, "loop": false, "events": [
        {"time": 0.25, "child": "Body/Sword", "active": false},
        {"time": 0.75, "child": "Body/Sword", "active": true},
        {"time": 0.9, "child": "Body/Shield", "active": true}]}]})",
                         hero);
    a->advance(0.5f);
    EXPECT_FALSE(sword->active_self());
    a->advance(0.3f);
    EXPECT_TRUE(sword->active_self());
    EXPECT_EQ(new_lines(), 0u);
    a->advance(0.2f);
    ASSERT_EQ(new_lines(), 1u);
    EXPECT_EQ(log.lines().back(), "Animator on Hero: no child Body/Shield for an animation event");
}

// A state without a length lasts 1 second, so the event at 0.1 s and the exit at 0.2 s both fall
// in this single step. The failed event must not keep the transition from being taken.
TEST_F(AnimationTest, AnEventWhoseComponentIsMissingWritesOneLineAndTheMachineGoesOn) {
    Animator* a = animate(R"({"states": [{"name": "A", "events": [{"time": 0.1, "component": "Counter", "operation": "Ping"}]},
                                         {"name": "B"}],
                              "transitions": [{"from": "A", "to": "B", "exit_time": 0.2}]})");
    a->advance(0.25f);
    EXPECT_EQ(new_lines(), 1u);
    EXPECT_EQ(a->state(), "B");
}

// Before the first key the track gives the first value, after the last key the last one, and
// between them a straight blend: 0.5 lies halfway from 0.25 to 0.75, which gives (1, 2). A looping
// clip at 1.5 s is at 0.5 again and at 1.1 s back before its first key. One that does not loop
// stays at (2, 4).
TEST_F(AnimationTest, APositionTrackFollowsItsKeysAndWrapsOrHolds) {
    struct Case {
        bool loop;
        float played;  // seconds, in steps of 0.05
        Vec2 at;
    };
    // Keys at 0.25 (0, 0) and 0.75 (2, 4) of a one-second clip.
    const Case cases[] = {
        {true, 0.1f, {0, 0}},  {true, 0.5f, {1, 2}},  {true, 0.9f, {2, 4}},  {true, 1.5f, {1, 2}},
        {true, 1.1f, {0, 0}},  {false, 0.5f, {1, 2}}, {false, 1.5f, {2, 4}}, {false, 3.2f, {2, 4}},
    };
    for (const Case& c : cases) {
        Object* hero = game->create_object("Hero");
        Object* body = game->create_object("Body", hero);
        // The 9s appear in no key, so a track that failed to write would show. The depth of 3 has
        // to survive, because position keys carry only x and y.
        body->set_local_position({9, 9, 3});
        Animator* a = animate(std::string(R"({"states": [{"name": "Swing", "length": 1, "loop": )") + (c.loop ? "true" : "false") +
                                  R"(, "tracks": [{"child": "Body", "property": "position", "keys": [[0.25, [0, 0]], [0.75, [2, 4]]]}]}]})",
                              hero);
        // Rounded rather than cut off, because the division may land just below a whole number:
        // 0.9 must give 18 steps, not 17.
        int steps = static_cast<int>(std::lround(c.played / 0.05f));
        for (int i = 0; i < steps; ++i) a->advance(0.05f);
        EXPECT_NEAR(body->local_position().x, c.at.x, 1e-4) << c.loop << " " << c.played;
        EXPECT_NEAR(body->local_position().y, c.at.y, 1e-4) << c.loop << " " << c.played;
        EXPECT_EQ(body->local_position().z, 3) << "depth is kept";
    }
    EXPECT_EQ(new_lines(), 0u);
}

// At 0.5 s, half of every blend, the rotation is 45 degrees, the scale (2, 3) and the colour's
// green 0.25. The track without a child turns the animator's own object.
TEST_F(AnimationTest, TracksWriteRotationScaleAndColourAndStepAtKeysOfEqualTime) {
    Object* hero = game->create_object("Hero");
    Object* body = game->create_object("Body", hero);
    auto* sprite = add<Sprite>(body);
    Animator* a = animate(R"({"states": [{"name": "Glow", "length": 1, "tracks": [
        {"property": "rotation", "keys": [[0, 0], [1, 90]]},
        {"child": "Body", "property": "scale", "keys": [[0, [1, 1]], [1, [3, 5]]]},
        {"child": "Body", "property": "color", "keys": [[0, [0, 0, 0, 0]], [1, [1, 0.5, 1, 1]]]},
        {"child": "Body", "property": "position", "keys": [[0, [0, 0]], [0.5, [0, 0]], [0.5, [4, 4]]]}]}]})",
                         hero);
    a->advance(0.25f);
    // The position has two keys at 0.5, (0, 0) and (4, 4). Up to that time it stays at the first
    // without any blend, and at exactly 0.5 the later key counts, so the next step shows (4, 4).
    EXPECT_EQ(body->local_position(), Vec3(0, 0, 0));
    a->advance(0.25f);
    EXPECT_NEAR(hero->local_rotation().to_euler().z, 45, 1e-3);
    EXPECT_NEAR(body->local_scale().x, 2, 1e-5);
    EXPECT_NEAR(body->local_scale().y, 3, 1e-5);
    EXPECT_EQ(body->local_scale().z, 1);
    EXPECT_NEAR(sprite->look.color.r, 0.5, 1e-5);
    EXPECT_NEAR(sprite->look.color.g, 0.25, 1e-5);
    EXPECT_NEAR(sprite->look.color.a, 0.5, 1e-5);
    EXPECT_EQ(body->local_position(), Vec3(4, 4, 0));
}

// A colour track tints a panel's image or text as it does a sprite (a panel fading in).
TEST_F(AnimationTest, AColourTrackTintsAPanelsImageAndText) {
    Object* panel = game->create_object("Panel");
    auto* shade = add<Image>(game->create_object("Shade", panel));
    auto* title = add<Text>(game->create_object("Title", panel));
    Animator* a = animate(R"({"states": [{"name": "Fade", "length": 1, "loop": false, "tracks": [
        {"child": "Shade", "property": "color", "keys": [[0, [0, 0, 0, 0]], [1, [0, 0, 0, 0.8]]]},
        {"child": "Title", "property": "color", "keys": [[0, [1, 1, 1, 0]], [1, [1, 1, 1, 1]]]}]}]})",
                          panel);
    // Halfway through, the shade's alpha is half of 0.8. The long step afterwards runs past the
    // end of a clip that does not loop, so the full values stay.
    a->advance(0.5f);
    EXPECT_NEAR(shade->color.a, 0.4f, 1e-5);
    EXPECT_NEAR(title->color.a, 0.5f, 1e-5);
    a->advance(2);
    EXPECT_NEAR(shade->color.a, 0.8f, 1e-5);
    EXPECT_EQ(new_lines(), 0u);
}

// A held pose stays for its frames while the clip, its events and its transitions run on as if
// there were no hold; a frame of no time (a pause) does not use the hold up.
TEST_F(AnimationTest, AHeldPoseWaitsForItsFramesWhileTheClipRunsOn) {
    Object* hero = game->create_object("Hero");
    auto* counter = add<Counter>(hero);
    Animator* a = animate(R"({"states": [
        {"name": "Swing", "length": 1, "loop": false, "events": [{"time": 0.25, "component": "Counter", "operation": "Ping"}],
         "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 100]]}]},
        {"name": "Rest", "tracks": [{"property": "rotation", "keys": [[0, -10], [1, -20]]}]}],
        "transitions": [{"from": "Swing", "to": "Rest", "exit_time": 0.5}]})",
                          hero);
    auto turn = [&] { return hero->local_rotation().to_euler().z; };
    a->advance(0.1f);
    EXPECT_NEAR(turn(), 10, 1e-3);
    // The clip turns by 100 degrees in a second, so the pose is held at 10 degrees while its time
    // goes on to 0.2, 0.3 and 0.4. The event at 0.25 fires in the second held frame. The advance
    // by 0 between them uses up none of the three.
    a->hold(3);
    a->advance(0.1f);
    a->advance(0);  // paused
    EXPECT_NEAR(turn(), 10, 1e-3) << "held";
    a->advance(0.1f);
    EXPECT_EQ(counter->pings, 1) << "the clip ran on under the hold";
    a->advance(0.1f);
    EXPECT_NEAR(turn(), 10, 1e-3) << "still held, its third frame";
    // This hold covers the step that reaches 0.5 s and enters Rest, and the step after it. In the
    // second, Rest is at 0.1 s but still shows its first pose.
    a->hold(2);
    a->advance(0.1f);
    EXPECT_EQ(a->state(), "Rest") << "at the same frame as with no hold";
    a->advance(0.1f);
    // Angles are read back from 0 to 360, so -10 degrees appears as 350.
    EXPECT_NEAR(turn(), 350, 1e-3) << "a state entered under a hold shows its first pose";
    a->advance(0.1f);
    // Rest's time ran on during the hold. It is now 0.2 s, a fifth of the way from -10 to -20
    // degrees, which is -12 or 348.
    EXPECT_NEAR(turn(), 348, 1e-3) << "and then the pose goes with the clip again";
}

// A track whose value holds (keys all alike, or a clip held at its end) writes it again over
// whatever else turned or tinted its object since.
TEST_F(AnimationTest, ATrackWhoseValueHoldsWritesItBackOverAnotherChange) {
    struct Case {
        const char* angles;
        const char* colours;
        bool loop;
    };
    // A single key, two equal keys, and a clip held beyond its last key all give a constant 30
    // degrees and red. These are the cases where a track might skip writing because its value has
    // not changed.
    const Case cases[] = {
        {"[[0, 30]]", "[[0, [1, 0, 0, 1]]]", true},
        {"[[0, 30], [1, 30]]", "[[0, [1, 0, 0, 1]], [1, [1, 0, 0, 1]]]", true},
        {"[[0, 0], [0.5, 30]]", "[[0, [0, 0, 0, 0]], [0.5, [1, 0, 0, 1]]]", false},
    };
    for (const Case& c : cases) {
        Object* hero = game->create_object("Hero");
        auto* sprite = add<Sprite>(hero);
        Animator* a = animate(std::string(R"({"states": [{"name": "Hold", "length": 1, "loop": )") + (c.loop ? "true" : "false") +
                                  R"(, "tracks": [{"property": "rotation", "keys": )" + c.angles +
                                  R"(}, {"property": "color", "keys": )" + c.colours + "}]}]}",
                              hero);
        // Fifteen steps reach 0.75 s, beyond the last blend at 0.5, and the checked step ends at
        // 0.8, before any loop starts over. The value is constant throughout, so the comparisons
        // can be exact.
        for (int i = 0; i < 15; ++i) a->advance(0.05f);
        EXPECT_EQ(hero->local_rotation(), Quat::about_z(30)) << c.angles;
        hero->set_local_rotation(Quat::about_z(10));
        sprite->look.color = {0, 1, 0, 1};
        a->advance(0.05f);
        EXPECT_EQ(hero->local_rotation(), Quat::about_z(30)) << c.angles;
        EXPECT_EQ(sprite->look.color, (Color{1, 0, 0, 1})) << c.colours;
    }
    EXPECT_EQ(new_lines(), 0u);
}

// The track looks for Arm in every step spent in A, but its absence is logged once. An exit time
// above 1 counts whole plays of the clip: 2 means 2.0 s here, which the eighth of the ten steps
// reaches.
TEST_F(AnimationTest, ATrackOnAMissingChildWritesOneLineOnceAndTheMachineGoesOn) {
    Animator* a = animate(R"({"states": [{"name": "A", "tracks": [{"child": "Arm", "property": "rotation", "keys": [[0, 0], [1, 30]]}]},
                                         {"name": "B"}],
                              "transitions": [{"from": "A", "to": "B", "exit_time": 2}]})");
    for (int i = 0; i < 10; ++i) a->advance(0.25f);
    ASSERT_EQ(new_lines(), 1u);
    EXPECT_EQ(log.lines().back(), "Animator on Hero: no child Arm for an animation track");
    EXPECT_EQ(a->state(), "B");
}

// A track finds its object by path once, and again whenever the tree of objects changes: it
// follows the object now at its path, never one that has left or gone.
TEST_F(AnimationTest, ATrackWritesWhateverObjectIsAtItsPathAsTheTreeChanges) {
    Object* hero = game->create_object("Hero");
    Object* arm = game->create_object("Arm", hero);
    Animator* a = animate(R"({"states": [{"name": "Swing", "tracks": [{"child": "Arm", "property": "position", "keys": [[0, [5, 5]]]}]}]})",
                          hero);
    a->advance(0.05f);
    EXPECT_EQ(arm->local_position(), Vec3(5, 5, 0));

    arm->set_parent(nullptr);
    // Moved away from (5, 5), so that a write through a remembered pointer to the old arm would
    // show.
    arm->set_local_position({0, 0, 0});
    a->advance(0.05f);
    EXPECT_EQ(arm->local_position(), Vec3(0, 0, 0)) << "the arm has left the hero";
    EXPECT_EQ(new_lines(), 1u) << "no child Arm, said once";

    // A new object of the same name is picked up with no call on the animator: the change in the
    // tree alone makes the track look again.
    Object* second = game->create_object("Arm", hero);
    a->advance(0.05f);
    EXPECT_EQ(second->local_position(), Vec3(5, 5, 0));

    game->destroy(second);
    // Runs a frame of no time between the destroy call and the next advance, so the removal is
    // carried out before the track writes again.
    game->frame(0);
    a->advance(0.05f);  // the sanitized build sees a write to the freed arm
    Object* third = game->create_object("Arm", hero);
    a->advance(0.05f);
    EXPECT_EQ(third->local_position(), Vec3(5, 5, 0));
}

// The values are given as JSON and must fit the field's type: a number for an int, "@Friend" for a
// reference to the object of that name, and a nested object for the sprite's look. All three
// events lie at 0.5, so the step to 0.25 changes nothing and the step to 0.75 applies them all.
TEST_F(AnimationTest, AFieldEventWritesAFieldOfAComponent) {
    Object* hero = game->create_object("Hero");
    Object* friend_ = game->create_object("Friend");
    auto* counter = add<Counter>(hero);
    auto* sprite = add<Sprite>(hero);
    Animator* a = animate(R"({"states": [{"name": "A", "length": 1, "loop": false, "events": [
        {"time": 0.5, "component": "Counter", "field": "hits", "value": 7},
        {"time": 0.5, "component": "Counter", "field": "partner", "value": "@Friend"},
        {"time": 0.5, "component": "Sprite", "field": "look", "value": {"shape": "circle", "color": [1, 0, 0, 1]}}]}]})",
                         hero);
    a->advance(0.25f);
    EXPECT_EQ(counter->hits, 0);
    a->advance(0.5f);
    EXPECT_EQ(counter->hits, 7);
    EXPECT_EQ(counter->partner.get(), friend_);
    EXPECT_EQ(sprite->look.shape, SpriteShape::Circle);
    EXPECT_EQ(sprite->look.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(new_lines(), 0u);
}

TEST_F(AnimationTest, AFieldEventOnAMissingComponentWritesOneLineAndTheMachineGoesOn) {
    Animator* a = animate(R"({"states": [{"name": "A", "length": 0.5, "events": [{"time": 0.25, "component": "Counter", "field": "hits", "value": 1}]},
                                         {"name": "B"}],
                              "transitions": [{"from": "A", "to": "B", "exit_time": 3}]})");
    // The clip lasts 0.5 s and loops, so its event is passed at 0.25, 0.75 and 1.25 s, but the
    // missing component is logged once. The exit time of 3 plays is reached at 1.5 s, in the sixth
    // step.
    for (int i = 0; i < 7; ++i) a->advance(0.25f);  // the event comes due three times
    ASSERT_EQ(new_lines(), 1u);
    EXPECT_EQ(log.lines().back(), "Animator on Hero: no component Counter for an animation event");
    EXPECT_EQ(a->state(), "B");
}

// In a step that changes state, the old state gets its update and then its exit, and the new one
// gets only its enter. Its first update comes with the next advance. Run starts counting at 1
// while Idle goes on at 5 when it is entered again, so each state keeps one instance of its own
// for the animator's whole run.
TEST_F(AnimationTest, StateBehavioursAreCalledOnEnterUpdateAndExitOneInstancePerState) {
    const char* machine = R"({
        "parameters": [{"name": "Run", "type": "bool"}],
        "states": [{"name": "Idle", "behaviours": ["Tracker"]}, {"name": "Run", "behaviours": ["Tracker"]}],
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "true"}]},
                        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "mode": "false"}]}]})";
    Animator* a = animate(machine);
    a->advance(0.25f);
    a->set_bool("Run", true);
    a->advance(0.25f);
    a->advance(0.25f);
    a->set_bool("Run", false);
    a->advance(0.25f);
    a->advance(0.25f);
    std::vector<std::string> expected{"Idle enter 1", "Idle update 2", "Idle update 3", "Idle exit 4", "Run enter 1",
                                      "Run update 2", "Run update 3",  "Run exit 4",    "Idle enter 5", "Idle update 6"};
    EXPECT_EQ(lines, expected);

    lines.clear();
    animate(machine)->advance(0.25f);  // another animator has instances of its own
    EXPECT_EQ(lines, (std::vector<std::string>{"Idle enter 1", "Idle update 2"}));
}

// Careless stands first in the list, so Tracker's entries show that its failure did not skip the
// behaviours after it. The line must name the class and the callback, which is what leads a reader
// of the log to the faulty one.
TEST_F(AnimationTest, AMissingReferenceInAStateBehaviourWritesOneLineAndTheMachineGoesOn) {
    Animator* a = animate(R"({"states": [{"name": "A", "behaviours": ["Careless", "Tracker"]}, {"name": "B"}],
                              "transitions": [{"from": "A", "to": "B", "exit_time": 0.5}]})");
    a->advance(0.25f);
    ASSERT_EQ(new_lines(), 1u);
    EXPECT_NE(log.lines().back().find("Careless state enter"), std::string::npos) << log.lines().back();
    EXPECT_EQ(lines, (std::vector<std::string>{"A enter 1", "A update 2"}));
    a->advance(0.5f);
    EXPECT_EQ(a->state(), "B");
}

// Here the game's frame drives the animator instead of a direct call. While the object is inactive
// no time is added, so state_time stays 0 after 0.75 s. Once it is active, the same frame length
// passes the exit at 0.5.
TEST_F(AnimationTest, TheEngineAdvancesAnimatorsOfActiveObjectsEachFrame) {
    Animator* a = animate(R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "exit_time": 0.5}]})");
    a->object().set_active(false);
    game->frame(0.75f);
    EXPECT_EQ(a->state_time(), 0.0f);
    a->object().set_active(true);
    game->frame(0.75f);
    EXPECT_EQ(a->state(), "B");
}

TEST_F(AnimationTest, ParseErrorsNameTheJsonPath) {
    struct Case {
        const char* text;
        const char* error;  // the start of the error line
    };
    // The errors begin with the path to the offending value, with list positions counted from 0,
    // or with the plain message when the whole document is wrong. Misspelled keys are refused
    // rather than ignored. Tracker is refused as an event's component and Counter as a behaviour,
    // because the two kinds of class are kept apart although both are registered.
    const Case cases[] = {
        {R"([])", "expected an animation state machine"},
        {R"({"states": []})", "/states: expected a list of at least one state, found"},
        {R"({"states": [{"name": "A"}], "transition": []})", "/transition: expected one of the keys parameters, states, transitions"},
        {R"({"states": [{"name": "A", "lenght": 2}]})", "/states/0/lenght: expected one of the keys"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1/name: expected a state name not used before"},
        {R"({"states": [{"name": "A", "length": 0}]})", "/states/0/length: expected a clip length in seconds above 0"},
        {R"({"parameters": [{"name": "P", "type": "float"}], "states": [{"name": "A"}]})", "/parameters/0/type: expected \"bool\", \"trigger\" or \"int\""},
        {R"({"parameters": [{"name": "P", "type": "trigger", "initial": true}], "states": [{"name": "A"}]})", "/parameters/0/initial: expected no initial value"},
        {R"({"states": [{"name": "A", "events": [{"time": 2, "component": "Counter", "operation": "Ping"}]}]})",
         "/states/0/events/0/time: expected a time in seconds from 0 to the clip length 1"},
        {R"({"states": [{"name": "A"}, {"name": "B", "events": [{"time": 0, "component": "Countr", "operation": "Ping"}]}]})",
         "/states/1/events/0/component: expected a registered component class"},
        {R"({"states": [{"name": "A", "events": [{"time": 0, "component": "Tracker", "operation": "Ping"}]}]})",
         "/states/0/events/0/component: expected a registered component class"},
        {R"({"states": [{"name": "A", "events": [{"time": 0, "component": "Counter", "operation": "Pong"}]}]})",
         "/states/0/events/0/operation: expected an operation of Counter"},
        {R"({"states": [{"name": "A", "events": [{"time": 0, "component": "Counter", "operation": "Hit", "argument": "x"}]}]})",
         "/states/0/events/0/argument: expected an integer argument for Counter.Hit, found"},
        {R"({"states": [{"name": "A", "events": [{"time": 0, "component": "Counter", "operation": "Hit"}]}]})",
         "/states/0/events/0/argument: expected an integer argument for Counter.Hit, found none"},
        {R"({"states": [{"name": "A", "events": [{"time": 0, "component": "Counter", "operation": "Ping", "argument": 1}]}]})",
         "/states/0/events/0/argument: expected no argument for Counter.Ping"},
        {R"({"states": [{"name": "A", "events": [{"time": 0, "child": "Arm"}]}]})", "/states/0/events/0/active: expected true or false, found nothing"},
        {R"({"states": [{"name": "A", "behaviours": ["Counter"]}]})", "/states/0/behaviours/0: expected a registered state behaviour class"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exit_time": 1}]})", "/transitions/0/to: expected the name of a state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "/transitions/0: expected conditions, an exit_time or both, found neither"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "Run", "mode": "true"}]}]})",
         "/transitions/0/conditions/0/parameter: expected the name of a parameter of this machine"},
        {R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A"}],
             "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "N", "mode": "true"}]}]})",
         "/transitions/0/conditions/0/mode: expected \"equals\", \"not_equals\", \"greater\" or \"less\" for the int N"},
        {R"({"parameters": [{"name": "T", "type": "trigger"}], "states": [{"name": "A"}],
             "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "T", "mode": "false"}]}]})",
         "/transitions/0/conditions/0/mode: expected \"true\" for the trigger T"},
        {R"({"parameters": [{"name": "D", "type": "bool"}, {"name": "D", "type": "bool"}], "states": [{"name": "A"}]})",
         "/parameters/1/name: expected a name no other bool parameter has"},
        {R"({"parameters": [{"name": "D", "type": "bool"}, {"name": "D", "type": "trigger"}], "states": [{"name": "A"}],
             "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "D", "mode": "true"}]}]})",
         "/transitions/0/conditions/0/type: expected the type of the parameter D, which several types share, found nothing"},
        {R"({"parameters": [{"name": "D", "type": "bool"}], "states": [{"name": "A"}],
             "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "D", "type": "trigger", "mode": "true"}]}]})",
         "/transitions/0/conditions/0/parameter: expected the name of a parameter of this machine of type trigger"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(parse_animation(json::parse(c.text), registry, error), nullptr) << c.text;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // beginning of the message. The rows may therefore leave out the end, where the found
        // value is described.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nwanted: " << c.error;
    }
}

TEST_F(AnimationTest, TrackAndFieldEventErrorsNameTheJsonPath) {
    struct Case {
        const char* item;   // a track, or an event, of a one-second state
        const char* error;  // the start of the error line
    };
    // A key's time may not be less than that of the key before it, so after a key at 0.5 the
    // allowed range starts at 0.5, and equal times are accepted. An event does exactly one thing:
    // "field", "operation" and "child" exclude one another, and "value" belongs to "field" alone.
    const Case cases[] = {
        {R"({"property": "colour", "keys": [[0, [1, 1, 1, 1]]]})",
         "/states/0/tracks/0/property: expected \"position\", \"rotation\", \"scale\" or \"color\", found a string \"colour\""},
        {R"({"property": "position", "keys": [[0, [0, 0]]], "childe": "Arm"})", "/states/0/tracks/0/childe: expected one of the keys"},
        {R"({"child": 3, "property": "position", "keys": [[0, [0, 0]]]})", "/states/0/tracks/0/child: expected a child path"},
        {R"({"property": "position", "keys": []})", "/states/0/tracks/0/keys: expected a list of at least one key [time, value]"},
        {R"({"property": "position", "keys": [[0]]})", "/states/0/tracks/0/keys/0: expected a key [time, value]"},
        {R"({"property": "position", "keys": [{"time": 0, "value": [0, 0]}]})", "/states/0/tracks/0/keys/0: expected a key [time, value]"},
        {R"({"property": "position", "keys": [[0.5, [0, 0]], [0.25, [1, 1]]]})",
         "/states/0/tracks/0/keys/1/0: expected a time in seconds from 0.5 to the clip length 1, found"},
        {R"({"property": "position", "keys": [[2, [0, 0]]]})", "/states/0/tracks/0/keys/0/0: expected a time in seconds from 0 to the clip length 1"},
        {R"({"property": "position", "keys": [[0, [1, 2, 3]]]})", "/states/0/tracks/0/keys/0/1: expected a position [x, y], found"},
        {R"({"property": "scale", "keys": [[0, 2]]})", "/states/0/tracks/0/keys/0/1: expected a scale [x, y], found"},
        {R"({"property": "color", "keys": [[0, [1, 1, 1]]]})", "/states/0/tracks/0/keys/0/1: expected a colour [r, g, b, a], found"},
        {R"({"property": "rotation", "keys": [[0, [90]]]})", "/states/0/tracks/0/keys/0/1: expected a rotation in degrees, found"},
        {R"({"property": "position", "keys": [[0, ["a", 0]]]})", "/states/0/tracks/0/keys/0/1: expected a position [x, y], found"},
        {R"({"time": 0, "component": "Countr", "field": "hits", "value": 1})",
         "/states/0/events/0/component: expected a registered component class, found a string \"Countr\""},
        {R"({"time": 0, "component": "Tracker", "field": "calls", "value": 1})", "/states/0/events/0/component: expected a registered component class"},
        {R"({"time": 0, "component": "Counter", "field": "hit", "value": 1})",
         "/states/0/events/0/field: expected a field of Counter, found a string \"hit\""},
        {R"({"time": 0, "component": "Counter", "field": "hits", "value": "seven"})", "/states/0/events/0/value: expected int, found a string"},
        {R"({"time": 0, "component": "Counter", "field": "partner", "value": 3})", "/states/0/events/0/value: expected a reference"},
        {R"({"time": 0, "component": "Counter", "field": "hits"})", "/states/0/events/0/value: expected a value for Counter.hits, found nothing"},
        {R"({"time": 0, "component": "Counter", "field": "hits", "value": 1, "operation": "Ping"})",
         "/states/0/events/0/operation: expected nothing beside \"field\""},
        {R"({"time": 0, "component": "Counter", "operation": "Ping", "value": 1})", "/states/0/events/0/value: expected nothing without \"field\""},
        {R"({"time": 0, "child": "Arm", "active": true, "field": "hits"})", "/states/0/events/0/field: expected nothing beside \"child\""},
    };
    for (const Case& c : cases) {
        // The list an item belongs to is read from its text, so an event row has to begin with the
        // key "time" and a track row with any other key.
        std::string list = std::string(c.item).starts_with(R"({"time")") ? "events" : "tracks";
        std::string text = R"({"states": [{"name": "A", ")" + list + R"(": [)" + c.item + "]}]}";
        std::string error;
        EXPECT_EQ(parse_animation(json::parse(text), registry, error), nullptr) << text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nwanted: " << c.error;
    }
}

// Resolves animation names only.
struct AnimationNames : Resolver {
    explicit AnimationNames(const Registry& r) : reg(r) {}
    // These lookups find nothing, because decoding an animation reference needs only
    // animation_named.
    Object* object(const std::string&) override { return nullptr; }
    TemplateRef template_named(const std::string&) override { return {}; }
    int layer(const std::string&) override { return -1; }
    std::string layer_name(int) override { return ""; }
    std::shared_ptr<const AnimationData> animation_named(const std::string& name) override {
        return name == "Hero" ? hero : nullptr;
    }
    const Registry& registry() const override { return reg; }
    // Held by reference, so the registry passed in must outlive this resolver. The test passes the
    // fixture's own.
    const Registry& reg;
    // Empty data is enough, since the test only compares which object the reference points to.
    std::shared_ptr<const AnimationData> hero = std::make_shared<AnimationData>();
};

TEST_F(AnimationTest, AControllerFieldNamesAnAnimation) {
    AnimationNames names(registry);
    AnimationRef ref;
    // decode_value returns an error text, or nothing when it succeeds. The name "Hero" is turned
    // into the shared data, and encoding gives the name back.
    EXPECT_EQ(decode_value(json("Hero"), ref, names), std::nullopt);
    EXPECT_EQ(ref.data, names.hero);
    EXPECT_EQ(encode_value(ref, names), json("Hero"));
    // "Hera" is unknown to the resolver, so an error comes back and the reference keeps pointing
    // at "Hero".
    auto error = decode_value(json("Hera"), ref, names);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("names no animation"), std::string::npos) << *error;
    EXPECT_EQ(ref.data, names.hero);  // unchanged on error
    // A JSON null is no error: it clears the reference. That is how a field is left without an
    // animation on purpose, unlike a wrong name, which is refused.
    EXPECT_EQ(decode_value(json(nullptr), ref, names), std::nullopt);
    EXPECT_EQ(ref.data, nullptr);
}

}  // namespace
}  // namespace saga
