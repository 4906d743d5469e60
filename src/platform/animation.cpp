#include "platform/animation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/game.h"
#include "platform/ui.h"

namespace saga {

// ---------------------------------------------------------------- reading animation files

std::string key_path(const std::string& path, const std::string& key) {
    std::string token;
    for (char c : key) {
        if (c == '~') token += "~0";
        else if (c == '/') token += "~1";
        else token += c;
    }
    return path + "/" + token;
}

std::string index_path(const std::string& path, std::size_t i) { return path + "/" + std::to_string(i); }

namespace {

using Type = AnimationData::ParameterType;
using Mode = AnimationData::Mode;

struct ParseError {
    std::string text;
};

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw ParseError{path.empty() ? what : path + ": " + what};
}
[[noreturn]] void expected(const std::string& path, const std::string& what, const json* found) {
    fail(path, "expected " + what + ", found " + (found ? describe_json(*found) : std::string("nothing")));
}

// An object whose keys are all among `allowed`.
const json& object_at(const json& j, const std::string& path, const std::string& what,
                      std::initializer_list<const char*> allowed) {
    if (!j.is_object()) expected(path, what, &j);
    for (auto& [key, value] : j.items()) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; })) {
            std::string keys;
            for (const char* a : allowed) keys += (keys.empty() ? "" : ", ") + std::string(a);
            fail(key_path(path, key), "expected one of the keys " + keys + ", found an unknown key");
        }
    }
    return j;
}

