/*
 * Reads animation state machines from JSON into AnimationData and runs them on objects. The parser
 * stops at the first fault with a ParseError that names the place, and parse_animation turns it
 * into a null result and a text. At run time each advance moves the clip time on, fires the events
 * passed, applies the tracks, updates the state's behaviours and takes at most one transition.
 * Events and behaviours may run code that gives the animator another controller, so bound_ is
 * compared with the machine the step began with before the step goes on.
 */
#include "platform/animator.h"

#include "platform/animation_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "platform/game.h"
#include "platform/operations.h"
#include "platform/registry.h"
#include "platform/image.h"
#include "platform/sprite.h"
#include "platform/text.h"

namespace saga {

// ---------------------------------------------------------------- reading animation files

std::string key_path(const std::string& path, const std::string& key) {
    // Escapes the key as a JSON Pointer token, so "a/b" becomes "a~1b" and cannot be taken for two
    // levels. Going character by character keeps the ~ of a new "~1" from being escaped again.
    std::string token;
    for (char c : key) {
        if (c == '~') token += "~0";
        else if (c == '/') token += "~1";
        else token += c;
    }
    return path + "/" + token;
}

// Counts from zero: the second state is at /states/1.
std::string index_path(const std::string& path, std::size_t i) { return path + "/" + std::to_string(i); }

namespace {

using Type = AnimationData::ParameterType;
using Mode = AnimationData::Mode;
using Property = AnimationData::Track::Property;

const char* type_name(Type t) {
    switch (t) {
        case Type::Bool: return "bool";
        case Type::Trigger: return "trigger";
        case Type::Int: return "int";
    }
    return "";
}

// Carries the finished message out of the nested parsing calls. parse_animation catches it, and
// the half-built machine is released on the way.
struct ParseError {
    std::string text;
};

// Being noreturn lets parameter_type and state_index end in a failure without returning a value.
// An empty path means the document's root, and the text then stands without a prefix.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw ParseError{path.empty() ? what : path + ": " + what};
}
// A null `found` means that the key is absent, which the message calls "nothing".
[[noreturn]] void expected(const std::string& path, const std::string& what, const json* found) {
    fail(path, "expected " + what + ", found " + (found ? describe_json(*found) : std::string("nothing")));
}

// An object whose keys are all among `allowed`.
const json& object_at(const json& j, const std::string& path, const std::string& what,
                      std::initializer_list<const char*> allowed) {
    if (!j.is_object()) expected(path, what, &j);
    for (auto& item : j.items()) {
        // Unknown keys are refused, not skipped, so a misspelt "exit_tme" is reported together
        // with the keys allowed here and does not quietly lose its effect.
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; })) {
            std::string keys;
            for (const char* a : allowed) keys += (keys.empty() ? "" : ", ") + std::string(a);
            fail(key_path(path, key), "expected one of the keys " + keys + ", found an unknown key");
        }
    }
    return j;
}

