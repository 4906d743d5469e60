#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace saga {

class Animator;

// A state behaviour: attached to a state of an animation state machine, called when the state is
// entered, updated every frame while it runs, and left.
class StateBehaviour : public Reflected {
public:
    virtual void on_state_enter(Animator&) {}
    virtual void on_state_update(Animator&) {}
    virtual void on_state_exit(Animator&) {}
};

// An animation state machine as loaded from an animation file.
struct AnimationData {
    struct Parameter {
        std::string name;
        std::string type;  // "bool", "trigger", "int"
        json initial;
    };
    struct Condition {
        std::string parameter;
        std::string mode;  // "true", "false" (bools and triggers), "equals", "not_equals", "greater", "less" (ints)
        int value = 0;
    };
    struct Transition {
        std::string from;  // "" or "*": from any state
        std::string to;
        std::vector<Condition> conditions;
        float exit_time = -1;  // fraction of the clip; -1: none
    };
    struct Event {
        float time = 0;  // seconds into the clip
        // Either an operation of a component of the animated object ...
        std::string component;
        std::string operation;
        json argument;
        // ... or a child object (path from the animated object) set active or inactive.
        std::string child;
        bool active = true;
    };
    struct State {
        std::string name;
        float length = 1;  // seconds
        bool loop = true;
        std::vector<Event> events;
        std::vector<std::string> behaviours;  // state behaviour class names
    };
    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;  // the first is the entry state
    std::vector<Transition> transitions;
};

// Checks an animation file's JSON and reads it; on error returns nothing and sets `error` to
// "JSON path: what was expected, what was found".
std::shared_ptr<AnimationData> parse_animation(const json& j, const Registry& registry, std::string& error);

struct AnimationRef {
    std::string name;
    std::shared_ptr<const AnimationData> data;
};

// Plays an animation state machine on its object. Parameters are read and written by name; a
// name the machine lacks writes one log line and is ignored.
class Animator : public Component {
public:
    AnimationRef controller;

    void set_bool(const std::string& name, bool v);
    bool get_bool(const std::string& name) const;
    void set_trigger(const std::string& name);
    void reset_trigger(const std::string& name);
    void set_integer(const std::string& name, int v);
    int get_integer(const std::string& name) const;
    const std::string& state() const;  // the current state's name
    float state_time() const { return state_time_; }

    // Advances by `dt` seconds: transitions, clip events, state behaviours. Called by the engine
    // once a frame after the every-frame calls.
    void advance(float dt);

private:
    void ensure_started();
    void enter(std::size_t state);
    json* param(const std::string& name, const char* type);
    const json* param(const std::string& name, const char* type) const;
    bool started_ = false;
    std::size_t state_ = 0;
    float state_time_ = 0;
    std::map<std::string, json> params_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;
};

template <>
struct Codec<AnimationRef> {
    static std::string type_name() { return "animation name"; }
    static std::optional<std::string> decode(const json& j, AnimationRef& v, Resolver& res);
    static json encode(const AnimationRef& v, Resolver&) { return v.data ? json(v.name) : json(nullptr); }
};

}  // namespace saga