const json* member(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::string name_at(const json& j, const char* key, const std::string& path, const std::string& what) {
    const json* v = member(j, key);
    if (!v || !v->is_string() || v->get<std::string>().empty()) expected(key_path(path, key), what, v);
    return v->get<std::string>();
}

const json& list_at(const json& j, const std::string& path, const std::string& what) {
    if (!j.is_array()) expected(path, what, &j);
    return j;
}

class Parser {
public:
    explicit Parser(const Registry& registry) : registry_(registry) {}

    std::shared_ptr<AnimationData> machine(const json& j) {
        object_at(j, "", "an animation state machine {parameters, states, transitions}",
                  {"parameters", "states", "transitions"});
        auto data = std::make_shared<AnimationData>();
        if (const json* ps = member(j, "parameters")) {
            list_at(*ps, "/parameters", "a list of parameters");
            for (std::size_t i = 0; i < ps->size(); ++i) data->parameters.push_back(parameter((*ps)[i], index_path("/parameters", i), *data));
        }
        const json* ss = member(j, "states");
        if (!ss || !ss->is_array() || ss->empty()) expected("/states", "a list of at least one state", ss);
        for (std::size_t i = 0; i < ss->size(); ++i) data->states.push_back(state((*ss)[i], index_path("/states", i), *data));
        if (const json* ts = member(j, "transitions")) {
            list_at(*ts, "/transitions", "a list of transitions");
            for (std::size_t i = 0; i < ts->size(); ++i)
                data->transitions.push_back(transition((*ts)[i], index_path("/transitions", i), *data));
        }
        return data;
    }

private:
    AnimationData::Parameter parameter(const json& j, const std::string& path, const AnimationData& data) {
        object_at(j, path, "a parameter {name, type, initial}", {"name", "type", "initial"});
        AnimationData::Parameter p;
        p.name = name_at(j, "name", path, "a parameter name");
        if (data.parameter(p.name)) expected(key_path(path, "name"), "a parameter name not used before", member(j, "name"));
        const json* type = member(j, "type");
        std::string t = type && type->is_string() ? type->get<std::string>() : "";
        if (t == "bool") p.type = Type::Bool;
        else if (t == "trigger") p.type = Type::Trigger;
        else if (t == "int") p.type = Type::Int;
        else expected(key_path(path, "type"), "\"bool\", \"trigger\" or \"int\"", type);
        if (const json* initial = member(j, "initial")) {
            std::string at = key_path(path, "initial");
            if (p.type == Type::Trigger) expected(at, "no initial value (a trigger starts unset)", initial);
            if (p.type == Type::Bool && !initial->is_boolean()) expected(at, "true or false", initial);
            if (p.type == Type::Int && !initial->is_number_integer()) expected(at, "an integer", initial);
            p.initial = initial->is_boolean() ? (initial->get<bool>() ? 1 : 0) : initial->get<int>();
        }
        return p;
    }

    AnimationData::State state(const json& j, const std::string& path, const AnimationData& data) {
        object_at(j, path, "a state {name, length, loop, events, behaviours}", {"name", "length", "loop", "events", "behaviours"});
        AnimationData::State s;
        s.name = name_at(j, "name", path, "a state name");
        bool used = std::any_of(data.states.begin(), data.states.end(), [&](auto& o) { return o.name == s.name; });
        if (used || s.name == "*") expected(key_path(path, "name"), "a state name not used before (and not \"*\")", member(j, "name"));
        if (const json* length = member(j, "length")) {
            if (!length->is_number() || length->get<double>() <= 0) expected(key_path(path, "length"), "a clip length in seconds above 0", length);
            s.length = length->get<float>();
        }
        if (const json* loop = member(j, "loop")) {
            if (!loop->is_boolean()) expected(key_path(path, "loop"), "true or false", loop);
            s.loop = loop->get<bool>();
        }
        if (const json* es = member(j, "events")) {
            std::string at = key_path(path, "events");
            list_at(*es, at, "a list of events");
            for (std::size_t i = 0; i < es->size(); ++i) s.events.push_back(event((*es)[i], index_path(at, i), s.length));
            std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
        }
        if (const json* bs = member(j, "behaviours")) {
            std::string at = key_path(path, "behaviours");
            list_at(*bs, at, "a list of state behaviour class names");
            for (std::size_t i = 0; i < bs->size(); ++i) {
                const json& b = (*bs)[i];
                const ClassInfo* info = b.is_string() ? registry_.find(b.get<std::string>()) : nullptr;
                if (!info || !info->state_behaviour) expected(index_path(at, i), "a registered state behaviour class", &b);
                s.behaviours.push_back(info->name);
            }
        }
        return s;
    }

    AnimationData::Event event(const json& j, const std::string& path, float length) {
        object_at(j, path, "an event {time, component, operation, argument} or {time, child, active}",
                  {"time", "component", "operation", "argument", "child", "active"});
        AnimationData::Event e;
        const json* time = member(j, "time");
        if (!time || !time->is_number() || time->get<double>() < 0 || time->get<double>() > length)
            expected(key_path(path, "time"), "a time in seconds from 0 to the clip length " + format_number(length), time);
        e.time = time->get<float>();
        if (member(j, "child")) {
            for (const char* key : {"component", "operation", "argument"})
                if (const json* v = member(j, key)) expected(key_path(path, key), "nothing beside \"child\"", v);
            e.child = name_at(j, "child", path, "a child path");
            const json* active = member(j, "active");
            if (!active || !active->is_boolean()) expected(key_path(path, "active"), "true or false", active);
            e.active = active->get<bool>();
            return e;
        }
        if (const json* active = member(j, "active")) expected(key_path(path, "active"), "nothing without \"child\"", active);
        e.component = name_at(j, "component", path, "a component class name");
        e.operation = name_at(j, "operation", path, "an operation name");
        if (const json* argument = member(j, "argument")) e.argument = *argument;
        if (auto err = check_operation(registry_, e.component, e.operation, e.argument)) fail(key_path(path, err->key), err->what);
        return e;
    }

    AnimationData::Transition transition(const json& j, const std::string& path, const AnimationData& data) {
        object_at(j, path, "a transition {from, to, conditions, exit_time}", {"from", "to", "conditions", "exit_time"});
        AnimationData::Transition t;
        std::string from = name_at(j, "from", path, "a state name or \"*\"");
        if (from != "*") t.from = state_index(data, from, key_path(path, "from"), member(j, "from"));
        t.to = state_index(data, name_at(j, "to", path, "a state name"), key_path(path, "to"), member(j, "to"));
        if (const json* exit = member(j, "exit_time")) {
            if (!exit->is_number() || exit->get<double>() < 0) expected(key_path(path, "exit_time"), "a fraction of the clip, 0 or more", exit);
            t.exit_time = exit->get<float>();
        }
        if (const json* cs = member(j, "conditions")) {
            std::string at = key_path(path, "conditions");
            list_at(*cs, at, "a list of conditions");
            for (std::size_t i = 0; i < cs->size(); ++i) t.conditions.push_back(condition((*cs)[i], index_path(at, i), data));
        }
        if (t.conditions.empty() && !t.exit_time) fail(path, "expected conditions, an exit_time or both, found neither");
        return t;
    }

    AnimationData::Condition condition(const json& j, const std::string& path, const AnimationData& data) {
        object_at(j, path, "a condition {parameter, mode, value}", {"parameter", "mode", "value"});
        AnimationData::Condition c;
        std::string name = name_at(j, "parameter", path, "a parameter name");
        const AnimationData::Parameter* p = data.parameter(name);
        if (!p) expected(key_path(path, "parameter"), "the name of a parameter of this machine", member(j, "parameter"));
        c.parameter = static_cast<std::size_t>(p - data.parameters.data());
        const json* mode = member(j, "mode");
        std::string m = mode && mode->is_string() ? mode->get<std::string>() : "";
        const json* value = member(j, "value");
        if (p->type == Type::Int) {
            static const std::pair<const char*, Mode> modes[] = {
                {"equals", Mode::Equals}, {"not_equals", Mode::NotEquals}, {"greater", Mode::Greater}, {"less", Mode::Less}};
            auto it = std::find_if(std::begin(modes), std::end(modes), [&](auto& e) { return m == e.first; });
            if (it == std::end(modes))
                expected(key_path(path, "mode"), "\"equals\", \"not_equals\", \"greater\" or \"less\" for the int " + name, mode);
            c.mode = it->second;
            if (!value || !value->is_number_integer()) expected(key_path(path, "value"), "an integer", value);
            c.value = value->get<int>();
            return c;
        }
        if (p->type == Type::Bool && (m == "true" || m == "false")) c.mode = m == "true" ? Mode::True : Mode::False;
        else if (p->type == Type::Trigger && m == "true") c.mode = Mode::True;
        else expected(key_path(path, "mode"), p->type == Type::Bool ? "\"true\" or \"false\" for the bool " + name : "\"true\" for the trigger " + name, mode);
        if (value) expected(key_path(path, "value"), "no value (only int conditions take one)", value);
        return c;
    }

    static std::size_t state_index(const AnimationData& data, const std::string& name, const std::string& path, const json* found) {
        for (std::size_t i = 0; i < data.states.size(); ++i)
            if (data.states[i].name == name) return i;
        expected(path, "the name of a state", found);
    }

    const Registry& registry_;
};

}  // namespace