const json* member(const json& j, const char* key) {
    // Null means an absent key. A key that is present with a JSON null gives a pointer to that
    // null, so callers can tell the two apart.
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::string name_at(const json& j, const char* key, const std::string& path, const std::string& what) {
    const json* v = member(j, key);
    // An absent, non-string or empty name fails alike, so the result is never empty. run_event
    // depends on this, as it tells the kinds of event apart by which names are empty.
    if (!v || !v->is_string() || v->get<std::string>().empty()) expected(key_path(path, key), what, v);
    return v->get<std::string>();
}

const json& list_at(const json& j, const std::string& path, const std::string& what) {
    if (!j.is_array()) expected(path, what, &j);
    return j;
}

// Resolves no scene names, for checking a field event's value when the file is read: a value that
// names a scene object, template or animation can only be resolved when the event fires.
class ShapeCheck : public Resolver {
public:
    explicit ShapeCheck(const Registry& registry) : registry_(registry) {}
    bool named = false;  // the value names something only a scene knows

    // This and the lookups below fail on purpose but note that they were asked. field_event uses
    // the note to tell a name it cannot check yet from a value that is wrong.
    Object* object(const std::string&) override {
        named = true;
        return nullptr;
    }
    TemplateRef template_named(const std::string&) override {
        named = true;
        return {};
    }
    int layer(const std::string&) override {
        named = true;
        return -1;
    }
    std::string layer_name(int) override { return {}; }
    std::shared_ptr<const AnimationData> animation_named(const std::string&) override {
        named = true;
        return nullptr;
    }
    const Registry& registry() const override { return registry_; }

private:
    const Registry& registry_;
};

struct PropertyInfo {
    const char* name;
    Property property;
    // How many numbers a value holds: 1 means a bare number, more means a list of exactly that
    // length. It may not go above 4, the size of a key's value array.
    std::size_t arity;
    const char* value;  // what a key's value must be
};
// Track names are looked up here. A new property needs a row, a case in apply_tracks and a mention
// in the error text of track.
const PropertyInfo properties[] = {
    {"position", Property::Position, 2, "a position [x, y]"},
    {"rotation", Property::Rotation, 1, "a rotation in degrees"},
    {"scale", Property::Scale, 2, "a scale [x, y]"},
    {"color", Property::Color, 4, "a colour [r, g, b, a]"},
};

// Walks down the document from machine. Each method reads one kind of object and is given its path
// for use in messages. The first fault ends the reading, so one run reports one error.
class Parser {
public:
    explicit Parser(const Registry& registry) : registry_(registry) {}

    // The order is needed: conditions look up parameters, and transitions turn state names into
    // indices, so both lists must be complete by then. The machine is handed down while it grows,
    // which lets parameter and state see the earlier entries and refuse duplicates.
    std::shared_ptr<AnimationData> machine(const json& j) {
        object_at(j, "", "an animation state machine {parameters, states, transitions}",
                  {"parameters", "states", "transitions"});
        auto data = std::make_shared<AnimationData>();
        if (const json* ps = member(j, "parameters")) {
            list_at(*ps, "/parameters", "a list of parameters");
            for (std::size_t i = 0; i < ps->size(); ++i) data->parameters.push_back(parameter((*ps)[i], index_path("/parameters", i), *data));
        }
        const json* ss = member(j, "states");
        // One state is the minimum because the animator starts in state 0 without checking that
        // there is one.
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
        p.type = parameter_type(j, path);
        // Name and type are unique only as a pair: a bool and a trigger may both be called "Hit",
        // and a condition on that name must then give its type.
        if (data.parameter(p.name, p.type))
            expected(key_path(path, "name"), std::string("a name no other ") + type_name(p.type) + " parameter has",
                     member(j, "name"));
        if (const json* initial = member(j, "initial")) {
            std::string at = key_path(path, "initial");
            if (p.type == Type::Trigger) expected(at, "no initial value (a trigger starts unset)", initial);
            if (p.type == Type::Bool && !initial->is_boolean()) expected(at, "true or false", initial);
            if (p.type == Type::Int && !initial->is_number_integer()) expected(at, "an integer", initial);
            // Values of all three types are held as int, with true as 1 and false as 0.
            p.initial = initial->is_boolean() ? (initial->get<bool>() ? 1 : 0) : initial->get<int>();
        }
        return p;
    }

    static Type parameter_type(const json& j, const std::string& path) {
        const json* type = member(j, "type");
        // A missing or non-string type becomes an empty text, which matches none of the names
        // below and ends in the same error.
        std::string t = type && type->is_string() ? type->get<std::string>() : "";
        if (t == "bool") return Type::Bool;
        if (t == "trigger") return Type::Trigger;
        if (t == "int") return Type::Int;
        expected(key_path(path, "type"), "\"bool\", \"trigger\" or \"int\"", type);
    }

    AnimationData::State state(const json& j, const std::string& path, const AnimationData& data) {
        object_at(j, path, "a state {name, length, loop, events, tracks, behaviours}",
                  {"name", "length", "loop", "events", "tracks", "behaviours"});
        AnimationData::State s;
        s.name = name_at(j, "name", path, "a state name");
        bool used = std::any_of(data.states.begin(), data.states.end(), [&](auto& o) { return o.name == s.name; });
        // "*" cannot name a state because transition reads it as a wildcard for the source.
        if (used || s.name == "*") expected(key_path(path, "name"), "a state name not used before (and not \"*\")", member(j, "name"));
        // Read before events and tracks, whose times are checked against it. Zero is refused
        // because fire_events divides by the length and apply_tracks takes a remainder by it.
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
            // The sort is stable, so events at the same time fire in the order in which the file
            // lists them.
            std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
        }
        if (const json* ts = member(j, "tracks")) {
            std::string at = key_path(path, "tracks");
            list_at(*ts, at, "a list of tracks");
            for (std::size_t i = 0; i < ts->size(); ++i) s.tracks.push_back(track((*ts)[i], index_path(at, i), s.length));
        }
        if (const json* bs = member(j, "behaviours")) {
            std::string at = key_path(path, "behaviours");
            list_at(*bs, at, "a list of state behaviour class names");
            for (std::size_t i = 0; i < bs->size(); ++i) {
                const json& b = (*bs)[i];
                // An entry that is not a string counts as a failed lookup and gets the same error
                // as an unknown class. The behaviour classes must therefore be registered before a
                // file is read.
                const ClassInfo* info = b.is_string() ? registry_.find(b.get<std::string>()) : nullptr;
                if (!info || !info->state_behaviour) expected(index_path(at, i), "a registered state behaviour class", &b);
                s.behaviours.push_back(info->name);
            }
        }
        return s;
    }

    // `from` is 0 for events and the previous key's time for track keys, which keeps the keys in
    // ascending order. Both ends of the range are allowed.
    static float time_at(const json* time, const std::string& path, float from, float length) {
        // At the clip's own float precision: a key written at the length (1.4) is at its end.
        if (!time || !time->is_number() || time->get<float>() < from || time->get<float>() > length)
            expected(path, "a time in seconds from " + format_number(from) + " to the clip length " + format_number(length),
                     time);
        return time->get<float>();
    }

    AnimationData::Track track(const json& j, const std::string& path, float length) {
        object_at(j, path, "a track {child, property, keys}", {"child", "property", "keys"});
        AnimationData::Track t;
        if (const json* child = member(j, "child")) {
            if (!child->is_string()) expected(key_path(path, "child"), "a child path (empty: the animated object)", child);
            t.child = child->get<std::string>();
        }
        const json* property = member(j, "property");
        // A missing property or one that is not a string matches no row either, so the one test
        // after the search covers every fault.
        auto info = std::find_if(std::begin(properties), std::end(properties),
                                 [&](auto& p) { return property && property->is_string() && *property == p.name; });
        if (info == std::end(properties))
            expected(key_path(path, "property"), "\"position\", \"rotation\", \"scale\" or \"color\"", property);
        t.property = info->property;
        std::string at = key_path(path, "keys");
        const json* keys = member(j, "keys");
        if (!keys || !keys->is_array() || keys->empty()) expected(at, "a list of at least one key [time, value]", keys);
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const json& k = (*keys)[i];
            std::string key_at = index_path(at, i);
            if (!k.is_array() || k.size() != 2) expected(key_at, "a key [time, value]", &k);
            AnimationData::Track::Key key;
            // Two keys may share a time, which makes a jump: with keys at 0.5 of value 1 and then
            // 2, sample heads for 1 before 0.5 and gives 2 at 0.5 itself.
            key.time = time_at(&k[0], index_path(key_at, 0), t.keys.empty() ? 0 : t.keys.back().time, length);
            const json& v = k[1];
            // With arity 1 the value must be a bare number, so a rotation written as [90] is
            // refused.
            bool fits = info->arity == 1 ? v.is_number()
                                         : v.is_array() && v.size() == info->arity &&
                                               std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); });
            if (!fits) expected(index_path(key_at, 1), info->value, &v);
            for (std::size_t n = 0; n < info->arity; ++n) key.value[n] = (info->arity == 1 ? v : v[n]).get<float>();
            t.keys.push_back(key);
        }
        // Bit for bit, and no -0, which a blend of two keys would give back as 0.
        t.constant = std::all_of(t.keys.begin(), t.keys.end(), [&](const AnimationData::Track::Key& k) {
            // A track with a single key passes too, unless it holds -0. The flag lets sample
            // return the first key without a search.
            return std::memcmp(k.value.data(), t.keys.front().value.data(), sizeof k.value) == 0 &&
                   std::none_of(k.value.begin(), k.value.end(), [](float x) { return x == 0 && std::signbit(x); });
        });
        return t;
    }

    AnimationData::Event event(const json& j, const std::string& path, float length) {
        object_at(j, path,
                  "an event {time, component, operation, argument}, {time, component, field, value} or {time, child, active}",
                  {"time", "component", "operation", "argument", "field", "value", "child", "active"});
        // The keys present decide the kind of event: "child" first, then "field", otherwise an
        // operation. Each branch refuses the keys that belong to the others, so no event can mean
        // two things and run_event finds one kind filled in.
        AnimationData::Event e;
        e.time = time_at(member(j, "time"), key_path(path, "time"), 0, length);
        if (member(j, "child")) {
            for (const char* key : {"component", "operation", "argument", "field", "value"})
                if (const json* v = member(j, key)) expected(key_path(path, key), "nothing beside \"child\"", v);
            e.child = name_at(j, "child", path, "a child path");
            const json* active = member(j, "active");
            if (!active || !active->is_boolean()) expected(key_path(path, "active"), "true or false", active);
            e.active = active->get<bool>();
            return e;
        }
        if (const json* active = member(j, "active")) expected(key_path(path, "active"), "nothing without \"child\"", active);
        e.component = name_at(j, "component", path, "a component class name");
        if (member(j, "field")) {
            for (const char* key : {"operation", "argument"})
                if (const json* v = member(j, key)) expected(key_path(path, key), "nothing beside \"field\"", v);
            field_event(j, path, e);
            return e;
        }
        if (const json* value = member(j, "value")) expected(key_path(path, "value"), "nothing without \"field\"", value);
        e.operation = name_at(j, "operation", path, "an operation name");
        if (const json* argument = member(j, "argument")) e.argument = *argument;
        // The error says which key is at fault, so the message points at the component, the
        // operation or the argument and not at the whole event.
        if (auto err = check_operation(registry_, e.component, e.operation, e.argument)) fail(key_path(path, err->key), err->what);
        return e;
    }

    void field_event(const json& j, const std::string& path, AnimationData::Event& e) {
        const ClassInfo* info = registry_.find(e.component);
        if (!info || info->state_behaviour)
            expected(key_path(path, "component"), "a registered component class", member(j, "component"));
        e.field = name_at(j, "field", path, "a field name");
        // set_field later uses the same lookup without testing it. That holds because a field
        // unknown here stops the reading.
        const FieldInfo* field = info->field(e.field);
        if (!field) expected(key_path(path, "field"), "a field of " + e.component, member(j, "field"));
        const json* value = member(j, "value");
        if (!value) expected(key_path(path, "value"), "a value for " + e.component + "." + e.field, value);
        e.value = *value;
        // Written to a scratch instance, so that every field type is checked by its own codec.
        if (auto scratch = info->make()) {
            ShapeCheck check(registry_);
            auto err = write_field(*field, *scratch, e.value, check);
            // ShapeCheck fails every scene lookup, so an error is let pass once the value has
            // asked for one. The value is then written again, with real lookups, when the event
            // fires.
            if (err && !check.named) fail(key_path(path, "value"), *err + " (for " + e.component + "." + e.field + ")");
        }
    }

    AnimationData::Transition transition(const json& j, const std::string& path, const AnimationData& data) {
        object_at(j, path, "a transition {from, to, conditions, exit_time}", {"from", "to", "conditions", "exit_time"});
        AnimationData::Transition t;
        std::string from = name_at(j, "from", path, "a state name or \"*\"");
        // For "*" the source stays unset, which can_fire takes as any state except the target.
        if (from != "*") t.from = state_index(data, from, key_path(path, "from"), member(j, "from"));
        t.to = state_index(data, name_at(j, "to", path, "a state name"), key_path(path, "to"), member(j, "to"));
        if (const json* exit = member(j, "exit_time")) {
            // Values above 1 wait for later loops: 1.5 on a clip of 2 seconds opens the transition
            // after 3 seconds in the state.
            if (!exit->is_number() || exit->get<double>() < 0) expected(key_path(path, "exit_time"), "a fraction of the clip, 0 or more", exit);
            t.exit_time = exit->get<float>();
        }
        if (const json* cs = member(j, "conditions")) {
            std::string at = key_path(path, "conditions");
            list_at(*cs, at, "a list of conditions");
            for (std::size_t i = 0; i < cs->size(); ++i) t.conditions.push_back(condition((*cs)[i], index_path(at, i), data));
        }
        // With neither, nothing would hold the transition back, as a test of all conditions passes
        // on an empty list.
        if (t.conditions.empty() && !t.exit_time) fail(path, "expected conditions, an exit_time or both, found neither");
        return t;
    }

    AnimationData::Condition condition(const json& j, const std::string& path, const AnimationData& data) {
        object_at(j, path, "a condition {parameter, type, mode, value}", {"parameter", "type", "mode", "value"});
        AnimationData::Condition c;
        std::string name = name_at(j, "parameter", path, "a parameter name");
        const AnimationData::Parameter* p = condition_parameter(j, path, data, name);
        // The pointer leads into this same vector, so the difference is the index. The list is
        // complete by now, and the animator fills values_ in the same order, so the index fits
        // there as well.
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
        // A trigger can be tested for being set but not for being unset; only a bool takes
        // "false".
        if (p->type == Type::Bool && (m == "true" || m == "false")) c.mode = m == "true" ? Mode::True : Mode::False;
        else if (p->type == Type::Trigger && m == "true") c.mode = Mode::True;
        else expected(key_path(path, "mode"), p->type == Type::Bool ? "\"true\" or \"false\" for the bool " + name : "\"true\" for the trigger " + name, mode);
        if (value) expected(key_path(path, "value"), "no value (only int conditions take one)", value);
        return c;
    }

    // The parameter a condition names; its "type" picks one of several that share the name.
    static const AnimationData::Parameter* condition_parameter(const json& j, const std::string& path, const AnimationData& data,
                                                               const std::string& name) {
        if (member(j, "type")) {
            Type type = parameter_type(j, path);
            if (const AnimationData::Parameter* p = data.parameter(name, type)) return p;
            expected(key_path(path, "parameter"), std::string("the name of a parameter of this machine of type ") + type_name(type),
                     member(j, "parameter"));
        }
        const AnimationData::Parameter* found = nullptr;
        for (auto& p : data.parameters) {
            if (p.name != name) continue;
            // The search goes on after the first match to find out whether the name is shared. If
            // it is, the condition must say which type it means.
            if (found)
                expected(key_path(path, "type"), "the type of the parameter " + name + ", which several types share", nullptr);
            found = &p;
        }
        if (!found) expected(key_path(path, "parameter"), "the name of a parameter of this machine", member(j, "parameter"));
        return found;
    }

    // Transitions keep the index and not the name, so the order of the states in the file counts,
    // the first being the one the machine starts in.
    static std::size_t state_index(const AnimationData& data, const std::string& name, const std::string& path, const json* found) {
        for (std::size_t i = 0; i < data.states.size(); ++i)
            if (data.states[i].name == name) return i;
        expected(path, "the name of a state", found);
    }

    const Registry& registry_;
};

}  // namespace

