#include "app/replay.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/game_setup.h"
#include "app/new_game.h"
#include "platform/adverts.h"
#include "platform/clip.h"
#include "platform/codec.h"
#include "platform/game.h"
#include "platform/json_reader.h"
#include "platform/log.h"
#include "platform/registry.h"

namespace saga {

namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits, fed piece by piece.
class Hash {
public:
    // Returns the hash itself so calls can be chained; the order of the calls is part of the
    // result.
    Hash& add(std::string_view text) {
        for (unsigned char c : text) value_ = (value_ ^ c) * 0x100000001b3ull;
        // A separator, so that "ab","c" and "a","bc" differ.
        value_ = (value_ ^ 0xffu) * 0x100000001b3ull;
        return *this;
    }
    std::string hex() const {
        // Sixteen hex digits for 64 bits, plus the closing zero. Leading zeros are kept, so hashes
        // have one length and compare as text.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
        return text;
    }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// Input event kinds as the replay file names them, in InputEvent::Kind's order.
constexpr const char* kind_names[] = {"key_down", "key_up", "axis", "touch_axis"};
constexpr const char* pointer_down_name = "pointer_down";
constexpr const char* pointer_up_name = "pointer_up";

void add_vector(Hash& h, float a, float b, float c) { h.add(json_text(json::array({a, b, c}))); }

void add_tree(Hash& h, Game& game, const Object& o) {
    h.add(o.name).add(o.active() ? "active" : "inactive");
    Vec3 p = o.position(), s = o.lossy_scale();
    Quat q = o.rotation();
    add_vector(h, p.x, p.y, p.z);
    h.add(json_text(json::array({q.w, q.x, q.y, q.z})));
    add_vector(h, s.x, s.y, s.z);
    for (auto& c : o.components()) {
        h.add(c->class_name());
        if (const ClassInfo* info = c->class_info())
            for (const FieldInfo& f : info->fields) h.add(f.name).add(json_text(read_field(f, *c, game)));
    }
    for (const Object* child : o.children()) add_tree(h, game, *child);
}

std::string object_path(const Object* o) { return o ? o->path() : std::string(); }

// The replay file's layout. A file of another layout is refused rather than misread.
constexpr int replay_format = 2;

// How the run starts and its frames; throws json::exception on a missing or mistyped field.
struct ReplayFile {
    ReplayStart start;
    json frames;

