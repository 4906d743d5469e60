#include "app/scenario.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>

#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/played_sounds.h"
#include "app/replay.h"
#include "common/keys.h"
#include "platform/adverts.h"
#include "platform/animation_data.h"
#include "platform/animator.h"
#include "platform/clip.h"
#include "platform/operations.h"
#include "platform/picking.h"
#include "platform/registry.h"
#include "platform/rigid_body.h"
#include "platform/scene_source.h"
#include "platform/sprite.h"
#include "platform/text.h"

namespace saga {

namespace fs = std::filesystem;

namespace {

constexpr float default_frame = 1.0f / 60.0f;
// An absolute distance, the limit included, whatever the size of the numbers: 1.00005 is near 1,
// and 1.0002 is not.
constexpr double near_tolerance = 0.0001;

// Why a line cannot run; the runner puts the file and line in front.
struct ScenarioError {
    std::string message;
};
// Usable both while parsing and while running, since run_file catches the error in both phases. It
// is not a std::exception, so a handler for those lets it through.
[[noreturn]] void fail(std::string message) { throw ScenarioError{std::move(message)}; }

// What a scenario's game is built on; a base of Session, so it is there before the game. The
// debug log is the file's, not the game's: it outlives a restart, as the save store writing to it.
struct SessionServices {
    explicit SessionServices(Log& log_) : log(log_) {}
    Log& log;
    FakeAdverts adverts;
    FakeBrowser browser;
    PlayedSounds sounds;
};

// One file's fresh game, and where its run stands.
struct Session : SessionServices, GameSetup {
    Session(const Registry& registry, const std::string& assets, std::ostream& out_, Log& log_,
            std::unique_ptr<SaveStore> save_store)
        : SessionServices(log_), GameSetup(registry, std::move(save_store), log, adverts, browser, assets), out(out_) {
        game.random().seed(0);
        game.set_sound_output(&sounds);
    }
    std::ostream& out;
    float dt = default_frame;
    int passed = 0;
    int failed = 0;
    std::string where;         // "FILE:LINE" of the line running
    bool restart_due = false;  // the runner replaces the session after this line
    long long frames_left = no_frame_limit;
    std::string record_to;              // the replay file, when the run is recorded
    std::unique_ptr<Recorder> recorder;  // from the run's first scene on