// Hands out a pointer into the list, not a copy, because callers work out the parameter's index
// from it.
const AnimationData::Parameter* AnimationData::parameter(const std::string& n, ParameterType type) const {
    for (auto& p : parameters)
        if (p.name == n && p.type == type) return &p;
    return nullptr;
}

std::array<float, 4> AnimationData::Track::sample(float time) const {
    if (constant) return keys.front().value;
    // Finds the first key later than `time`. Before the first key and after the last, the value of
    // that end key holds.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& a = *(after - 1);
    const Key& b = *after;
    // `b` lies strictly after `time` and `a` does not, so the divisor is above zero even where
    // keys share a time. Between keys at 0 and 2 seconds, a time of 0.5 gives 0.25, and values 0
    // and 10 blend to 2.5.
    float f = (time - a.time) / (b.time - a.time);
    std::array<float, 4> v{};
    // Angles blend as plain numbers too: halfway from 350 to 10 degrees is 180, not 0.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return v;
}

std::shared_ptr<AnimationData> parse_animation(const json& j, const Registry& registry, std::string& error) {
    try {
        // `error` is written only on failure, so callers go by the null result. Exceptions other
        // than ParseError pass through.
        return Parser(registry).machine(j);
    } catch (const ParseError& e) {
        error = e.text;
        return nullptr;
    }
}