    explicit ReplayFile(const json& j) {
        const json& s = j.at("start");
        start.new_game = s.at("new_game").get<bool>();
        start.scene = s.at("scene").get<std::string>();
        if (const json& spawn = s.at("spawn"); !spawn.is_null())
            start.spawn = Vec2{spawn.at(0).get<float>(), spawn.at(1).get<float>()};
        frames = j.at("frames");
        if (!frames.is_array()) throw std::invalid_argument("frames is not a list");
        // Checked before any is played: a frame of a minute, or ten thousand of them, would run
        // for as long as a minute of play costs.
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const json& dt = frames[i].at("dt");
            float seconds = dt.get<float>();
            if (!(seconds >= 0 && seconds <= Game::max_window_frame))
                throw std::invalid_argument("frame " + std::to_string(i) + " lasts " + clipped(json_text(dt)) +
                                            " s, where a recorded frame lasts 0 to " +
                                            format_number(Game::max_window_frame));
        }
    }
};

// Why the run recorded in `j` cannot be played here (its format, or a class or file it depends
// on that is not as it was); nothing when it can.
std::optional<std::string> changed_since(const json& j, const Registry& registry, const std::string& assets) {
    if (!j.contains("format") || j.at("format") != replay_format)
        return "recorded in another replay format (record it again: saga rerecord FILE)";
    for (auto& [name, shape] : j.at("classes").items()) {
        const ClassInfo* info = registry.find(name);
        if (!info) return "made by another build: it has no class " + name;
        if (class_shape(*info) != shape.get<std::string>()) return "made by another build: the class " + name + " differs";
    }
    for (auto& [path, hash] : j.at("files").items())
        if (file_hash((fs::path(assets) / path).string()) != hash.get<std::string>())
            return "made with another " + path + " than the one in " + assets;
    return std::nullopt;
}

// Plays one frame's injections into `game`, the pointer presses through `recorder` when there is
// one. An unknown kind throws.
void inject(Game& game, const json& events, Recorder* recorder) {
    Input& in = game.input();
    for (const json& e : events) {
        std::string kind = e.at(0).get<std::string>(), name = e.at(1).get<std::string>();
        if (kind == pointer_down_name || kind == pointer_up_name) {
            Object* o = name.empty() ? nullptr : game.find_path(name);
            int pointer = e.at(2).get<int>();
            if (kind == pointer_down_name)
                recorder ? recorder->pointer_down(o, pointer) : game.pointer_down(o, pointer);
            else
                recorder ? recorder->pointer_up(o, pointer) : game.pointer_up(o, pointer);
        } else if (kind == kind_names[0]) {
            in.key_down(name);
        } else if (kind == kind_names[1]) {
            in.key_up(name);
        } else if (kind == kind_names[2]) {
            in.set_axis(name, e.at(2).get<float>());
        } else if (kind == kind_names[3]) {
            in.set_touch_axis(name, e.at(2).get<float>());
        } else {
            throw std::invalid_argument("unknown input " + json_text(e));
        }
    }
}

// Every frame of `replay`, each after its injections, through `recorder` when there is one.
void play(Game& game, const ReplayFile& replay, Log& log, Recorder* recorder) {
    for (const json& f : replay.frames) {
        if (f.contains("input")) inject(game, f.at("input"), recorder);
        float dt = f.at("dt").get<float>();
        recorder ? recorder->frame(dt) : game.frame(dt);
        log.flush();
    }
}

void add_classes(std::set<const ClassInfo*>& classes, const Object& o) {
    for (auto& c : o.components())
        if (const ClassInfo* info = c->class_info()) classes.insert(info);
    for (const Object* child : o.children()) add_classes(classes, *child);
}

// Lists and objects inside each other in a replay at the most; a recording needs five.
constexpr int max_replay_depth = 16;

json read_replay(const std::string& file) {
    try {
        return read_json_file(file, max_replay_depth);
    } catch (const JsonFault& f) {
        throw std::runtime_error((f.where.empty() ? "" : f.where + ": ") + f.what);
    }
}

}  // namespace

std::string class_shape(const ClassInfo& info) {
    Hash h;
    for (const ClassInfo* c = &info; c; c = c->base) {
        h.add(c->name);
        for (const OperationInfo& op : c->operations) h.add(op.name);
    }
    for (const FieldInfo& f : info.fields) h.add(f.name).add(f.type());
    return h.hex();
}

std::string file_hash(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return "missing";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return Hash().add(content.str()).hex();
}

std::string state_hash(Game& game) {
    Hash h;
    for (Object* root : game.roots()) add_tree(h, game, *root);
    for (const StoreEntry& e : game.store().entries()) h.add(e.key).add(e.kind).add(e.value);
    for (auto& c : game.registry().classes())
        for (const ClassValueInfo& v : c->values) h.add(c->name).add(v.name).add(read_value(v, game.class_values(), game).dump());
    return h.hex();
}

std::optional<std::string> start_recorded_run(Game& game, const ReplayStart& start, const SceneFiles& scenes) {
    game.random().seed(0);
    return start_game(game, start.new_game, start.scene, scenes, start.spawn);
}

Recorder::Recorder(Game& game, ReplayStart start, const SceneFiles& scenes)
    : game_(game), start_(std::move(start)), scenes_(scenes) {
    note_classes();
    // The desktop sets the axes every frame; only a change is an injection worth keeping.
    game_.input().set_listener([this](const InputEvent& e) {
        bool axis = e.kind == InputEvent::Kind::Axis || e.kind == InputEvent::Kind::TouchAxis;
        if (axis) {
            float& known = axes_[{e.kind == InputEvent::Kind::Axis, e.name}];
            if (known == e.value) return;
            known = e.value;
        }
        json entry = json::array({kind_names[static_cast<int>(e.kind)], e.name});
        if (axis) entry.push_back(e.value);
        pending_.push_back(std::move(entry));
    });
}

// The listener holds this recorder's address, so it must be gone before the recorder is.
Recorder::~Recorder() { game_.input().set_listener(nullptr); }

void Recorder::pointer_down(Object* o, int pointer) {
    // The path is taken before the game handles the press, which may rename, move or destroy the
    // object.
    pending_.push_back(json::array({pointer_down_name, object_path(o), pointer}));
    game_.pointer_down(o, pointer);
}

