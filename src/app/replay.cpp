#include "app/replay.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/game_setup.h"
#include "app/new_game.h"
#include "platform/adverts.h"
#include "platform/game.h"

namespace saga {

namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits, fed piece by piece.
class Hash {
public:
    Hash& add(std::string_view text) {
        for (unsigned char c : text) value_ = (value_ ^ c) * 0x100000001b3ull;
        // A separator, so that "ab","c" and "a","bc" differ.
        value_ = (value_ ^ 0xffu) * 0x100000001b3ull;
        return *this;
    }
    std::string hex() const {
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
            for (const FieldInfo& f : info->fields) h.add(f.name).add(json_text(f.read(*c, game)));
    }
    for (const Object* child : o.children()) add_tree(h, game, *child);
}

std::string object_path(const Object* o) { return o ? o->path() : std::string(); }

// The replay's fields, checked; throws json::exception on a missing or mistyped one.
struct ReplayFile {
    std::string build, assets, state;
    ReplayStart start;
    json frames;

    explicit ReplayFile(const json& j) {
        build = j.at("build").get<std::string>();
        assets = j.at("assets").get<std::string>();
        state = j.at("state").get<std::string>();
        const json& s = j.at("start");
        start.new_game = s.at("new_game").get<bool>();
        start.scene = s.at("scene").get<std::string>();
        if (const json& spawn = s.at("spawn"); !spawn.is_null())
            start.spawn = Vec2{spawn.at(0).get<float>(), spawn.at(1).get<float>()};
        frames = j.at("frames");
        if (!frames.is_array()) throw std::invalid_argument("frames is not a list");
    }
};

// Plays one frame's injections into `game`. An unknown kind throws.
void inject(Game& game, const json& events) {
    Input& in = game.input();
    for (const json& e : events) {
        std::string kind = e.at(0).get<std::string>(), name = e.at(1).get<std::string>();
        if (kind == pointer_down_name || kind == pointer_up_name) {
            Object* o = name.empty() ? nullptr : game.find_path(name);
            int pointer = e.at(2).get<int>();
            kind == pointer_down_name ? game.pointer_down(o, pointer) : game.pointer_up(o, pointer);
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

}  // namespace

std::string build_identity(const Registry& registry) {
    Hash h;
    for (auto& c : registry.classes()) {
        h.add(c->name).add(c->base ? c->base->name : "");
        for (const FieldInfo& f : c->fields) h.add(f.name).add(f.type());
        for (const OperationInfo& op : c->operations) h.add(op.name);
    }
    return h.hex();
}

std::string assets_hash(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) paths.push_back(fs::relative(it->path(), folder).generic_string());
    std::sort(paths.begin(), paths.end());
    Hash h;
    for (const std::string& p : paths) {
        std::ifstream in(fs::path(folder) / p, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        h.add(p).add(content.str());
    }
    return h.hex();
}

std::string state_hash(Game& game) {
    Hash h;
    for (Object* root : game.roots()) add_tree(h, game, *root);
    for (const StoreEntry& e : game.store().entries()) h.add(e.key).add(e.kind).add(e.value);
    return h.hex();
}

std::optional<std::string> start_recorded_run(Game& game, const ReplayStart& start, const SceneFiles& scenes) {
    game.registry().reset_class_values();
    game.random().seed(0);
    return start_game(game, start.new_game, start.scene, scenes, start.spawn);
}

Recorder::Recorder(Game& game, ReplayStart start, std::string assets)
    : game_(game), start_(std::move(start)), assets_(std::move(assets)) {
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

Recorder::~Recorder() { game_.input().set_listener(nullptr); }

void Recorder::pointer_down(Object* o, int pointer) {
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
}

bool Recorder::write(const std::string& path, std::string& error) const {
    json start = {{"new_game", start_.new_game},
                  {"scene", start_.scene},
                  {"spawn", start_.spawn ? json::array({start_.spawn->x, start_.spawn->y}) : json()}};
    std::ofstream out(path);
    // One frame a line, so a changed recording reads as a diff.
    out << "{\n\"build\": " << json(build_identity(game_.registry())).dump() << ",\n\"assets\": " << json(assets_).dump()
        << ",\n\"start\": " << start.dump() << ",\n\"state\": " << json(state_hash(game_)).dump() << ",\n\"frames\": [";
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
    std::ifstream in(file);
    if (!in) {
        err << file << ": cannot read the replay\n";
        return 2;
    }
    Log log;
    log.set_echo(verbose);
    FakeAdverts adverts;
    FakeBrowser browser;
    GameSetup setup(registry, open_memory_store(log), log, adverts, browser, assets);
    Game& game = setup.game;
    try {
        ReplayFile replay(json::parse(in));
        if (replay.build != build_identity(registry)) {
            err << file << ": made by another build (its classes differ from this one's)\n";
            return 2;
        }
        if (replay.assets != assets_hash(assets)) {
            err << file << ": made with other scene files than those in " << assets << '\n';
            return 2;
        }
        if (auto why = start_recorded_run(game, replay.start, setup.scenes)) {
            err << file << ": " << *why << '\n';
            return 2;
        }
        for (const json& f : replay.frames) {
            if (f.contains("input")) inject(game, f.at("input"));
            game.frame(f.at("dt").get<float>());
            log.flush();
        }
        std::string state = state_hash(game);
        out << "state: " << state << '\n';
        if (state == replay.state) return 0;
        err << file << ": the run ends in state " << state << ", recorded " << replay.state << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << file << ": not a replay (" << e.what() << ")\n";
        return 2;
    }
}

}  // namespace saga