namespace {
// Translates between an animation's name in JSON and a reference that holds the name with its
// data. Null stands for no animation in both directions.
struct AnimationRefCodec {
    static std::string type_name() { return "animation name"; }
    static std::optional<std::string> decode(const json& j, AnimationRef& v, Resolver& res);
    static json encode(const AnimationRef& v, Resolver&) { return v.data ? json(v.name) : json(nullptr); }
};
}  // namespace

const FieldCodec& Codec<AnimationRef>::get() { return codec_of<AnimationRef, AnimationRefCodec>(); }

std::optional<std::string> AnimationRefCodec::decode(const json& j, AnimationRef& v, Resolver& res) {
    if (j.is_null()) {
        v = {};
        return std::nullopt;
    }
    if (!j.is_string()) return "expected " + type_name() + ", found " + describe_json(j);
    auto data = res.animation_named(j.get<std::string>());
    if (!data) return "expected " + type_name() + ", found " + describe_json(j) + ", which names no animation";
    // Assigned only after the lookup has succeeded, so a failed decode leaves the earlier
    // reference as it was.
    v = {j.get<std::string>(), std::move(data)};
    return std::nullopt;
}

// ---------------------------------------------------------------- the animator

void Animator::on_added() { game().add_animator(this); }

// Starts the machine afresh when the controller has changed and returns at once otherwise. All
// parameters go back to their initial values, and the next advance enters state 0.
void Animator::bind() {
    if (bound()) return;
    bound_ = controller.data;
    // The cached targets are known by the address of their state, which a new machine could reuse
    // once the old one is freed.
    targets_of_ = nullptr;
    entered_ = false;
    values_.clear();
    behaviours_.clear();
    if (!bound_) return;
    // Only events and behaviours lead to outside code. For a machine with neither, advance saves
    // itself the extra shared pointer.
    calls_out_ = std::any_of(bound_->states.begin(), bound_->states.end(),
                             [](const AnimationData::State& s) { return !s.events.empty() || !s.behaviours.empty(); });
    for (auto& p : bound_->parameters) values_.push_back(p.initial);
    for (auto& s : bound_->states) {
        // Every state gets an entry, even an empty one, because each_behaviour looks the list up
        // by state index.
        auto& slots = behaviours_.emplace_back();
        for (auto& name : s.behaviours) {
            const ClassInfo* info = game().registry().find(name);
            std::shared_ptr<Reflected> made = info ? info->make() : nullptr;
            // An unknown class and one of another kind both end as null here; the behaviour is
            // logged and left out, and the machine runs without it.
            auto b = std::dynamic_pointer_cast<StateBehaviour>(made);
            if (!b) {
                game().log().write("Animator on " + object().path() + ": no state behaviour class " + name);
                continue;
            }
            // The hook names are put together once here and not on each frame. Their order must
            // match the values of Phase, which index them.
            slots.push_back(Slot{b, {name + " state enter", name + " state update", name + " state exit"}});
        }
    }
}

