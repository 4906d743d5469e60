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
#include <string>
#include <vector>

#include "platform/codec.h"
#include "platform/parameter_type.h"

namespace saga {

class Registry;

// How a transition's condition tests its parameter.
enum class ConditionMode { True, False, Equals, NotEquals, Greater, Less };

struct AnimationCondition {
    std::size_t parameter = 0;  // index into parameters
    ConditionMode mode = ConditionMode::True;
    int value = 0;  // ints only
};

struct AnimationTransition {
    std::optional<std::size_t> from;  // index into states; none: from any state
    std::size_t to = 0;
    std::vector<AnimationCondition> conditions;
    std::optional<float> exit_time;  // fraction of the source state's clip
};

struct AnimationEvent {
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

struct AnimationTrack {
    enum class Property { Position, Rotation, Scale, Color };
    struct Key {
        float time = 0;  // seconds into the clip
        std::array<float, 4> value{};  // as many numbers as the property has, the rest 0
    };
    std::string child;  // empty: the animated object
    Property property = Property::Position;
    std::vector<Key> keys;  // at least one, by time
    bool constant = false;  // every key holds the same value: sampled without a search

    std::array<float, 4> sample(float time) const;  // linear between keys, held outside them
};

struct AnimationState {
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::vector<AnimationEvent> events;            // by time
    std::vector<AnimationTrack> tracks;
    std::vector<std::string> behaviours;  // state behaviour class names
};

// An animation state machine as read from an animation file.
struct AnimationData {
    using ParameterType = saga::ParameterType;
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        int initial = 0;  // bools as 0 / 1; triggers start unset
    };
    using Mode = ConditionMode;
    using Condition = AnimationCondition;
    using Transition = AnimationTransition;
    using Event = AnimationEvent;
    using Track = AnimationTrack;
    using State = AnimationState;
    std::vector<Parameter> parameters;
    std::vector<State> states;  // the first is the entry state
    std::vector<Transition> transitions;

    const Parameter* parameter(const std::string& n, ParameterType type) const;
};

// Checks an animation file's JSON against the format above and the registry's classes and reads
// it; on error returns nothing and sets `error` to "JSON pointer: what was expected, what was
// found" (like "/states/1/events/0/operation: expected ..."; no pointer for the top level).
std::shared_ptr<AnimationData> parse_animation(const json& j, const Registry& registry, std::string& error);

// JSON pointers into an animation or scene file, as their errors give them: `key` (escaped) or
// item `i` under the pointer `path`.
std::string key_path(const std::string& path, const std::string& key);
std::string index_path(const std::string& path, std::size_t i);

}  // namespace saga