const AnimationData::Parameter* AnimationData::parameter(const std::string& n) const {
    for (auto& p : parameters)
        if (p.name == n) return &p;
    return nullptr;
}

std::shared_ptr<AnimationData> parse_animation(const json& j, const Registry& registry, std::string& error) {
    try {
        return Parser(registry).machine(j);
    } catch (const ParseError& e) {
        error = e.text;
        return nullptr;
    }
}

std::optional<std::string> Codec<AnimationRef>::decode(const json& j, AnimationRef& v, Resolver& res) {
    if (j.is_null()) {
        v = {};
        return std::nullopt;
    }
    if (!j.is_string()) return "expected " + type_name() + ", found " + describe_json(j);
    auto data = res.animation_named(j.get<std::string>());
    if (!data) return "expected " + type_name() + ", found " + describe_json(j) + ", which names no animation";
    v = {j.get<std::string>(), std::move(data)};
    return std::nullopt;
}

// ---------------------------------------------------------------- the animator

namespace {
const char* type_name(Type t) {
    switch (t) {
        case Type::Bool: return "bool";
        case Type::Trigger: return "trigger";
        case Type::Int: return "int";
    }
    return "";
}
}  // namespace

void Animator::bind() {
    if (bound()) return;
    bound_ = controller.data;
    entered_ = false;
    values_.clear();
    behaviours_.clear();
    if (!bound_) return;
    for (auto& p : bound_->parameters) values_.push_back(p.initial);
    for (auto& s : bound_->states) {
        auto& slots = behaviours_.emplace_back();
        for (auto& name : s.behaviours) {
            const ClassInfo* info = game().registry().find(name);
            std::shared_ptr<Reflected> made = info ? info->make() : nullptr;
            auto b = std::dynamic_pointer_cast<StateBehaviour>(made);
            if (!b) {
                game().log().write("Animator on " + object().path() + ": no state behaviour class " + name);
                continue;
            }
            slots.push_back(Slot{b, {name + " state enter", name + " state update", name + " state exit"}});
        }
    }
}

int Animator::find(const std::string& name, Type type, bool setting) const {
    const AnimationData* data = controller.data.get();
    if (!data) {
        if (setting) game().log().write("Animator on " + object().path() + " has no controller: parameter \"" + name + "\" ignored");
        return -1;
    }
    const AnimationData::Parameter* p = data->parameter(name);
    if (!p) {
        game().log().write("Animator on " + object().path() + ": no parameter \"" + name + "\"");
        return -1;
    }
    if (p->type != type) {
        game().log().write("Animator on " + object().path() + ": parameter \"" + name + "\" is of type " + type_name(p->type) +
                           ", not " + type_name(type));
        return -1;
    }
    return static_cast<int>(p - data->parameters.data());
}

int Animator::value(const std::string& name, Type type) const {
    int i = find(name, type, false);
    if (i < 0) return 0;
    auto index = static_cast<std::size_t>(i);
    // Before its first use the machine holds its initial values.
    return bound() ? values_[index] : controller.data->parameters[index].initial;
}