// Gives the parameter's index, or -1 when there is none to use. It looks at the controller and not
// at bound_, so reading works before the machine is first bound. Without a controller, a write is
// logged on each call and a read is silent.
int Animator::find(const std::string& name, Type type, bool setting) const {
    const AnimationData* data = controller.data.get();
    if (!data) {
        if (setting) game().log().write("Animator on " + object().path() + " has no controller: parameter \"" + name + "\" ignored");
        return -1;
    }
    if (const AnimationData::Parameter* p = data->parameter(name, type)) return static_cast<int>(p - data->parameters.data());
    // A second search by name alone, so that the message can tell a wrong type from a missing
    // parameter.
    auto other = std::find_if(data->parameters.begin(), data->parameters.end(), [&](auto& p) { return p.name == name; });
    std::string who = line_start();
    report_once("parameter " + name, other == data->parameters.end()
                                         ? who + "no parameter \"" + name + "\""
                                         : who + "parameter \"" + name + "\" is of type " + type_name(other->type) + ", not " +
                                               type_name(type));
    return -1;
}

std::string Animator::line_start() const { return "Animator on " + object().path() + ": "; }

void Animator::report_once(const std::string& key, const std::string& line) const {
    // insert reports whether the key is new, so a fault that comes back on every frame is logged
    // once per animator.
    if (reported_.insert(key).second) game().log().write(line);
}

