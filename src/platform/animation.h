#pragma once

// Animation state machines, loaded from animation files (assets/animations/NAME.json, or a scene
// file's "animations" object, NAME -> the same JSON). docs/animation-files.md is the authors' copy.
//
// {
//   "parameters": [                       // optional
//     {"name": "Run", "type": "bool"},      // "bool" (initial false), "int" (initial 0), "trigger"
//     {"name": "State", "type": "int", "initial": 2}   // "initial": bool and int only
//   ],                                     // unique by name and type: a bool and a trigger may share one
//   "states": [                           // required, at least one; the first is the entry state
//     {"name": "Idle",
//      "length": 1,                        // clip length in seconds, > 0 (default 1)
//      "loop": true,                       // default true; a clip that does not loop holds its end
//      "events": [                         // optional
//        {"time": 0.2, "component": "ivor", "operation": "NotOnGround"},
//        {"time": 0.5, "component": "SoundSource", "operation": "Play"},
//        {"time": 0.7, "child": "Arm/Sword", "active": false},
//        {"time": 0.8, "component": "Sprite", "field": "sorting_layer", "value": "Effects"}
//      ],
//      "tracks": [                         // optional
//        {"child": "View", "property": "position", "keys": [[0, [0, 0]], [0.5, [0.2, 0.1]]]}
//      ],
//      "behaviours": ["fallingIvor"]}     // optional: state behaviour classes
//   ],
//   "transitions": [                      // optional; the first that can fire, in file order, fires
//     {"from": "*", "to": "Fall", "conditions": [{"parameter": "Falling", "mode": "true"}]},
//     {"from": "Fall", "to": "Idle", "exit_time": 1.0}
//   ]
// }
//
// - Event times are seconds into the clip, 0 .. length. An event fires once each time the clip
//   passes its time: on every loop of a looping clip, once for a clip that does not loop. Events at
//   time 0 fire in the first advance after the state is entered.
// - An event either invokes a public operation of the first component of class "component" on the
//   animated object ("argument" must fit the operation: none, int, float, bool or string), or sets
//   the child "child" (a path of names from the animated object, joined by "/") active or inactive,
//   or writes "value" to the registered field "field" of the first component of class "component".
//   Classes, operations, argument kinds, fields and value types are checked when the file is read
//   (names of scene objects, templates and animations in a value only when the event fires).
// - A track samples its keys ([time, value], times 0 .. length in order; equal times make a step)
//   linearly at the clip time every advance and writes the result to the child "child" (empty:
//   the animated object): "position" [x, y] and "scale" [x, y] (local, z kept), "rotation" degrees
//   about z, "color" [r, g, b, a] of its Sprite's look. Before the first key the first value holds,
//   after the last the last; a looping clip wraps. The child is found by its path when the state
//   is entered and again whenever an object is given a parent or freed (a rename alone does not
//   move a track to another object).
// - A condition names a parameter; when bools, triggers or ints share that name it also gives
//   the parameter's "type". Conditions: bool parameters take mode "true" or "false"; triggers
//   take "true" (set); ints take "equals", "not_equals", "greater" or "less" with an integer
//   "value". A transition fires when all its conditions hold and, with an "exit_time", once the
//   state has played at least that fraction of its clip (1.0: the clip's end; 2.0: two loops). A
//   transition needs conditions, an exit time or both. Firing resets the triggers its conditions
//   name.
// - "from": a state name, or "*" for any state; an any-state transition never fires while the
//   machine is already in its target state. A transition from a state to itself restarts it.
// - At most one transition fires per advance. Each advance: the clip time moves on, events fire,
//   tracks are written, the current state's behaviours get their update, then one transition may
//   fire (exit callbacks of the old state, then enter callbacks of the new one).
// - Unknown keys are errors, so that a misspelt key is not silently ignored.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace saga {

class Animator;

// A state behaviour: attached to a state of an animation state machine, called when the state is
// entered, updated every advance while it runs, and left. Each animator has its own instance per
// state.
class StateBehaviour : public Reflected {
    SAGA_CLASS(StateBehaviour, Reflected)
public:
    virtual void on_state_enter(Animator&) {}
    virtual void on_state_update(Animator&) {}
    virtual void on_state_exit(Animator&) {}
};

// An animation state machine as read from an animation file.
struct AnimationData {
    using ParameterType = saga::ParameterType;
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        int initial = 0;  // bools as 0 / 1; triggers start unset
    };
    enum class Mode { True, False, Equals, NotEquals, Greater, Less };
    struct Condition {
        std::size_t parameter = 0;  // index into parameters
        Mode mode = Mode::True;
        int value = 0;  // ints only
    };
    struct Transition {
        std::optional<std::size_t> from;  // index into states; none: from any state
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exit_time;  // fraction of the source state's clip
    };
    struct Event {
        float time = 0;  // seconds into the clip
        // Either an operation of a component of the animated object ...
        std::string component;
        std::string operation;
        json argument;
        // ... or, when `field` is set, `value` written to that field of the component ...
        std::string field;
        json value;
        // ... or, when `child` is set, a child object set active or inactive.
        std::string child;
        bool active = true;
    };
    struct Track {
        enum class Property { Position, Rotation, Scale, Color };
        struct Key {
            float time = 0;  // seconds into the clip
            std::array<float, 4> value{};  // as many numbers as the property has, the rest 0
        };
        std::string child;  // empty: the animated object
        Property property = Property::Position;
        std::vector<Key> keys;  // at least one, by time

        std::array<float, 4> sample(float time) const;  // linear between keys, held outside them
    };
    struct State {
        std::string name;
        float length = 1;  // seconds
        bool loop = true;
        std::vector<Event> events;            // by time
        std::vector<Track> tracks;
        std::vector<std::string> behaviours;  // state behaviour class names
    };
    std::vector<Parameter> parameters;
    std::vector<State> states;  // the first is the entry state
    std::vector<Transition> transitions;

    const Parameter* parameter(const std::string& n, ParameterType type) const;
};