    void frame() {
        if (frames_left == 0) fail("frame limit reached");
        if (frames_left > 0) --frames_left;
        recorder ? recorder->frame(dt) : game.frame(dt);
    }
    void pointer_down(Object* o, int pointer = 0) { recorder ? recorder->pointer_down(o, pointer) : game.pointer_down(o, pointer); }
    void pointer_up(Object* o, int pointer = 0) { recorder ? recorder->pointer_up(o, pointer) : game.pointer_up(o, pointer); }
};

using Action = std::function<void(Session&)>;
using Args = std::vector<std::string>;

// What a parser needs to know beyond the line itself.
struct Context {
    const Registry& registry;
    const SceneSource& scenes;
    // Scene files named in a scenario are looked up from here, not from the current folder.
    fs::path folder;  // the scenario file's
};

// ---------------------------------------------------------------- tokens and literals

// Blank-separated words; a "quoted text" or a (parenthesised, vector) keeps its blanks.
Args split_line(const std::string& line) {
    Args tokens;
    std::size_t i = 0, n = line.size();
    // The cast matters: isspace is undefined for the negative values that bytes above 127 can have
    // as plain char.
    auto blank = [&](std::size_t k) { return std::isspace(static_cast<unsigned char>(line[k])) != 0; };
    while (true) {
        while (i < n && blank(i)) ++i;
        if (i >= n) break;
        // A `#` as the line's first character starts a comment whatever follows. Later in the line
        // it needs a blank or the line's end after it, so in `set A:B.c #enemy # note` the word
        // `#enemy` stays a template and `# note` is dropped.
        if (line[i] == '#' && (tokens.empty() || i + 1 == n || blank(i + 1))) break;
        std::size_t start = i;
        // Quotes and brackets may stand inside a word, not just around it: `"Main
        // Camera":Camera.size` is one word, blank included. The quotes stay in the token, because
        // later parsers tell text from names by them.
        while (i < n && !blank(i)) {
            if (line[i] == '"') {
                for (++i; i < n && line[i] != '"'; ++i)
                    if (line[i] == '\\') ++i;
                if (i >= n) fail("unclosed quote in " + line.substr(start));
            } else if (line[i] == '(') {
                // Brackets do not nest; the first `)` closes the vector.
                i = line.find(')', i);
                if (i == std::string::npos) fail("unclosed ( in " + line.substr(start));
            }
            // Steps over an ordinary character, or over the closing quote or bracket that the
            // branches above stopped at.
            ++i;
        }
        tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// The text of a token that is one "quoted text", with \" and \\ undone.
std::optional<std::string> unquote(const std::string& raw) {
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        // A bare quote in the middle means that this is not one quoted text but, for example, a
        // quoted path with more behind it.
        if (raw[i] == '"') return std::nullopt;
        // A backslash drops out and the next character is taken as it stands, so `\n` gives the
        // letter n and no line break. A backslash directly before the closing quote is kept.
        if (raw[i] == '\\' && i + 2 < raw.size()) ++i;
        text += raw[i];
    }
    return text;
}

// A name, key or path: bare, or quoted when it holds blanks.
std::string plain(const std::string& raw) { return unquote(raw).value_or(raw); }

// Tries a whole number first, so `5` stays an integer and `5.0` becomes a double, a difference
// that integer_arg and the int checks rely on. The entire text must be used up: `5x` is no number.
// Whole numbers too large for 64 bits become doubles; `inf` and `nan` are refused by the
// finiteness test.
std::optional<json> parse_number(std::string_view s) {
    long long i = 0;
    auto [ip, iec] = std::from_chars(s.data(), s.data() + s.size(), i);
    if (iec == std::errc() && ip == s.data() + s.size()) return json(i);
    double d = 0;
    auto [dp, dec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (dec == std::errc() && dp == s.data() + s.size() && std::isfinite(d)) return json(d);
    return std::nullopt;
}

struct Literal {
    enum Kind { Number, Bool, Text, Vector, Null, Reference } kind;
    json value;  // a vector as an array; @path and #template as their text, as scene files write them
};

// The numbers of a (parenthesised, comma-separated) list, or nothing when it is not one.
std::optional<json> number_list(const std::string& raw) {
    if (!raw.starts_with('(') || !raw.ends_with(')')) return std::nullopt;
    json v = json::array();
    std::string_view body(raw.data() + 1, raw.size() - 2);
    while (true) {
        std::size_t comma = body.find(',');
        std::string_view part = body.substr(0, comma);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
        auto number = parse_number(part);
        if (!number) return std::nullopt;
        // Elements are stored as doubles even when written whole, so vectors read from a file have
        // one element type. An empty list or an empty place, as in `(1,,2)`, has already failed at
        // parse_number.
        v.push_back(number->get<double>());
        if (comma == std::string_view::npos) return v;
        body.remove_prefix(comma + 1);
    }
}

// The first character decides the kind, so `"5"` is text and `5` a number. A bare word is an error
// and not text, which catches forgotten quotes. For a reference the mark stays in front and the
// quotes go: `@"Main Camera"` becomes `@Main Camera`. A lone `@` falls through to the error.
Literal parse_literal(const std::string& raw) {
    if (raw.starts_with('"')) {
        auto text = unquote(raw);
        if (!text) fail("bad text " + raw);
        return {Literal::Text, *text};
    }
    if (raw.starts_with('(')) {
        auto v = number_list(raw);
        if (!v || v->size() < 2 || v->size() > 3) fail("bad vector " + raw + ": expected (x, y) or (x, y, z)");
        return {Literal::Vector, *v};
    }
    if (raw == "true" || raw == "false") return {Literal::Bool, raw == "true"};
    if (raw == "null") return {Literal::Null, nullptr};
    if ((raw.starts_with('@') || raw.starts_with('#')) && raw.size() > 1)
        return {Literal::Reference, raw.substr(0, 1) + plain(raw.substr(1))};
    if (auto number = parse_number(raw)) return {Literal::Number, *number};
    fail("bad value " + raw + ": expected a number, true, false, \"text\", (x, y), (x, y, z), @path, #template or null");
}

double number_arg(const std::string& raw, const char* what) {
    auto number = parse_number(raw);
    if (!number) fail(std::string("bad ") + what + " " + raw + ": expected a number");
    return number->get<double>();
}

// Both limits are included. `3.0` is refused although its value is whole, because it parses as a
// double.
long long integer_arg(const std::string& raw, const char* what, long long min, long long max) {
    auto number = parse_number(raw);
    if (!number || !number->is_number_integer() || number->get<long long>() < min || number->get<long long>() > max)
        fail(std::string("bad ") + what + " " + raw + ": expected a whole number from " + std::to_string(min) +
             " to " + std::to_string(max));
    return number->get<long long>();
}

// Without a third number z is 0 and `has_z` false; the caller decides whether to use that 0, keep
// an old z or report an error.
Vec3 vector_arg(const std::string& raw, bool& has_z) {
    Literal l = parse_literal(raw);
    if (l.kind != Literal::Vector) fail("bad vector " + raw + ": expected (x, y) or (x, y, z)");
    has_z = l.value.size() == 3;
    return {l.value[0].get<float>(), l.value[1].get<float>(), has_z ? l.value[2].get<float>() : 0.0f};
}

enum class Shape { Null, Number, Bool, Text, Vector, Other };

Shape shape_of(const json& j) {
    if (j.is_null()) return Shape::Null;
    if (j.is_number()) return Shape::Number;
    if (j.is_boolean()) return Shape::Bool;
    if (j.is_string()) return Shape::Text;
    // Only lists of two or three numbers count as vectors. A list of four is Other and cannot be
    // compared, hence the split in expect_color.
    if (j.is_array() && (j.size() == 2 || j.size() == 3) &&
        std::all_of(j.begin(), j.end(), [](const json& c) { return c.is_number(); }))
        return Shape::Vector;
    return Shape::Other;
}

std::string format_value(const json& j) {
    // Whole numbers do not go through double, which would round them beyond 2^53.
    if (j.is_number_integer()) return std::to_string(j.get<long long>());
    if (j.is_number()) return format_number(j.get<double>());
    if (shape_of(j) == Shape::Vector) {
        std::string s = "(";
        for (std::size_t i = 0; i < j.size(); ++i) s += (i ? ", " : "") + format_value(j[i]);
        return s + ")";
    }
    return json_text(j);
}

// ---------------------------------------------------------------- what a line names

// `PATH`, `PATH:Class`, `PATH:Class.member` or `Class::value`.
struct Target {
    // Which parts are filled tells the form: no `cls` is a bare path, `cls` without `member` names
    // a component, and a class-wide value has an empty `path`.
    std::string path;
    const ClassInfo* cls = nullptr;
    std::string member;
    bool class_value = false;
};

Target parse_target(const Context& cx, const std::string& raw) {
    Target t;
    std::string rest;
    bool with_class = false;
    if (raw.starts_with('"')) {
        // A closing quote is there, since split_line refuses a word with an open one.
        std::size_t close = raw.find('"', 1);
        t.path = raw.substr(1, close - 1);
        rest = raw.substr(close + 1);
        with_class = rest.starts_with(':');
        if (!rest.empty() && !with_class) fail("bad path " + raw);
        if (with_class) rest.erase(0, 1);
    } else if (std::size_t colons = raw.find("::"); colons != std::string::npos) {
        t.class_value = with_class = true;
        // Rewritten with a dot so that the code below splits both forms alike: `Hub::coins`
        // becomes `Hub.coins`, class Hub and member coins. The double colon has to be looked for
        // before the single one, which would match its first half.
        rest = raw.substr(0, colons) + "." + raw.substr(colons + 2);
    } else {
        std::size_t colon = raw.find(':');
        t.path = raw.substr(0, colon);
        with_class = colon != std::string::npos;
        if (with_class) rest = raw.substr(colon + 1);
    }
    if (!t.class_value && t.path.empty()) fail("missing object path in " + raw);
    // A bare path is enough for print; parse_call and value_ref refuse it.
    if (!with_class) return t;
    std::size_t dot = rest.find('.');
    std::string name = rest.substr(0, dot);
    // Classes are resolved while parsing, so a misspelt one stops the file before anything runs.
    // The pointer belongs to the registry and stays good across a restart.
    t.cls = cx.registry.find(name);
    if (!t.cls) fail("unknown class " + name);
    if (dot != std::string::npos) {
        t.member = rest.substr(dot + 1);
        if (t.member.empty()) fail("missing member name in " + raw);
    }
    if (t.class_value && t.member.empty()) fail("missing class-wide value name in " + raw);
    return t;
}

// Looked up each time an action runs, because scene loads, restarts and the game itself create and
// destroy objects between two lines. No action may keep the pointer for later.
Object* find_object(Session& s, const std::string& path) {
    Object* o = s.game.find_path(path);
    if (!o) fail("no object " + path);
    return o;
}

Component* find_component(Session& s, const std::string& path, const ClassInfo& cls) {
    Component* c = find_object(s, path)->get_by_class(cls);
    if (!c) fail(path + " has no " + cls.name);
    return c;
}

// A field of a component, or a class-wide value: what set, expect and print read and write.
struct ValueRef {
    // Exactly one of `field` and `value` is set; `path` matters just for a field.
    std::string path;
    const ClassInfo* cls = nullptr;
    const FieldInfo* field = nullptr;
    const ClassValueInfo* value = nullptr;

    std::string name() const { return cls->name + (value ? "::" + value->name : "." + field->name); }
    json read(Session& s) const {
        return value ? read_value(*value, s.game.class_values(), s.game) : read_field(*field, *find_component(s, path, *cls), s.game);
    }
    void write(Session& s, const json& j) const {
        auto error = value ? write_value(*value, s.game.class_values(), j, s.game) : write_field(*field, *find_component(s, path, *cls), j, s.game);
        if (error) fail(name() + ": " + *error);
    }
};

// Turns the names into registry entries at parse time; whether the object exists and has the
// component is settled at each read or write.
ValueRef value_ref(const Target& t) {
    if (!t.cls || t.member.empty()) fail("expected PATH:Class.field or Class::value");
    ValueRef r{t.path, t.cls};
    if (t.class_value) {
        r.value = t.cls->value(t.member);
        if (!r.value) fail(t.cls->name + " has no class-wide value " + t.member);
    } else {
        r.field = t.cls->field(t.member);
        if (!r.field) fail(t.cls->name + " has no field " + t.member);
    }
    return r;
}

// ---------------------------------------------------------------- comparisons

CompareOp op_arg(const std::string& raw) {
    auto op = parse_compare_op(raw);
    if (!op) fail("bad comparison " + raw + ": expected one of == != < <= > >= ~=");
    return *op;
}

bool ordering(CompareOp op) { return op != CompareOp::Equal && op != CompareOp::NotEqual && op != CompareOp::Near; }

// The expected value of an expect, checked against its comparison.
json expected_arg(const std::string& raw, CompareOp op) {
    Literal l = parse_literal(raw);
    // Refusing these pairs here reports the line before the game has run. What the other side
    // turns out to be is known only at run time, and compare_values checks that.
    if (ordering(op) && l.kind != Literal::Number) fail("only numbers compare with < <= > >=, not " + raw);
    if (op == CompareOp::Near && l.kind != Literal::Number && l.kind != Literal::Vector)
        fail("only numbers and vectors compare with ~=, not " + raw);
    return l.value;
}

// `actual` is the text printed when the check does not hold.
struct Outcome {
    bool holds;
    std::string actual;
};
using Check = std::function<Outcome(Session&)>;
using Probe = std::function<json(Session&)>;

// Builds the check that most expect forms share. Values that cannot be compared, such as a number
// with a text, stop the file through fail(); values that merely differ give an Outcome that counts
// as a failed expect.
Check compared(Probe probe, CompareOp op, json expected) {
    return [probe = std::move(probe), op, expected = std::move(expected)](Session& s) {
        json actual = probe(s);
        Comparison c = compare_values(actual, op, expected);
        if (!c.error.empty()) fail(c.error);
        return Outcome{c.holds, format_value(actual)};
    };
}

// ---------------------------------------------------------------- the command table

template <class Result>
struct Entry {
    std::string_view name;
    std::string_view usage;
    std::size_t min_args, max_args;
    // Runs once while the file is parsed; what it returns runs later, so all checks that need no
    // game belong in it.
    Result (*parse)(const Context&, const Args&);
};

template <class Result, std::size_t N>
const Entry<Result>* lookup(const Entry<Result> (&table)[N], std::string_view name) {
    for (const auto& e : table)
        if (e.name == name) return &e;
    return nullptr;
}

// The argument count is settled here, so a parser may index up to `min_args` without a test and
// must test before it reads further. In the second message `args[max_args]` is the first word too
// many.
template <class Result>
Result parse_entry(const Entry<Result>& e, const Context& cx, const Args& args) {
    if (args.size() < e.min_args) fail("missing argument: " + std::string(e.usage));
    if (args.size() > e.max_args) fail("unexpected " + args[e.max_args] + ": " + std::string(e.usage));
    return e.parse(cx, args);
}

Action parse_scene(const Context& cx, const Args& a) {
    std::string scene = plain(a[0]);
    const auto& list = cx.scenes.scene_list();
    if (std::find(list.begin(), list.end(), scene) == list.end()) {
        fs::path file = cx.folder / scene;
        std::error_code unreadable;  // a name too long for a file name is simply no such file
        if (!fs::is_regular_file(file, unreadable)) fail("unknown scene " + scene + " (not in the scene list, and no such file)");
        scene = file.lexically_normal().string();
    }
    return [scene](Session& s) {
        if (s.recorder) fail("a recorded run loads its scene once, at its start");
        if (!s.game.load_scene_now(scene)) fail("scene " + scene + " did not load: " + s.scenes.last_error());
        if (!s.record_to.empty()) s.recorder = std::make_unique<Recorder>(s.game, ReplayStart{false, scene, std::nullopt}, s.scenes);
    };
}

Action parse_seed(const Context&, const Args& a) {
    // The range check makes the narrowing cast exact.
    auto seed = static_cast<std::uint32_t>(integer_arg(a[0], "seed", 0, std::numeric_limits<std::uint32_t>::max()));
    return [seed](Session& s) { s.game.random().seed(seed); };
}

Action parse_frame(const Context&, const Args& a) {
    double dt = number_arg(a[0], "frame time");
    if (!(dt >= 0 && dt <= Game::max_frame_time))
        fail("bad frame time " + a[0] + ": expected seconds from 0 to " + format_number(Game::max_frame_time));
    // Sets the length of the frames that follow, those of `key tap` included, and runs none
    // itself. A restart keeps it.
    return [dt](Session& s) { s.dt = static_cast<float>(dt); };
}

Action parse_step(const Context&, const Args& a) {
    // Zero is allowed and runs nothing. The frame limit can end the loop early by throwing.
    long long n = integer_arg(a[0], "frame count", 0, 100'000'000);
    return [n](Session& s) {
        for (long long i = 0; i < n; ++i) s.frame();
    };
}

Action parse_store(const Context&, const Args& a) {
    // The table allows one to three arguments because `clear` takes none and the typed forms take
    // two, so the exact counts are checked here.
    if (a[0] == "clear") {
        if (a.size() != 1) fail("unexpected " + a[1] + ": store clear");
        return [](Session& s) { s.store->delete_all(); };
    }
    if (a.size() != 3) fail("missing argument: store int|float|string KEY VALUE");
    std::string key = plain(a[1]);
    Literal v = parse_literal(a[2]);
    if (a[0] == "int") {
        // The integer test comes first because asking json for a number throws a different
        // exception when it holds text, and run_file does not catch that one.
        if (!v.value.is_number_integer() || v.value.get<long long>() < std::numeric_limits<int>::min() ||
            v.value.get<long long>() > std::numeric_limits<int>::max())
            fail("bad int " + a[2]);
        int i = v.value.get<int>();
        return [key, i](Session& s) { s.store->set_int(key, i); };
    }
    if (a[0] == "float") {
        // A whole number passes too, so `store float K 5` stores 5.0.
        if (v.kind != Literal::Number) fail("bad float " + a[2]);
        float f = v.value.get<float>();
        return [key, f](Session& s) { s.store->set_float(key, f); };
    }
    if (a[0] == "string") {
        if (v.kind != Literal::Text) fail("bad string " + a[2] + ": expected \"text\"");
        std::string text = v.value.get<std::string>();
        return [key, text](Session& s) { s.store->set_string(key, text); };
    }
    fail("bad store type " + a[0] + ": expected int, float, string or clear");
}

Action parse_key(const Context&, const Args& a) {
    std::string key = plain(a[1]);
    // A misspelt key stops the file here instead of becoming a press that nothing reads.
    if (!keys::known(key)) {
        std::string names;
        for (std::string_view k : keys::all) names += (names.empty() ? "" : ", ") + std::string(k);
        fail("unknown key " + key + ": the game reads only " + names);
    }
    if (a[0] == "down") return [key](Session& s) { s.game.input().key_down(key); };
    if (a[0] == "up") return [key](Session& s) { s.game.input().key_up(key); };
    if (a[0] == "tap")
        return [key](Session& s) {
            s.game.input().key_down(key);
            // The key is down for exactly one frame, and its release is there for the following
            // frame to see. Without this frame the game would get both changes with no update in
            // between.
            s.frame();
            s.game.input().key_up(key);
        };
    fail("bad key action " + a[0] + ": expected down, up or tap");
}

// One parser serves both commands; the member pointer picks the setter, and the value has no range
// check.
Action set_axis(const Args& a, void (Input::*set)(const std::string&, float)) {
    std::string name = plain(a[0]);
    auto v = static_cast<float>(number_arg(a[1], "axis value"));
    return [name, v, set](Session& s) { (s.game.input().*set)(name, v); };
}
Action parse_axis(const Context&, const Args& a) { return set_axis(a, &Input::set_axis); }
Action parse_touch(const Context&, const Args& a) { return set_axis(a, &Input::set_touch_axis); }

Action parse_press(const Context&, const Args& a) {
    std::string path = plain(a[0]);
    return [path](Session& s) { s.pointer_down(find_object(s, path)); };
}
Action parse_release(const Context&, const Args& a) {
    std::string path = plain(a[0]);
    return [path](Session& s) { s.pointer_up(find_object(s, path)); };
}

Action parse_click(const Context&, const Args& a) {
    std::string path = plain(a[0]);
    return [path](Session& s) {
        Object* o = find_object(s, path);
        s.pointer_down(o);
        s.pointer_up(o);
    };
}

// A press and release at a world point, or with `screen` at a point of the screen in virtual
// pixels, picked as the window picks, by a pointer of its own so a held `press` stays held. Each
// tap picks afresh, so what an earlier tap of the same frame put on screen takes the next one.
// Nothing taking the pointer there: nothing happens.
Action parse_tap(const Context&, const Args& a) {
    constexpr int tap_pointer = 1;
    bool on_screen = a.size() == 2;
    if (on_screen && a[0] != "screen") fail("bad tap " + a[0] + ": expected screen");
    bool has_z = false;
    Vec3 at = vector_arg(a.back(), has_z);
    if (has_z) fail("bad point " + a.back() + ": expected (x, y)");
    return [at, on_screen](Session& s) {
        auto picked = [&] { return on_screen ? pick_on_screen(s.game, at.xy()) : pick(s.game, at.xy()); };
        Object* o = picked();
        if (!o) return;
        s.pointer_down(o, tap_pointer);
        s.pointer_up(picked(), tap_pointer);
    };
}

Action parse_move(const Context&, const Args& a) {
    std::string path = plain(a[0]);
    bool has_z = false;
    Vec3 to = vector_arg(a[1], has_z);
    return [path, to, has_z](Session& s) {
        Object* o = find_object(s, path);
        // With two numbers the object keeps its depth: one at (0, 0, -2) moved to (3, 4) ends at
        // (3, 4, -2).
        o->set_position({to.x, to.y, has_z ? to.z : o->position().z});
    };
}

Action parse_call(const Context& cx, const Args& a) {
    Target t = parse_target(cx, a[0]);
    if (t.class_value || !t.cls || t.member.empty()) fail("expected PATH:Class.Operation, found " + a[0]);
    const OperationInfo* op = t.cls->operation(t.member);
    if (!op) fail(t.cls->name + " has no operation " + t.member);
    std::string what = t.cls->name + "." + op->name;
    json arg;
    if (op->arg == ArgKind::None) {
        if (a.size() > 1) fail(what + " takes no argument");
    } else {
        if (a.size() < 2) fail(what + " takes an argument of type " + arg_kind_name(op->arg));
        Literal l = parse_literal(a[1]);
        // A reference reads as its text, but no operation takes one.
        if (l.kind == Literal::Reference || !argument_fits(op->arg, l.value))
            fail(what + " takes an argument of type " + arg_kind_name(op->arg) + ", not " + a[1]);
        arg = l.value;
    }
    return [t, arg](Session& s) {
        Object& o = find_component(s, t.path, *t.cls)->object();
        if (!invoke(s.game, &o, t.cls->name, t.member, arg)) fail(s.log.lines().back());
    };
}

Action parse_set(const Context& cx, const Args& a) {
    ValueRef r = value_ref(parse_target(cx, a[0]));
    // A reference goes in as its text with the mark in front, the form scene files use, and the
    // field's own write resolves or refuses it.
    json v = parse_literal(a[1]).value;
    return [r, v](Session& s) { r.write(s, v); };
}

Action parse_print(const Context& cx, const Args& a) {
    Target t = parse_target(cx, a[0]);
    if (t.cls && !t.member.empty()) {
        ValueRef r = value_ref(t);
        std::string label = (r.value ? "" : t.path + ":") + r.name();
        return [r, label](Session& s) { s.out << label << " = " << format_value(r.read(s)) << '\n'; };
    }
    if (t.cls)
        return [t](Session& s) {
            Component* c = find_component(s, t.path, *t.cls);
            s.out << t.path << ':' << c->class_name() << '\n';
            for (const FieldInfo& f : c->class_info()->fields)
                s.out << "  " << f.name << " = " << format_value(read_field(f, *c, s.game)) << '\n';
        };
    return [t](Session& s) {
        Object* o = find_object(s, t.path);
        Vec3 p = o->position();
        s.out << o->path() << ": " << (o->active() ? "active" : "inactive") << ", position "
              << format_value(json::array({p.x, p.y, p.z})) << ", components";
        if (o->components().empty()) s.out << " none";
        for (std::size_t i = 0; i < o->components().size(); ++i)
            s.out << (i ? ", " : " ") << o->components()[i]->class_name();
        s.out << '\n';
    };
}

Action parse_log(const Context&, const Args& a) {
    if (a[0] != "clear") fail("unexpected " + a[0] + ": log clear");
    return [](Session& s) {
        // Expect log counts from this mark and expect played from zero, so one command restarts
        // both. Advert and address counts go on.
        s.log.mark();
        s.sounds.clear();
    };
}

Action parse_restart(const Context&, const Args&) {
    return [](Session& s) {
        if (!s.record_to.empty()) fail("a recorded run cannot restart");
        s.restart_due = true;
    };
}

// Drives the advert stand-in: whether an advert is ready, and how every later one ends.
Action parse_advert(const Context&, const Args& a) {
    if (a[0] == "ready" || a[0] == "not-ready") {
        bool ready = a[0] == "ready";
        return [ready](Session& s) { s.adverts.ready_ = ready; };
    }
    constexpr std::pair<std::string_view, AdvertResult> endings[] = {
        {"finish", AdvertResult::Finished}, {"skip", AdvertResult::Skipped}, {"fail", AdvertResult::Failed}};
    // Copied by name: clang 14 cannot capture a structured binding.
    for (auto& [word, result] : endings)
        if (a[0] == word) return [result = result](Session& s) { s.adverts.result_ = result; };
    fail("bad advert action " + a[0] + ": expected ready, not-ready, finish, skip or fail");
}

// ---- the expect forms

json vector_json(Vec3 v) { return json::array({v.x, v.y, v.z}); }

// `expect WHAT PATH OP (x, y[, z])` over what `read` gives for the object; `flat`: only (x, y).
Check vector_expect(const Args& a, bool flat, std::function<json(Session&, Object&)> read) {
    std::string path = plain(a[0]);
    CompareOp op = op_arg(a[1]);
    json expected = expected_arg(a[2], op);
    // Null and reference text get past expected_arg, so this test is what keeps anything but a
    // vector out. Two numbers are fine for a three-part value: compare_values then leaves z out.
    if (!expected.is_array() || (flat && expected.size() != 2))
        fail("bad vector " + a[2] + (flat ? ": expected (x, y)" : ": expected (x, y) or (x, y, z)"));
    return compared([path, read = std::move(read)](Session& s) { return read(s, *find_object(s, path)); }, op,
                    expected);
}

Check expect_position(const Context&, const Args& a) {
    return vector_expect(a, false, [](Session&, Object& o) { return vector_json(o.position()); });
}

// Active in the scene (all its parents too); the object must exist.
Check active_is(const Args& a, bool wanted) {
    std::string path = plain(a[0]);
    return [path, wanted](Session& s) {
        bool active = find_object(s, path)->active();
        return Outcome{active == wanted, active ? "active" : "inactive"};
    };
}
Check expect_active(const Context&, const Args& a) { return active_is(a, true); }
Check expect_inactive(const Context&, const Args& a) { return active_is(a, false); }

// Still in the scene, even when its destruction is due later.
Check existing_is(const Args& a, bool wanted) {
    std::string path = plain(a[0]);
    return [path, wanted](Session& s) {
        // A missing object is an answer here, so this calls find_path directly and not
        // find_object, which would stop the file.
        bool found = s.game.find_path(path) != nullptr;
        return Outcome{found == wanted, found ? "exists" : "gone"};
    };
}
Check expect_exists(const Context&, const Args& a) { return existing_is(a, true); }
Check expect_gone(const Context&, const Args& a) { return existing_is(a, false); }

// A whole-number count compared with a number: how many objects, how many log lines.
Check counted(const std::string& op_raw, const std::string& n_raw, std::function<long long(Session&)> count) {
    CompareOp op = op_arg(op_raw);
    json expected = expected_arg(n_raw, op);
    if (!expected.is_number()) fail("bad count " + n_raw + ": expected a number");
    // The count is wrapped as a whole number, so against a whole expected number the comparison is
    // exact.
    return compared([count = std::move(count)](Session& s) { return json(count(s)); }, op, expected);
}

Check expect_count(const Context&, const Args& a) {
    std::string name = plain(a[0]);
    return counted(a[1], a[2], [name](Session& s) {
        return std::count_if(s.game.objects().begin(), s.game.objects().end(), [&](const std::shared_ptr<Object>& o) {
            // Objects already on their way out are left out, unlike in expect exists. Right after
            // a coin is marked for destruction, `expect count Coin == 0` and `expect exists Coin`
            // can both hold.
            return o->name == name && !o->dying() && !o->destroy_pending();
        });
    });
}

Check expect_log(const Context&, const Args& a) {
    auto text = unquote(a[0]);
    if (!text) fail("bad log text " + a[0] + ": expected \"text\"");
    return counted(a[1], a[2], [text = *text](Session& s) { return s.log.count_since_mark(text); });
}

Check expect_played(const Context&, const Args& a) {
    auto sound = unquote(a[0]);
    if (!sound) fail("bad sound name " + a[0] + ": expected \"SOUND\"");
    return counted(a[1], a[2], [sound = *sound](Session& s) { return s.sounds.starts(sound); });
}

Check expect_store(const Context&, const Args& a) {
    std::string key = plain(a[1]);
    CompareOp op = op_arg(a[2]);
    json expected = expected_arg(a[3], op);
    // Stays empty unless the type word and the kind of the expected value agree, and the last
    // branch fails then, so an empty probe is never called. A whole number is accepted for a
    // float.
    Probe probe;
    if (a[0] == "int" && expected.is_number()) probe = [key](Session& s) { return json(s.store->get_int(key)); };
    else if (a[0] == "float" && expected.is_number()) probe = [key](Session& s) { return json(s.store->get_float(key)); };
    else if (a[0] == "string" && expected.is_string()) probe = [key](Session& s) { return json(s.store->get_string(key)); };
    else fail("expected store int|float|string KEY OP VALUE with a value of that type");
    return compared(std::move(probe), op, expected);
}

// A name compared with == or != only; `what` names the things compared in the error.
Check name_compared(const std::string& op_raw, const std::string& name_raw, const char* what, Probe probe) {
    CompareOp op = op_arg(op_raw);
    if (op != CompareOp::Equal && op != CompareOp::NotEqual) fail(std::string(what) + " compare only with == and !=");
    // The name is read with plain() and not as a literal, so it needs no quotes and one such as
    // `1` is compared as text.
    return compared(std::move(probe), op, plain(name_raw));
}

Check expect_scene(const Context&, const Args& a) {
    return name_compared(a[0], a[1], "scenes", [](Session& s) { return json(s.game.active_scene()); });
}

Check expect_timescale(const Context&, const Args& a) {
    CompareOp op = op_arg(a[0]);
    json expected = expected_arg(a[1], op);
    if (!expected.is_number()) fail("bad time scale " + a[1] + ": expected a number");
    return compared([](Session& s) { return json(s.game.time_scale()); }, op, expected);
}

Check expect_value(const Context& cx, const Args& a) {
    ValueRef r = value_ref(parse_target(cx, a[0]));
    CompareOp op = op_arg(a[1]);
    return compared([r](Session& s) { return r.read(s); }, op, expected_arg(a[2], op));
}

// ---- what the game shows of its objects, its animators and its services

template <class T>
T& component_of(Session& s, const std::string& path) {
    // The variant of find_component for classes known at compile time, with the same kind of
    // error.
    T* c = find_object(s, path)->get<T>();
    if (!c) fail(path + " has no " + T::class_name);
    return *c;
}

Check expect_velocity(const Context&, const Args& a) {
    // The lambda ignores the object it is given and looks it up by path again, so that the error
    // can name the path.
    return vector_expect(a, true, [path = plain(a[0])](Session& s, Object&) {
        Vec2 v = component_of<RigidBody>(s, path).velocity();
        return json::array({v.x, v.y});
    });
}

Check expect_scale(const Context&, const Args& a) {
    // The object's own scale, without that of its parents; state_hash uses the combined one.
    return vector_expect(a, false, [](Session&, Object& o) { return vector_json(o.local_scale()); });
}

Check expect_rotation(const Context&, const Args& a) {
    std::string path = plain(a[0]);
    CompareOp op = op_arg(a[1]);
    json expected = expected_arg(a[2], op);
    if (!expected.is_number()) fail("bad angle " + a[2] + ": expected degrees");
    // Just the turn about z, compared as a plain number: nothing wraps around, so 350 and -10
    // count as different.
    return compared([path](Session& s) { return json(find_object(s, path)->rotation().to_euler().z); }, op, expected);
}

Check expect_color(const Context&, const Args& a) {
    std::string path = plain(a[0]);
    CompareOp op = op_arg(a[1]);
    if (ordering(op)) fail("colours compare only with == != ~=");
    auto expected = number_list(a[2]);
    if (!expected || expected->size() != 4) fail("bad colour " + a[2] + ": expected (r, g, b, a)");
    json rgb(expected->begin(), expected->begin() + 3), alpha = expected->back();
    // Vectors have at most three numbers: the colour compares as (r, g, b) and its alpha.
    return [path, op, rgb, alpha](Session& s) {
        Color c = component_of<Sprite>(s, path).look.color;
        json actual = json::array({c.r, c.g, c.b});
        // For `!=` the parts are compared with `==` and the joint result is turned round. Against
        // (1, 0, 0, 1), an actual (1, 0, 0, 0.5) has equal rgb and unequal alpha, so `all` is
        // false and the check holds. Comparing each part with `!=` would fail it on the equal rgb.
        CompareOp each = op == CompareOp::NotEqual ? CompareOp::Equal : op;
        bool all = compare_values(actual, each, rgb).holds && compare_values(json(c.a), each, alpha).holds;
        std::string text = format_value(actual);
        // Drops the closing bracket of the three-number text and puts the alpha behind it, so the
        // colour prints as four numbers.
        return Outcome{op == CompareOp::NotEqual ? !all : all, text.substr(0, text.size() - 1) + ", " + format_value(json(c.a)) + ")"};
    };
}

using ParameterType = AnimationData::ParameterType;
constexpr std::pair<std::string_view, ParameterType> parameter_types[] = {
    {"bool", ParameterType::Bool}, {"int", ParameterType::Int}, {"trigger", ParameterType::Trigger}};

// `expect anim PATH [bool|int|trigger] NAME OP VALUE`. The type may be left out when no other
// parameter of the machine has the name.
Check expect_anim(const Context&, const Args& a) {
    std::string path = plain(a[0]);
    std::optional<ParameterType> type;
    // Five words mean that the type is given, since the table admits just four or five.
    if (a.size() == 5) {
        for (auto& [word, t] : parameter_types)
            if (a[1] == word) type = t;
        if (!type) fail("bad parameter type " + a[1] + ": expected bool, int or trigger");
    }
    // Counted from the end, name, comparison and value sit in the same places with or without the
    // type.
    const Args rest(a.end() - 3, a.end());
    std::string name = plain(rest[0]);
    CompareOp op = op_arg(rest[1]);
    json expected = expected_arg(rest[2], op);
    bool integer = type == ParameterType::Int;
    // With a stated type a wrong value is found while parsing. Without one, the type is known only
    // from the running animator, and a mismatch such as true against an int stops the file at the
    // comparison.
    if (type && (integer ? !expected.is_number_integer() : !expected.is_boolean()))
        fail("bad value " + rest[2] + (integer ? ": an int parameter holds a whole number" : ": expected true or false"));
    if (!expected.is_boolean() && !expected.is_number_integer())
        fail("bad value " + rest[2] + ": expected true, false or a whole number");
    return compared(
        [path, type, name](Session& s) {
            Animator& animator = component_of<Animator>(s, path);
            const AnimationData* data = animator.controller.data.get();
            if (!data) fail(path + "'s Animator has no controller");
            // Parameters of different types may share a name, so all matches are collected and
            // more than one is an error, not a silent first choice.
            std::vector<ParameterType> found;
            for (const auto& p : data->parameters)
                if (p.name == name && (!type || p.type == *type)) found.push_back(p.type);
            if (found.empty()) fail(path + "'s Animator has no " + (type ? "such " : "") + "parameter " + name);
            if (found.size() > 1) fail(path + "'s Animator has more than one parameter " + name + ": name its type");
            switch (found[0]) {
                case ParameterType::Bool: return json(animator.get_bool(name));
                case ParameterType::Trigger: return json(animator.get_trigger(name));
                case ParameterType::Int: return json(animator.get_integer(name));
            }
            return json();
        },
        op, expected);
}

Check expect_state(const Context&, const Args& a) {
    return name_compared(a[1], a[2], "states",
                         [path = plain(a[0])](Session& s) { return json(component_of<Animator>(s, path).state()); });
}

Check expect_adverts(const Context&, const Args& a) {
    // Counts since the session began; `log clear` leaves it alone, and a restart begins again at
    // 0.
    return counted(a[0], a[1], [](Session& s) { return s.adverts.shows_; });
}

Check expect_url(const Context&, const Args& a) {
    auto address = unquote(a[0]);
    if (!address) fail("bad address " + a[0] + ": expected \"ADDRESS\"");
    return counted(a[1], a[2], [address = *address](Session& s) {
        return std::count(s.browser.opened.begin(), s.browser.opened.end(), address);
    });
}

Check expect_quit(const Context&, const Args&) {
    // The request is only read. The runner does not act on it, so lines after a quit still run.
    return [](Session& s) {
        bool asked = s.game.quit_requested();
        return Outcome{asked, asked ? "asked to quit" : "not asked to quit"};
    };
}

// The first word after `expect` is matched against these names as a whole, so `expect
// log:Class.field == 1` is not the log form and goes on to expect_field.
const Entry<Check> expect_forms[] = {
    {"position", "expect position PATH OP (x, y[, z])", 3, 3, expect_position},
    {"active", "expect active PATH", 1, 1, expect_active},
    {"inactive", "expect inactive PATH", 1, 1, expect_inactive},
    {"exists", "expect exists PATH", 1, 1, expect_exists},
    {"gone", "expect gone PATH", 1, 1, expect_gone},
    {"count", "expect count NAME OP N", 3, 3, expect_count},
    {"log", "expect log \"TEXT\" OP N", 3, 3, expect_log},
    {"played", "expect played \"SOUND\" OP N", 3, 3, expect_played},
    {"store", "expect store int|float|string KEY OP VALUE", 4, 4, expect_store},
    {"scene", "expect scene OP NAME", 2, 2, expect_scene},
    {"timescale", "expect timescale OP VALUE", 2, 2, expect_timescale},
    {"velocity", "expect velocity PATH OP (x, y)", 3, 3, expect_velocity},
    {"scale", "expect scale PATH OP (x, y[, z])", 3, 3, expect_scale},
    {"rotation", "expect rotation PATH OP DEGREES", 3, 3, expect_rotation},
    {"color", "expect color PATH OP (r, g, b, a)", 3, 3, expect_color},
    {"anim", "expect anim PATH [bool|int|trigger] NAME OP VALUE", 4, 5, expect_anim},
    {"state", "expect state PATH OP NAME", 3, 3, expect_state},
    {"adverts", "expect adverts OP N", 2, 2, expect_adverts},
    {"url", "expect url \"ADDRESS\" OP N", 3, 3, expect_url},
    {"quit", "expect quit", 0, 0, expect_quit},
};
// Kept out of the table because it has no name to look up; it takes every first word that the
// table does not know.
const Entry<Check> expect_field{"", "expect PATH:Class.field OP VALUE, or Class::value OP VALUE", 3, 3, expect_value};

Action parse_expect(const Context& cx, const Args& a) {
    const Entry<Check>* form = lookup(expect_forms, a[0]);
    Check check = form ? parse_entry(*form, cx, Args(a.begin() + 1, a.end())) : parse_entry(expect_field, cx, a);
    std::string text = "expect";
    for (const std::string& word : a) text += " " + word;
    return [check, text](Session& s) {
        Outcome o = check(s);
        if (o.holds) {
            ++s.passed;
        } else {
            ++s.failed;
            s.out << s.where << ": " << clipped(text) << " failed: actual " << clipped(o.actual) << '\n';
        }
    };
}

const Entry<Action> commands[] = {
    {"scene", "scene NAME_OR_PATH", 1, 1, parse_scene},
    {"seed", "seed N", 1, 1, parse_seed},
    {"frame", "frame DT", 1, 1, parse_frame},
    {"step", "step N", 1, 1, parse_step},
    {"store", "store int|float|string KEY VALUE, or store clear", 1, 3, parse_store},
    {"key", "key down|up|tap NAME", 2, 2, parse_key},
    {"axis", "axis NAME VALUE", 2, 2, parse_axis},
    {"touch", "touch NAME VALUE", 2, 2, parse_touch},
    {"press", "press PATH", 1, 1, parse_press},
    {"release", "release PATH", 1, 1, parse_release},
    {"click", "click PATH", 1, 1, parse_click},
    {"tap", "tap [screen] (x, y)", 1, 2, parse_tap},
    {"move", "move PATH (x, y[, z])", 2, 2, parse_move},
    {"call", "call PATH:Class.Operation [ARG]", 1, 2, parse_call},
    {"set", "set PATH:Class.field VALUE, or set Class::value VALUE", 2, 2, parse_set},
    {"print", "print PATH[:Class[.field]]", 1, 1, parse_print},
    {"log", "log clear", 1, 1, parse_log},
    {"restart", "restart", 0, 0, parse_restart},
    {"advert", "advert ready|not-ready|finish|skip|fail", 1, 1, parse_advert},
    {"expect", "expect WHAT OP VALUE", 1, std::numeric_limits<std::size_t>::max(), parse_expect},
};

// A new process in all but the save store (and the file's debug log): the old game ends first,
// then a fresh one starts at the main menu, as the game does.
std::unique_ptr<Session> restarted(std::unique_ptr<Session> old, const Registry& registry, const std::string& assets) {
    // Taken out first so that it survives the old session. Saves that the old game makes while it
    // ends still reach it.
    std::unique_ptr<SaveStore> store = std::move(old->store);
    std::ostream& out = old->out;
    Log& log = old->log;
    float dt = old->dt;
    int passed = old->passed, failed = old->failed;
    long long frames_left = old->frames_left;
    // Has to come before the new session is built: the old destructor clears the sound output that
    // the new constructor sets, and the old game may still touch class-wide values that the
    // constructor resets.
    old.reset();
    auto next = std::make_unique<Session>(registry, assets, out, log, std::move(store));
    next->dt = dt;
    next->passed = passed;
    next->failed = failed;
    // Carried over as it stands, so restarts cannot stretch the file's frame limit. Sound, advert
    // and browser records are not carried over.
    next->frames_left = frames_left;
    if (auto why = start_game(next->game, false, menu_scene, next->scenes)) fail("restart: " + *why);
    return next;
}

// Parses and runs one file in a fresh game; adds its expects to the totals. False when it stopped.
bool run_file(const std::string& file, const Registry& registry, const std::string& assets, std::ostream& out,
              std::ostream& err, long long frame_limit, const std::string& record, int& passed, int& failed) {
    std::error_code unreadable;
    std::ifstream in;
    if (fs::is_regular_file(file, unreadable)) in.open(file);
    if (!in.is_open() || !in) {
        err << file << ": cannot read the file\n";
        return false;
    }
    Log log;
    auto session = std::make_unique<Session>(registry, assets, out, log, open_memory_store(log));
    session->frames_left = frame_limit;
    session->record_to = record;
    Context cx{registry, session->scenes, fs::path(file).parent_path()};
    std::vector<std::pair<int, Action>> actions;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            Args words = split_line(line);
            if (words.empty()) continue;
            const Entry<Action>* command = lookup(commands, words[0]);
            if (!command) fail("unknown command " + words[0]);
            if (!record.empty() && actions.empty() && words[0] != "scene") fail("a recorded run begins with its scene line");
            actions.emplace_back(number, parse_entry(*command, cx, Args(words.begin() + 1, words.end())));
        } catch (const ScenarioError& e) {
            err << file << ':' << number << ": " << clipped(e.message) << '\n';
            return false;
        }
    }
    for (auto& [number, action] : actions) {
        std::string where = file + ":" + std::to_string(number);
        session->where = where;
        try {
            action(*session);
            if (session->restart_due) session = restarted(std::move(session), registry, assets);
        } catch (const ScenarioError& e) {
            err << where << ": " << clipped(e.message) << '\n';
            return false;
        }
    }
    if (session->recorder) {
        std::string error;
        if (!session->recorder->write(record, error)) {
            err << record << ": " << error << '\n';
            return false;
        }
    }
    if (session->passed + session->failed == 0) {
        err << file << ": checks nothing (no expect line ran)\n";
        return false;
    }
    passed += session->passed;
    failed += session->failed;
    return true;
}

// ---- comparing

constexpr std::pair<std::string_view, CompareOp> compare_ops[] = {
    {"==", CompareOp::Equal},   {"!=", CompareOp::NotEqual},     {"<", CompareOp::Less}, {"<=", CompareOp::LessEqual},
    {">", CompareOp::Greater}, {">=", CompareOp::GreaterEqual}, {"~=", CompareOp::Near}};

std::string op_text(CompareOp op) {
    for (auto& [name, o] : compare_ops)
        if (o == op) return std::string(name);
    return "?";
}

template <class T>
bool apply(T a, CompareOp op, T b) {
    switch (op) {
        case CompareOp::Equal: return a == b;
        case CompareOp::NotEqual: return a != b;
        case CompareOp::Less: return a < b;
        case CompareOp::LessEqual: return a <= b;
        case CompareOp::Greater: return a > b;
        case CompareOp::GreaterEqual: return a >= b;
        // Widened before subtracting, so the difference is not rounded to float precision again.
        case CompareOp::Near: return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= near_tolerance;
    }
    return false;
}

// The game keeps 32-bit floats: compare at that precision, so 0.1 written in a file equals the
// 0.1 a field holds.
bool compare_numbers(const json& a, CompareOp op, const json& b) {
    // Two whole numbers skip the float comparison, which cannot tell 16777217 from 16777216.
    if (a.is_number_integer() && b.is_number_integer()) return apply(a.get<long long>(), op, b.get<long long>());
    return apply(a.get<float>(), op, b.get<float>());
}

}  // namespace

std::optional<CompareOp> parse_compare_op(std::string_view text) {
    for (auto& [name, op] : compare_ops)
        if (name == text) return op;
    return std::nullopt;
}

Comparison compare_values(const json& actual, CompareOp op, const json& expected) {
    Shape a = shape_of(actual), e = shape_of(expected);
    bool equality = op == CompareOp::Equal || op == CompareOp::NotEqual;
    auto cannot = [&] {
        return Comparison{false, "cannot compare " + describe_json(actual) + " with " + describe_json(expected) +
                                     (a == e ? " using " + op_text(op) : "")};
    };
    // Null equals null and differs from everything else, without an error: for actual 5 and
    // expected null, `a == e` is false, so `==` fails and `!=` holds. An ordering with null is an
    // error.
    if (a == Shape::Null || e == Shape::Null) {
        if (!equality) return cannot();
        return {(a == e) == (op == CompareOp::Equal), ""};
    }
    // Different kinds are an error even for `!=`, so a number compared with a text by mistake does
    // not pass as unequal.
    if (a != e || a == Shape::Other) return cannot();
    switch (a) {
        case Shape::Number: return {compare_numbers(actual, op, expected), ""};
        case Shape::Bool:
        case Shape::Text:
            if (!equality) return cannot();
            return {(actual == expected) == (op == CompareOp::Equal), ""};
        case Shape::Vector: {
            // The expected vector may be shorter, never longer: actual (1, 2, 3) equals expected
            // (1, 2), z being left out. For the same reason (1, 2, 9) does not count as different
            // from (1, 2).
            if (ordering(op) || expected.size() > actual.size()) return cannot();
            // For `!=` the elements are compared for equality and the joint result is reversed
            // below, so one differing element is enough.
            CompareOp each = op == CompareOp::Near ? CompareOp::Near : CompareOp::Equal;
            bool all = true;
            for (std::size_t i = 0; i < expected.size(); ++i) all = all && compare_numbers(actual[i], each, expected[i]);
            return {op == CompareOp::NotEqual ? !all : all, ""};
        }
        default: return cannot();
    }
}

int run_scenarios(const std::vector<std::string>& files, const Registry& registry, const std::string& assets,
                  std::ostream& out, std::ostream& err, long long frame_limit, const std::string& record) {
    if (!record.empty() && files.size() != 1) {
        err << "--record: one scenario file is recorded at a time\n";
        return 2;
    }
    int passed = 0, failed = 0;
    for (const std::string& file : files)
        if (!run_file(file, registry, assets, out, err, frame_limit, record, passed, failed)) return 2;
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace saga