void Animator::write(const std::string& name, Type type, int v) {
    bind();
    int i = find(name, type, true);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = v;
}

void Animator::set_bool(const std::string& name, bool v) { write(name, Type::Bool, v ? 1 : 0); }
bool Animator::get_bool(const std::string& name) const { return value(name, Type::Bool) != 0; }
void Animator::set_trigger(const std::string& name) { write(name, Type::Trigger, 1); }
void Animator::reset_trigger(const std::string& name) { write(name, Type::Trigger, 0); }
void Animator::set_integer(const std::string& name, int v) { write(name, Type::Int, v); }
int Animator::get_integer(const std::string& name) const { return value(name, Type::Int); }

const std::string& Animator::state() const {
    static const std::string none;
    if (!controller.data) return none;
    return controller.data->states[bound() && entered_ ? state_ : 0].name;
}

template <class F>
void Animator::each_behaviour(const AnimationData* data, Phase phase, F&& fn) {
    // By index, and only while the machine stays the same: a callback may give the animator
    // another controller.
    for (std::size_t i = 0; bound_.get() == data && i < behaviours_[state_].size(); ++i) {
        Slot slot = behaviours_[state_][i];
        game().guarded(*this, slot.hooks[phase].c_str(), [&] { fn(*slot.behaviour); });
    }
}

void Animator::enter(const AnimationData& data, std::size_t state) {
    state_ = state;
    state_time_ = 0;
    fresh_ = true;
    entered_ = true;
    each_behaviour(&data, Enter, [this](StateBehaviour& b) { b.on_state_enter(*this); });
}

void Animator::fire_events(const AnimationData& data, double from, double to) {
    const AnimationData::State& s = data.states[state_];
    auto due = [&](double at) { return (at > from || (fresh_ && at == from)) && at <= to; };
    // A looping clip passes each event's time once per loop; one that does not loop, once.
    double loops_from = s.loop ? std::floor(from / s.length) : 0;
    double loops_to = s.loop ? std::floor(to / s.length) : 0;
    for (double loop = loops_from; loop <= loops_to; ++loop) {
        for (std::size_t i = 0; bound_.get() == &data && i < s.events.size(); ++i) {
            const AnimationData::Event& e = s.events[i];
            if (due(loop * s.length + e.time)) run_event(e);
        }
    }
}

void Animator::run_event(const AnimationData::Event& e) {
    if (e.child.empty()) {
        game().invoke(&object(), e.component, e.operation, e.argument);
        return;
    }
    if (Object* child = object().find_child(e.child)) child->set_active(e.active);
    else game().log().write("Animator on " + object().path() + ": no child " + e.child + " for an animation event");
}

bool Animator::can_fire(const AnimationData& data, const AnimationData::Transition& t) const {
    if (t.from ? *t.from != state_ : t.to == state_) return false;
    if (t.exit_time && state_time_ < static_cast<double>(*t.exit_time) * data.states[state_].length) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimationData::Condition& c) {
        int v = values_[c.parameter];
        switch (c.mode) {
            case Mode::True: return v != 0;
            case Mode::False: return v == 0;
            case Mode::Equals: return v == c.value;
            case Mode::NotEquals: return v != c.value;
            case Mode::Greater: return v > c.value;
            case Mode::Less: return v < c.value;
        }
        return false;
    });
}

void Animator::advance(float dt) {
    bind();
    // Kept alive here: a callback may give the animator another controller.
    std::shared_ptr<const AnimationData> data = bound_;
    if (!data) return;
    if (!entered_) enter(*data, 0);
    if (bound_ != data) return;

    double from = state_time_;
    state_time_ += std::max(0.0f, dt);
    fire_events(*data, from, state_time_);
    fresh_ = false;
    each_behaviour(data.get(), Update, [this](StateBehaviour& b) { b.on_state_update(*this); });
    if (bound_ != data) return;

    for (const AnimationData::Transition& t : data->transitions) {
        if (!can_fire(*data, t)) continue;
        for (const AnimationData::Condition& c : t.conditions)
            if (data->parameters[c.parameter].type == Type::Trigger) values_[c.parameter] = 0;
        each_behaviour(data.get(), Exit, [this](StateBehaviour& b) { b.on_state_exit(*this); });
        if (bound_ == data) enter(*data, t.to);
        return;
    }
}

void register_animation(Registry& registry) {
    registry.add<StateBehaviour>("StateBehaviour");
    registry.add<Animator>("Animator").field("controller", &Animator::controller);
}

}  // namespace saga