// Checks an animation file's JSON against the format above and the registry's classes and reads
// it; on error returns nothing and sets `error` to "JSON pointer: what was expected, what was
// found" (like "/states/1/events/0/operation: expected ..."; no pointer for the top level).
std::shared_ptr<AnimationData> parse_animation(const json& j, const Registry& registry, std::string& error);

struct AnimationRef {
    std::string name;
    std::shared_ptr<const AnimationData> data;
};

// Plays an animation state machine on its object. Parameters are read and written by name and
// type; a name the machine lacks, or has only with another type, is ignored (a read then gives
// false or 0) and writes one log line, the first time only for each name. With no controller,
// reads give false or 0 and sets write one line. A track's child or a field event's component
// that is missing writes one line, once.
// Giving it another controller starts that machine afresh.
class Animator : public Component {
    SAGA_CLASS(Animator, Component)
public:
    static void bind(ClassBuilder<Animator>& c);
    AnimationRef controller;

    void set_bool(const std::string& name, bool v);
    bool get_bool(const std::string& name) const;
    void set_trigger(const std::string& name);
    void reset_trigger(const std::string& name);
    bool get_trigger(const std::string& name) const;  // set and not yet used up by a transition
    // Whether a transition out of the current state waits on the trigger `name`: where none does,
    // a trigger set now would wait for some later state and fire there.
    bool takes_trigger(const std::string& name) const;
    void set_integer(const std::string& name, int v);
    int get_integer(const std::string& name) const;
    const std::string& state() const;  // the current state's name; empty with no controller
    float state_time() const { return static_cast<float>(state_time_); }  // seconds in this state

    // Advances by `dt` seconds: clip time, events, state behaviours, one transition. Called by the
    // engine once a frame, after the every-frame calls, while the object is active.
    void advance(float dt);

private:
    using Type = AnimationData::ParameterType;
    void on_added() override;  // the engine advances it from then on
    bool bound() const { return controller.data && controller.data == bound_; }
    void bind();  // (re)starts the machine when the controller changed
    // The parameter's index, or -1 after writing the log line.
    int find(const std::string& name, Type type, bool setting) const;
    int value(const std::string& name, Type type) const;
    void write(const std::string& name, Type type, int v);
    void enter(const AnimationData& data, std::size_t state);
    void fire_events(const AnimationData& data, double from, double to);
    void run_event(const AnimationData::Event& e);
    void set_field(const AnimationData::Event& e);
    void apply_tracks(const AnimationData::State& s);
    std::string line_start() const;  // "Animator on PATH: ", the start of its log lines
    // Writes `line` to the log unless a line under `key` was written before.
    void report_once(const std::string& key, const std::string& line) const;
    bool can_fire(const AnimationData& data, const AnimationData::Transition& t) const;
    enum Phase { Enter, Update, Exit };
    template <class F>
    void each_behaviour(const AnimationData* data, Phase phase, F&& fn);

    struct Slot {
        std::shared_ptr<StateBehaviour> behaviour;  // shared: kept alive while its callback runs
        std::string hooks[3];                       // by Phase, for the missing-reference line
    };
    std::shared_ptr<const AnimationData> bound_;
    bool entered_ = false;
    bool fresh_ = false;  // entered since the last advance: events at time 0 are still due
    std::size_t state_ = 0;
    double state_time_ = 0;
    std::vector<int> values_;  // by parameter index
    std::vector<std::vector<Slot>> behaviours_;  // by state
    mutable std::set<std::string> reported_;      // keys of lines written once
    // The objects the tracks of `targets_of_` write, as of the game's `targets_seen_` tree changes.
    std::vector<Object*> targets_;
    const AnimationData::State* targets_of_ = nullptr;
    std::uint64_t targets_seen_ = 0;
};

template <>
struct Codec<AnimationRef> {
    static std::string type_name() { return "animation name"; }
    static std::optional<std::string> decode(const json& j, AnimationRef& v, Resolver& res);
    static json encode(const AnimationRef& v, Resolver&) { return v.data ? json(v.name) : json(nullptr); }
};

// JSON pointers into an animation or scene file, as their errors give them: `key` (escaped) or
// item `i` under the pointer `path`.
std::string key_path(const std::string& path, const std::string& key);
std::string index_path(const std::string& path, std::size_t i);

}  // namespace saga