int Animator::value(const std::string& name, Type type) const {
    int i = find(name, type, false);
    // An unknown parameter reads as 0, which get_bool and get_trigger give as false.
    if (i < 0) return 0;
    auto index = static_cast<std::size_t>(i);
    // Before its first use the machine holds its initial values.
    return bound() ? values_[index] : controller.data->parameters[index].initial;
}

void Animator::write(const std::string& name, Type type, int v) {
    // Binding has to come first: values_ needs its slots before one is written, and a later bind
    // would put the initial value back over the new one.
    bind();
    int i = find(name, type, true);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = v;
}

void Animator::set_bool(const std::string& name, bool v) { write(name, Type::Bool, v ? 1 : 0); }
bool Animator::get_bool(const std::string& name) const { return value(name, Type::Bool) != 0; }
// A trigger stays at 1 until advance takes a transition that tests it, or until reset_trigger
// clears it.
void Animator::set_trigger(const std::string& name) { write(name, Type::Trigger, 1); }
void Animator::reset_trigger(const std::string& name) { write(name, Type::Trigger, 0); }
bool Animator::get_trigger(const std::string& name) const { return value(name, Type::Trigger) != 0; }
// Tells whether some transition out of the present state tests the trigger, not whether it could
// fire now: the other conditions and the exit time are not looked at.
bool Animator::takes_trigger(const std::string& name) const {
    if (!controller.data) return false;
    const AnimationData& data = *controller.data;
    const AnimationData::Parameter* p = data.parameter(name, Type::Trigger);
    if (!p) return false;
    auto index = static_cast<std::size_t>(p - data.parameters.data());
    std::size_t now = bound() && entered_ ? state_ : 0;
    return std::any_of(data.transitions.begin(), data.transitions.end(), [&](const AnimationData::Transition& t) {
        // Must follow the same rule as the first test in can_fire, or the answer would not match
        // what the machine does.
        bool leaves = t.from ? *t.from == now : t.to != now;
        return leaves && std::any_of(t.conditions.begin(), t.conditions.end(),
                                     [&](const AnimationData::Condition& c) { return c.parameter == index; });
    });
}

void Animator::set_integer(const std::string& name, int v) { write(name, Type::Int, v); }
int Animator::get_integer(const std::string& name) const { return value(name, Type::Int); }

const std::string& Animator::state() const {
    // Static because a reference to it is returned.
    static const std::string none;
    if (!controller.data) return none;
    // Before the machine is entered the answer is state 0, the one the first advance will enter.
    return controller.data->states[bound() && entered_ ? state_ : 0].name;
}