void Recorder::pointer_up(Object* o, int pointer) {
    pending_.push_back(json::array({pointer_up_name, object_path(o), pointer}));
    game_.pointer_up(o, pointer);
}

void Recorder::frame(float dt) {
    json f = {{"dt", dt}};
    if (!pending_.empty()) f["input"] = std::exchange(pending_, json::array());
    frames_.push_back(std::move(f));
    game_.frame(dt);
    note_classes();
}

// Once a frame: a component that comes and goes within one frame leaves nothing a later frame
// or the state hash could see.
void Recorder::note_classes() {
    for (Object* root : game_.roots()) add_classes(classes_, *root);
}

bool Recorder::write(const std::string& path, std::string& error) const {
    json start = {{"new_game", start_.new_game},
                  {"scene", start_.scene},
                  {"spawn", start_.spawn ? json::array({start_.spawn->x, start_.spawn->y}) : json()}};
    // By name, so the file's order does not follow where the classes happen to sit in memory.
    std::map<std::string, std::string> classes;
    for (const ClassInfo* info : classes_) classes[info->name] = class_shape(*info);
    std::ofstream out(path);
    // One class, file and frame a line, so a changed recording reads as a diff.
    auto lines = [&out](const char* key, const std::map<std::string, std::string>& entries) {
        out << ",\n\"" << key << "\": {";
        bool first = true;
        for (auto& [name, hash] : entries) out << (std::exchange(first, false) ? "\n" : ",\n") << json(name).dump() << ": " << json(hash).dump();
        out << "\n}";
    };
    std::map<std::string, std::string> files;
    for (const std::string& file : scenes_.files_used())
        files[file] = file_hash((fs::path(scenes_.folder()) / file).string());
    out << "{\n\"format\": " << replay_format;
    lines("classes", classes);
    lines("files", files);
    out << ",\n\"start\": " << start.dump() << ",\n\"state\": " << json(state_hash(game_)).dump() << ",\n\"frames\": [";
    for (std::size_t i = 0; i < frames_.size(); ++i) out << (i ? ",\n" : "\n") << frames_[i].dump();
    out << "\n]\n}\n";
    out.flush();
    if (!out) {
        error = "cannot write the replay " + path;
        return false;
    }
    return true;
}

int run_replay(const std::string& file, bool verbose, const Registry& registry, const std::string& assets, std::ostream& out,
               std::ostream& err) {
    Log log;
    log.set_echo(verbose);
    FakeAdverts adverts;
    FakeBrowser browser;
    GameSetup setup(registry, open_memory_store(log), log, adverts, browser, assets);
    Game& game = setup.game;
    try {
        json j = read_replay(file);
        ReplayFile replay(j);
        if (auto why = changed_since(j, registry, assets)) {
            err << file << ": " << *why << '\n';
            return 2;
        }
        std::string recorded = j.at("state").get<std::string>();
        if (auto why = start_recorded_run(game, replay.start, setup.scenes)) {
            err << file << ": " << *why << '\n';
            return 2;
        }
        play(game, replay, log, nullptr);
        std::string state = state_hash(game);
        out << "state: " << state << '\n';
        if (state == recorded) return 0;
        err << file << ": the run ends in state " << state << ", recorded " << recorded << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << file << ": not a replay (" << clipped(e.what()) << ")\n";
        return 2;
    }
}

int record_again(const std::vector<std::string>& files, const Registry& registry, const std::string& assets,
                 std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const std::string& file : files) {
        Log log;
        FakeAdverts adverts;
        FakeBrowser browser;
        GameSetup setup(registry, open_memory_store(log), log, adverts, browser, assets);
        Game& game = setup.game;
        std::string error;
        try {
            ReplayFile replay(read_replay(file));
            if (auto why = start_recorded_run(game, replay.start, setup.scenes)) {
                error = file + ": " + *why;
            } else {
                Recorder recorder(game, replay.start, setup.scenes);
                play(game, replay, log, &recorder);
                if (recorder.write(file, error))
                    out << file << ": recorded again, ends in " << game.active_scene() << " after "
                        << replay.frames.size() << " frames\n";
            }
        } catch (const std::exception& e) {
            error = file + ": not a replay (" + clipped(e.what()) + ")";
        }
        if (!error.empty()) {
            err << error << '\n';
            status = 2;
        }
    }
    return status;
}

}  // namespace saga