// Runs `fn` on the behaviours of the current state, through guarded with the hook's name for this
// phase.
template <class F>
void Animator::each_behaviour(const AnimationData* data, Phase phase, F&& fn) {
    // By index, and only while the machine stays the same: a callback may give the animator
    // another controller.
    for (std::size_t i = 0; bound_.get() == data && i < behaviours_[state_].size(); ++i) {
        // A copy, because the callback may lead to bind, which clears behaviours_ while the hook's
        // name is still in use.
        Slot slot = behaviours_[state_][i];
        game().guarded(*this, slot.hooks[phase].c_str(), [&] { fn(*slot.behaviour); });
    }
}

void Animator::enter(const AnimationData& data, std::size_t state) {
    state_ = state;
    state_time_ = 0;
    pose_time_ = 0;
    // Lets fire_events include an event that lies exactly at the starting time, which its test
    // otherwise leaves out.
    fresh_ = true;
    entered_ = true;
    each_behaviour(&data, Enter, [this](StateBehaviour& b) { b.on_state_enter(*this); });
}

void Animator::fire_events(const AnimationData& data, double from, double to) {
    const AnimationData::State& s = data.states[state_];
    if (s.events.empty()) return;
    // The span leaves out its start and includes its end, so an event on the border of two frames
    // fires once. One at 0.2 fires in the step from 0.1 to 0.2 and not in the step from 0.2 to
    // 0.3.
    auto due = [&](double at) { return (at > from || (fresh_ && at == from)) && at <= to; };
    // A looping clip passes each event's time once per loop; one that does not loop, once.
    double loops_from = s.loop ? std::floor(from / s.length) : 0;
    double loops_to = s.loop ? std::floor(to / s.length) : 0;
    // One long step can pass an event several times. With a length of 1, an event at 0.25 and a
    // step from 0.9 to 2.3, loops 0 to 2 give 0.25, 1.25 and 2.25, and the last two fire.
    for (double loop = loops_from; loop <= loops_to; ++loop) {
        for (std::size_t i = 0; bound_.get() == &data && i < s.events.size(); ++i) {
            const AnimationData::Event& e = s.events[i];
            if (due(loop * s.length + e.time)) run_event(e);
        }
    }
}

void Animator::run_event(const AnimationData::Event& e) {
    if (!e.field.empty()) {
        set_field(e);
        return;
    }
    if (e.child.empty()) {
        invoke(game(), &object(), e.component, e.operation, e.argument);
        return;
    }
    if (Object* child = object().find_child(e.child)) child->set_active(e.active);
    else game().log().write("Animator on " + object().path() + ": no child " + e.child + " for an animation event");
}

void Animator::set_field(const AnimationData::Event& e) {
    const ClassInfo* info = game().registry().find(e.component);
    // An unregistered class and a component missing from the object end in the same report.
    Component* c = info ? object().get_by_class(*info) : nullptr;
    if (!c) {
        report_once("component " + e.component, line_start() + "no component " + e.component + " for an animation event");
        return;
    }
    // The game resolves names here, so scene objects and templates that could not be checked on
    // reading are looked up now. A failure is logged each time the event fires.
    if (auto err = write_field(*info->field(e.field), *c, e.value, game()))
        game().log().write(line_start() + "cannot set " + e.component + "." + e.field + ": " + *err);
}

void Animator::apply_tracks(const AnimationData::State& s, double time) {
    if (s.tracks.empty()) return;
    auto length = static_cast<double>(s.length);
    // A looping clip wraps around, and any other stays at its end: after 2.5 seconds a clip of 1
    // second is sampled at 0.5 or at 1.
    auto at = static_cast<float>(s.loop ? std::fmod(time, length) : std::min(time, length));
    // The tracks' objects are looked up by path when the state is entered or the tree of objects
    // has changed since, not on every advance.
    if (targets_of_ != &s || targets_seen_ != game().tree_changes() || targets_.size() != s.tracks.size()) {
        // This also drops the turn and the colour pointer kept with each target, which belong to
        // the objects found before.
        targets_.clear();
        // A child that is not found is kept as null, so that target and track keep the same index.
        for (const AnimationData::Track& track : s.tracks)
            targets_.push_back({track.child.empty() ? &object() : object().find_child(track.child)});
        targets_of_ = &s;
        targets_seen_ = game().tree_changes();
    }
    for (std::size_t i = 0; i < s.tracks.size(); ++i) {
        const AnimationData::Track& track = s.tracks[i];
        Target& t = targets_[i];
        Object* target = t.object;
        if (!target) {
            report_once("child " + track.child, line_start() + "no child " + track.child + " for an animation track");
            continue;
        }
        std::array<float, 4> v = track.sample(at);
        switch (track.property) {
            // Tracks move x and y only; the depth is read back and kept. Scale treats z in the
            // same way.
            case Property::Position: target->set_local_position({v[0], v[1], target->local_position().z}); break;
            case Property::Rotation:
                // The quaternion is worked out again only when the bits of the angle change, but
                // the rotation is set on every call.
                if (std::memcmp(&v[0], &t.angle, sizeof t.angle) != 0) {
                    t.angle = v[0];
                    t.turn = Quat::about_z(v[0]);
                }
                target->set_local_rotation(t.turn);
                break;
            case Property::Scale: target->set_local_scale({v[0], v[1], target->local_scale().z}); break;
            case Property::Color:
                // A world look, or a panel's image or text (a fade). Components stay on their
                // object once added: the colour found is kept.
                if (!t.colour) {
                    // The first of Sprite, Image and Text found on the object takes the colour,
                    // and the others are left alone.
                    if (auto* sprite = target->get<Sprite>()) t.colour = &sprite->look.color;
                    else if (auto* image = target->get<Image>()) t.colour = &image->color;
                    else if (auto* text = target->get<Text>()) t.colour = &text->color;
                }
                if (t.colour) *t.colour = {v[0], v[1], v[2], v[3]};
                else report_once("sprite " + track.child, line_start() + "no Sprite, Image or Text on " + target->path() + " for a colour track");
                break;
        }
    }
}

bool Animator::can_fire(const AnimationData& data, const AnimationData::Transition& t) const {
    // A named source must be the present state. A wildcard leaves out its own target, as the
    // machine would otherwise enter that state again on each advance while the conditions hold.
    if (t.from ? *t.from != state_ : t.to == state_) return false;
    // A lower limit, not a single moment: with 0.5 on a clip of 2 seconds, the transition opens
    // after 1 second and stays open for as long as the state lasts.
    if (t.exit_time && state_time_ < static_cast<double>(*t.exit_time) * data.states[state_].length) return false;
    // All conditions must hold. An empty list passes, which leaves the decision to the exit time
    // alone.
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

// Callbacks can change bound_ in the middle of a step, since writing a parameter binds a newly
// given controller. The rest of the step is then dropped, because state indices and parameters of
// the old machine mean nothing in the new one.
void Animator::advance(float dt) {
    bind();
    if (!bound_) return;
    // Kept alive here where a callback may give the animator another controller.
    std::shared_ptr<const AnimationData> keep = calls_out_ ? bound_ : nullptr;
    const AnimationData* data = bound_.get();
    // The first call enters state 0 and goes on to move it by dt in the same step.
    if (!entered_) enter(*data, 0);
    if (bound_.get() != data) return;
    // A held pose, counted in frames that move time on (a pause does not use the hold up).
    bool held = held_frames_ > 0;
    // `held` was read before the count goes down, so a count of 1 still holds this frame's pose.
    if (held && dt > 0) --held_frames_;

    double from = state_time_;
    // A negative dt counts as zero, so the time in a state never runs backwards.
    state_time_ += std::max(0.0f, dt);
    fire_events(*data, from, state_time_);
    // Cleared even when dt is 0, so an event at time 0 does not fire again on the next step.
    fresh_ = false;
    if (bound_.get() != data) return;
    // Only the picture is held: events and transitions keep following state_time_, and the pose
    // jumps to that time once the hold is over.
    if (!held) pose_time_ = state_time_;
    apply_tracks(data->states[state_], pose_time_);
    each_behaviour(data, Update, [this](StateBehaviour& b) { b.on_state_update(*this); });
    if (bound_.get() != data) return;

    // The first transition in file order that can fire wins, and the loop ends with it. Going
    // through two states takes two calls.
    for (const AnimationData::Transition& t : data->transitions) {
        if (!can_fire(*data, t)) continue;
        // The taken transition uses up the triggers it tests, and other triggers stay set. This
        // happens before the exit and enter callbacks, so a trigger that one of them sets again is
        // not lost.
        for (const AnimationData::Condition& c : t.conditions)
            if (data->parameters[c.parameter].type == Type::Trigger) values_[c.parameter] = 0;
        each_behaviour(data, Exit, [this](StateBehaviour& b) { b.on_state_exit(*this); });
        // `t.to` is an index into the old machine, so it must not be entered after an exit
        // callback has led to another.
        if (bound_.get() == data) enter(*data, t.to);
        return;
    }
}

void Animator::bind(ClassBuilder<Animator>& c) {
    c.field("controller", &Animator::controller, "the animation state machine it runs, by name (a file under assets/animations/)");
}

}  // namespace saga
