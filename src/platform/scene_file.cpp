#include "platform/scene_file.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>

#include "platform/animation_data.h"
#include "platform/clip.h"
#include "platform/json_reader.h"
#include "platform/registry.h"

namespace saga {

namespace fs = std::filesystem;

namespace {

// The one line that reports a fault in a file. Thrown from deep inside the reading and caught
// where the load or the check began.
struct Fault {
    // The complete text as fail() puts it together, ready for a log. A caller may also embed it in
    // a line of its own, as parse_object does for a template that does not load.
    std::string line;
};

// Arrays and objects inside each other, at most (docs/scene-files.md).
constexpr int max_file_depth = 200;
// Objects inside each other, counting those of the templates they copy, and objects one load
// makes, at most: reading, checking and building recurse through the whole expansion, and
// templates copying templates multiply.
constexpr int max_object_depth = 200;
constexpr std::size_t max_objects_made = 2'000'000;

// The place and the problem are clipped: a key or name of megabytes, or a template that fails
// because the one it copies fails, and so on down a long chain, still make one short line.
[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& what) {
    throw Fault{clipped(file) + ": " + (where.empty() ? "" : clipped(where) + ": ") + clipped(what, 2 * most_quoted)};
}

json read_json(const std::string& file) {
    try {
        return read_json_file(file, max_file_depth);
    } catch (const JsonFault& f) {
        fail(file, f.where, f.what);
    }
}

// A path that only goes down from where it starts: names joined by "/", none empty, "." or "..".
bool child_path(const std::string& path) {
    // "Panel/Up" is tested as "Panel", then "Up", and passes. "", "Panel/" and "Panel//Up" each
    // yield an empty part and fail.
    std::size_t begin = 0;
    while (true) {
        std::size_t end = path.find('/', begin);
        std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) return true;
        begin = end + 1;
    }
}

// Reads two or three numbers, or exactly three when `min` is 3. `z` fills in for a missing third
// number, so [4, 5] with z = 1 gives (4, 5, 1).
Vec3 read_vector(const json& j, const std::string& file, const std::string& at, std::size_t min, float z) {
    bool ok = j.is_array() && j.size() >= min && j.size() <= 3;
    // `ok` guards the indexing, so a value that is not an array is never indexed. Finiteness is
    // tested after the conversion to float, because a number such as 1e300 is finite as a double
    // and not as a float.
    for (std::size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number() && std::isfinite(j[i].get<float>());
    if (!ok) fail(file, at, std::string("expected ") + (min == 3 ? "[x, y, z]" : "[x, y] or [x, y, z]") + ", found " + describe_json(j));
    return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : z};
}

std::string expected_string(const json& j) { return "expected a string, found " + describe_json(j); }

// The save store of a game that is only built to check a file, never run.
class NoStore : public SaveStore {
public:
    // Reads answer as an empty store would, with the caller's default, and writes are dropped, so
    // checking a file leaves no saved data behind.
    int get_int(const std::string&, int missing) const override { return missing; }
    float get_float(const std::string&, float missing) const override { return missing; }
    std::string get_string(const std::string&, const std::string& missing) const override { return missing; }
    bool has_key(const std::string&) const override { return false; }
    void set_int(const std::string&, int) override {}
    void set_float(const std::string&, float) override {}
    void set_string(const std::string&, const std::string&) override {}
    void delete_all() override {}
    std::vector<StoreEntry> entries() const override { return {}; }
};

// A game nobody runs: a file is built into one to check every value with the real codecs, and
// thrown away with everything in it.
struct Scratch {
    // The order matters: `game` is built from references to the members above it, so they must be
    // constructed before it and destroyed after it.
    Log log;
    NoStore store;
    FakeAdverts adverts;
    FakeBrowser browser;
    Game game;
    explicit Scratch(const Registry& registry) : game(registry, store, log, adverts, browser) {}
};

// How "#NAME" and animation names in one file's values resolve.
class NameSource {
public:
    // Virtual, since the Builder sees its sources through this base.
    virtual ~NameSource() = default;
    // Nothing when the name is unknown; `why` tells what is wrong with one that does not load.
    virtual TemplateRef find_template(const std::string& name, std::string& why) = 0;
    // As find_template, with null for an unknown name. An implementation leaves `why` empty unless
    // it has a better reason to give than the codec's own text.
    virtual std::shared_ptr<const AnimationData> find_animation(const std::string& name, std::string& why) = 0;
};

// A checked template's values: the names were looked up when it was checked.
class RecordedNames : public NameSource {
public:
    // Keeps a reference, so the template must outlive this object. It must also be owned by a
    // shared_ptr, or shared_from_this() throws.
    explicit RecordedNames(const TemplateData& t) : t_(t) {}
    TemplateRef find_template(const std::string& name, std::string&) override {
        // A template that names itself is not in its own records, since holding itself would keep
        // it alive for good.
        if (name == t_.name) return {name, t_.shared_from_this()};
        if (auto it = t_.templates.find(name); it != t_.templates.end()) return it->second;
        // These are weak references to templates that were still being read when this one was
        // checked. lock() gives null once such a template has been freed.
        auto back = t_.templates_around.find(name);
        return {name, back == t_.templates_around.end() ? nullptr : back->second.lock()};
    }
    std::shared_ptr<const AnimationData> find_animation(const std::string& name, std::string&) override {
        // Looks in the records alone and opens no file; a name that was not recorded gives null.
        auto it = t_.animations.find(name);
        return it == t_.animations.end() ? nullptr : it->second;
    }

private:
    const TemplateData& t_;
};

// Where a value's references resolve: "@" paths from the scene root, or from the root of the
// template copy it was written in.
struct Scope {
    // Both pointers are borrowed: the name source and the file string must live until the Builder
    // has finished.
    NameSource* names;
    const std::string* file;
    // Stays null for objects written straight into a scene, whose paths start at the scene's root
    // objects. build() sets it for a template copy.
    Object* root = nullptr;
};

// Creates objects and components from checked nodes, then writes every field once all objects
// exist. It is the Resolver the field codecs see.
class Builder : public Resolver {
public:
    // Layers are taken from `layers`; scene paths not found among the new objects are looked up
    // in `outside` (the kept-alive objects of the game being loaded into), when given.
    Builder(Game& game, Game& layers, Game* outside) : game_(game), layers_(layers), outside_(outside) {}

    // The reference stays good while more scopes are added, because a deque does not move its
    // elements when it grows at the end. Queued writes and running build() calls rely on that.
    Scope& scope(NameSource& names, const std::string& file) {
        scopes_.push_back({&names, &file});
        return scopes_.back();
    }

    // Remembers the root, so that object() can search it and build_scene can discard it after a
    // fault.
    Object* build_root(const ObjectNode& n, Object* parent, Scope& s, bool scope_root) {
        Object* o = build(n, parent, s, scope_root);
        roots_.push_back(o);
        return o;
    }

    // Writes the fields; the first error line, if any.
    std::optional<std::string> finish() {
        if (error_) return error_;
        for (auto& w : writes_) {
            current_ = w.scope;
            why_.clear();
            if (auto err = write_field(*w.value->field, *w.target, w.value->value, *this))
                return *w.scope->file + ": " + w.value->where + ": " + (why_.empty() ? *err : why_);
        }
        return std::nullopt;
    }

    const std::vector<Object*>& roots() const { return roots_; }

    Object* object(const std::string& path) override {
        // An empty path names nothing.
        if (path.empty()) return nullptr;
        // Inside a template copy the search ends at the copy: neither the scene's roots nor
        // `outside_` are tried.
        if (current_->root) return current_->root->find_child(path);
        std::size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        // Root names may repeat, so a root of the right name without the rest of the path does not
        // end the search. For "A/B/C", each root named "A" is asked for "B/C" until one has it.
        for (Object* r : roots_) {
            if (r->name != first) continue;
            if (slash == std::string::npos) return r;
            if (Object* found = r->find_child(path.substr(slash + 1))) return found;
        }
        // New objects come first, so a kept-alive object is found just when the new scene has none
        // at that path.
        return outside_ ? outside_->find_path(path) : nullptr;
    }
    TemplateRef template_named(const std::string& name) override {
        std::string why;
        TemplateRef t = current_->names->find_template(name, why);
        // Kept for finish(), which is the caller further up: the codec in between sees nothing but
        // an empty reference.
        if (!why.empty()) why_ = why;
        return t;
    }
    std::shared_ptr<const AnimationData> animation_named(const std::string& name) override {
        std::string why;
        auto a = current_->names->find_animation(name, why);
        if (!why.empty()) why_ = why;
        return a;
    }
    int layer(const std::string& name) override { return layers_.layer(name); }
    std::string layer_name(int layer) override { return layers_.layer_name(layer); }
    const Registry& registry() const override { return game_.registry(); }

private:
    struct Write {
        // The pointers are borrowed: the target belongs to the game, the value to its node and the
        // scope to `scopes_`. None may move or go before finish() has run.
        Reflected* target;
        const FieldValue* value;
        Scope* scope;
    };

    // Makes the node's object and all below it. For a template copy the template's root is built
    // first and this node's keys are laid over it, so the copy's values are queued after the
    // template's and win: a field set to 3 in the template and 5 in the copy is written as 3, then
    // 5.
    Object* build(const ObjectNode& n, Object* parent, Scope& s, bool scope_root) {
        Object* o = nullptr;
        if (n.instance_of) {
            const TemplateData& t = *n.instance_of;
            // The template's nodes get a scope of their own, with its recorded names and its file
            // for error lines. When the template's root is itself a copy, this repeats one level
            // further in.
            o = build(t.root, parent, scope(recorded_.emplace_back(t), t.file), true);
            // Without a name of its own the copy keeps the one the template's root has.
            if (n.name) o->name = *n.name;
        } else {
            // parse_object gives a node without a template a name, so there is one to read here.
            o = game_.create_object(*n.name, parent);
        }
        // Set on the way into a template's root, never for a child, so paths in a child's fields
        // start at the root as well.
        if (scope_root) s.root = o;
        apply(n, *o, s);
        return o;
    }

    // Writes a node's keys onto an object: one just made, a template copy, or an object inside one.
    void apply(const ObjectNode& n, Object& o, Scope& s) {
        if (n.tag) o.tag = *n.tag;
        if (n.layer) {
            // A negative number means the layer could not be had. That is noted instead of thrown,
            // so the tree is completed and its root can be discarded.
            int layer = layers_.layer(*n.layer);
            if (layer >= 0) o.set_layer(layer);
            else note(*s.file + ": " + n.where + "/layer: no room for layer \"" + *n.layer + "\" (32 layers at most)");
        }
        if (n.position) o.set_local_position(*n.position);
        if (n.rotation) o.set_local_rotation(Quat::from_euler(*n.rotation));
        if (n.scale) o.set_local_scale(*n.scale);
        // Counts the components that were there before this node. Just those may be matched, so a
        // node that lists one class twice on a new object gets two components, while on a copy
        // that has one both entries write to it.
        auto had = static_cast<std::ptrdiff_t>(o.components().size());
        for (auto& c : n.components) {
            // Iterators are taken afresh for each component, because o.add may have grown the list
            // in the round before.
            auto& have = o.components();
            auto it = std::find_if(have.begin(), have.begin() + had, [&](auto& h) { return h->class_info() == c.info; });
            // A component of exactly this class is reused, so a copy changes the template's
            // component instead of gaining a second; a subclass does not match. make() has an
            // object to give, since parse_component refuses classes without `create`.
            Component* target = it != have.begin() + had
                                    ? it->get()
                                    : o.add(std::unique_ptr<Component>(static_cast<Component*>(c.info->make().release())));
            // Queued, not written: a value may name an object that has yet to be built.
            for (auto& f : c.fields) writes_.push_back({target, &f, &s});
        }
        // Before the node's own children: `set` reaches only what the template made.
        for (auto& c : n.set) {
            // The path's form was checked while reading; whether the child exists is known just
            // now. `n.instance_of` is set here, because "set" is refused on a plain object.
            if (Object* child = o.find_child(c.path)) apply(c.keys, *child, s);
            else note(*s.file + ": " + c.keys.where + ": \"" + c.path + "\" names no child of template \"" + n.instance_of->name + "\"");
        }
        // Children share the scope of the node that lists them, even when they are added to a
        // template copy.
        for (auto& child : n.children) build(child, &o, s, false);
        if (n.active) o.set_active(*n.active);
    }

    void note(std::string line) {
        // Keeps the first line alone; building goes on and finish() returns it.
        if (!error_) error_ = std::move(line);
    }

    Game& game_;
    Game& layers_;
    Game* outside_;
    // Deques, because `writes_` points into the scopes and the scopes point into `recorded_`; a
    // vector would move its elements as it grows.
    std::deque<Scope> scopes_;
    std::deque<RecordedNames> recorded_;
    std::vector<Write> writes_;
    std::vector<Object*> roots_;
    Scope* current_ = nullptr;
    // The reason a name did not load, for the field being written; finish() clears it before each
    // write.
    std::string why_;
    std::optional<std::string> error_;
};

// A file's own templates and animations (none for the asset folder), and the ones read so far.
struct Library {
    // For a scene's own library, the scene file. The asset folder's library leaves it empty, since
    // each template and animation there has its own file.
    std::string file;
    // `templates` and `animations` point into this document, so it must not be changed or moved
    // once they are set.
    json doc;
    const json* templates = nullptr;
    const json* animations = nullptr;
    struct Entry {
        // Entered before its content is read, so a template met again during its own reading is
        // recognised by `ready` being false.
        std::shared_ptr<TemplateData> data;
        bool ready = false;  // false while it is being read
    };
    std::map<std::string, Entry> template_cache;
    std::map<std::string, std::shared_ptr<const AnimationData>> animation_cache;
};

// A regular file; a name the system refuses (too long, a loop of links) is no file, not a fault.
bool is_file(const fs::path& file) {
    // The overload with an error code returns false where the other one would throw.
    std::error_code unreadable;
    return fs::is_regular_file(file, unreadable);
}

}  // namespace

bool plain_name(const std::string& name) {
    // Keeps a name to one file directly inside its folder: "a/b", "..", ".x" and the empty name
    // are refused.
    return !name.empty() && name[0] != '.' && name.find_first_of("/\\") == std::string::npos;
}

struct SceneFiles::Impl {
    Impl(const Registry& r, Log& l, std::string d) : registry(r), log(l), dir(std::move(d)) {}

    struct Found {
        // Null when there is no template of that name. With `ready` false the data is still being
        // filled and may be referred to, but not copied.
        std::shared_ptr<TemplateData> data;
        bool ready = false;
    };
    // Two layers the scene keeps apart, with where the pair is written.
    struct IgnoredPair {
        std::string a, b;
        std::string where;
    };
    struct Scene {
        std::shared_ptr<Library> names;
        std::vector<ObjectNode> objects;
        std::vector<IgnoredPair> ignored;
    };

    // Borrowed, like `log`; both must outlive the SceneFiles object.
    const Registry& registry;
    Log& log;
    std::string dir;
    std::vector<std::string> scenes;
    std::string list_error;
    std::string last_error;
    // What the asset folder's files gave, kept across scene loads until forget_read_files().
    Library assets;
    // Null until a scene has loaded. While set, the scene's own templates and animations are found
    // before the asset folder's.
    std::shared_ptr<Library> current;  // the loaded scene's
    // Templates being read, outermost first: when one fails, those read since it began go too
    // (they may name it).
    std::vector<std::pair<Library*, std::string>> reading;

    std::set<std::string> used;

    std::string folder_file(const char* folder, const std::string& name) const {
        return dir + "/" + folder + "/" + name + ".json";
    }

    void use(const std::string& file) {
        std::string inside = fs::path(file).lexically_relative(dir).generic_string();
        used.insert(inside.empty() ? file : inside);
    }
    json read(const std::string& file) {
        use(file);
        return read_json(file);
    }

    void read_list() {
        std::string index = dir + "/scenes/index.json";
        try {
            json j = read(index);
            if (!j.is_array()) fail(index, "", "expected a list of scene names, found " + describe_json(j));
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_string()) fail(index, index_path("", i), "expected a scene name, found " + describe_json(j[i]));
                scenes.push_back(j[i].get<std::string>());
            }
        } catch (const Fault& f) {
            scenes.clear();
            list_error = f.line;
            log.write(f.line);
        }
    }

    // Throws the template's own error line; nothing found when no such template.
    Found get_template(Library* names, const std::string& name) {
        Library& lib = names && names->templates && names->templates->contains(name) ? *names : assets;
        if (auto it = lib.template_cache.find(name); it != lib.template_cache.end())
            return {it->second.data, it->second.ready};
        bool own = &lib != &assets;
        std::string file = own ? lib.file : folder_file("templates", name);
        if (!own && !plain_name(name)) return {};
        if (!own) use(file);
        if (!own && !is_file(file)) return {};
        json j = own ? lib.templates->at(name) : read_json(file);
        std::string where = own ? key_path("/templates", name) : "";

        auto data = std::make_shared<TemplateData>();
        data->name = name;
        data->file = file;
        lib.template_cache[name] = {data, false};
        std::size_t mark = reading.size();
        reading.emplace_back(&lib, name);
        try {
            parse_object(j, where, data->root, lib, file, name);
            check_values(*data, lib);
        } catch (const Fault&) {
            for (std::size_t i = mark; i < reading.size(); ++i) reading[i].first->template_cache.erase(reading[i].second);
            reading.resize(mark);
            throw;
        }
        lib.template_cache[name].ready = true;
        if (mark == 0) reading.clear();
        return {data, true};
    }

    // Throws the animation's own error line; nothing when no such animation.
    std::shared_ptr<const AnimationData> get_animation(Library* names, const std::string& name) {
        Library& lib = names && names->animations && names->animations->contains(name) ? *names : assets;
        if (auto it = lib.animation_cache.find(name); it != lib.animation_cache.end()) return it->second;
        bool own = &lib != &assets;
        std::string file = own ? lib.file : folder_file("animations", name);
        if (!own && !plain_name(name)) return nullptr;
        if (!own) use(file);
        if (!own && !is_file(file)) return nullptr;
        json j = own ? lib.animations->at(name) : read_json(file);
        std::string where = own ? key_path("/animations", name) : "";
        std::string error;
        std::shared_ptr<const AnimationData> data = parse_animation(j, registry, error);
        if (!data) throw Fault{file + ": " + where + (where.empty() || error.starts_with("/") ? "" : ": ") + error};
        lib.animation_cache[name] = data;
        return data;
    }

    // A template's values, written into a scratch copy of it. Records the names they use.
    void check_values(TemplateData& t, Library& lib);

    // How deep the objects being read are, counting the templates they copy.
    int object_depth = 0;

    void parse_object(const json& j, const std::string& where, ObjectNode& out, Library& names,
                      const std::string& file, const std::optional<std::string>& root_name) {
        if (!j.is_object()) fail(file, where, "expected an object {\"name\", \"components\", ...}, found " + describe_json(j));
        out.where = where;
        struct Deeper {
            int& depth;
            ~Deeper() { --depth; }
        } deeper{++object_depth};
        if (object_depth > max_object_depth) fail(file, where, too_deep());
        if (j.contains("template")) {
            const json& t = j.at("template");
            std::string at = key_path(where, "template");
            if (!t.is_string()) fail(file, at, "expected a template name, found " + describe_json(t));
            std::string name = t.get<std::string>();
            Found found;
            try {
                found = get_template(&names, name);
            } catch (const Fault& f) {
                fail(file, at, "template \"" + name + "\" does not load: " + clipped(f.line));
            }
            if (!found.data) fail(file, at, "no template named \"" + name + "\"");
            if (!found.ready) fail(file, at, "template \"" + name + "\" contains itself");
            out.instance_of = found.data;
        }
        if (root_name) out.name = root_name;
        else if (!out.instance_of) out.name = "Object";
        parse_keys(j, out, names, file, false);
        out.made = out.instance_of ? out.instance_of->root.made : 1;
        out.height = out.instance_of ? out.instance_of->root.height : 1;
        for (const ObjectNode& child : out.children) {
            out.made += child.made;
            out.height = std::max(out.height, child.height + 1);
        }
        if (out.made > max_objects_made) fail(file, where, too_many_objects());
        // A template read before and copied here is not walked again: its height tells.
        if (object_depth - 1 + out.height > max_object_depth) fail(file, where, too_deep());
    }

    static std::string too_deep() {
        return "objects nested deeper than " + std::to_string(max_object_depth) +
               " levels, counting those of the templates they copy";
    }

    static std::string too_many_objects() {
        return "makes more than " + std::to_string(max_objects_made) + " objects, counting template copies";
    }

    // The keys of an object, or of an object inside a template copy (`in_copy`: no name, template
    // or set of its own).
    void parse_keys(const json& j, ObjectNode& out, Library& names, const std::string& file, bool in_copy) {
        for (auto& item : j.items()) {
            const std::string& key = item.key();
            const json& value = item.value();
            std::string at = key_path(out.where, key);
            // parse_object has dealt with it. Inside a copy it is not skipped and ends as an
            // unknown key.
            if (key == "template" && !in_copy) continue;
            if (key == "name" && in_copy)
                fail(file, at, "an object inside a template copy keeps its name; rename it in the template");
            if (key == "name" || key == "tag" || key == "layer") {
                // Picks the one of the three optional strings that the key stands for.
                if (!value.is_string()) fail(file, at, expected_string(value));
                (key == "name" ? out.name : key == "tag" ? out.tag : out.layer) = value.get<std::string>();
            } else if (key == "active") {
                if (!value.is_boolean()) fail(file, at, "expected true or false, found " + describe_json(value));
                out.active = value.get<bool>();
            } else if (key == "position") {
                // Two numbers are enough, with z = 0.
                out.position = read_vector(value, file, at, 2, 0);
            } else if (key == "rotation") {
                out.rotation = read_vector(value, file, at, 3, 0);
            } else if (key == "scale") {
                // A missing z is 1 here, so [2, 2] scales to (2, 2, 1) and leaves depth alone.
                out.scale = read_vector(value, file, at, 2, 1);
            } else if (key == "components") {
                if (!value.is_array()) fail(file, at, "expected a list of components, found " + describe_json(value));
                for (std::size_t i = 0; i < value.size(); ++i) parse_component(value[i], index_path(at, i), out, file);
            } else if (key == "children") {
                if (!value.is_array()) fail(file, at, "expected a list of objects, found " + describe_json(value));
                for (std::size_t i = 0; i < value.size(); ++i) {
                    // Made in place and then filled; the recursion adds to the child's own list
                    // and not to this one, so back() stays the right element.
                    out.children.emplace_back();
                    parse_object(value[i], index_path(at, i), out.children.back(), names, file, std::nullopt);
                }
            } else if (key == "set" && !in_copy) {
                // `instance_of` is already known here because parse_object reads "template" first.
                if (!out.instance_of)
                    fail(file, at, "only a template copy takes \"set\"; write a plain object's children as they should be");
                if (!value.is_object())
                    fail(file, at, "expected {CHILD PATH: {KEY: VALUE, ...}, ...}, found " + describe_json(value));
                for (auto& entry : value.items()) {
                    std::string entry_at = key_path(at, entry.key());
                    if (!child_path(entry.key()))
                        fail(file, entry_at, "\"" + entry.key() + "\": expected child names joined by \"/\", such as \"Panel/Up\"");
                    if (!entry.value().is_object())
                        fail(file, entry_at, "expected an object {\"active\", \"components\", ...}, found " + describe_json(entry.value()));
                    // The reference holds during the call below, because "set" is refused inside a
                    // copy and nothing is added to this list meanwhile.
                    ChildKeys& c = out.set.emplace_back();
                    c.path = entry.key();
                    c.keys.where = entry_at;
                    parse_keys(entry.value(), c.keys, names, file, true);
                }
            } else if (in_copy) {
                fail(file, at, "unknown key, expected tag, layer, active, position, rotation, scale, components or children");
            } else {
                fail(file, at,
                     "unknown key, expected name, tag, layer, active, position, rotation, scale, components, children, "
                     "template or set");
            }
        }
    }

    // Checks the class and the field names. Values are merely stored with their place; their types
    // are checked by the codecs when a Builder writes them.
    void parse_component(const json& j, const std::string& where, ObjectNode& out, const std::string& file) {
        if (!j.is_object()) fail(file, where, "expected a component {\"class\": NAME, FIELD: VALUE, ...}, found " + describe_json(j));
        if (!j.contains("class")) fail(file, where, "a component needs a \"class\"");
        const json& cls = j.at("class");
        std::string at = key_path(where, "class");
        if (!cls.is_string()) fail(file, at, "expected a class name, found " + describe_json(cls));
        std::string name = cls.get<std::string>();
        const ClassInfo* info = registry.find(name);
        if (!info) fail(file, at, "no component class \"" + name + "\"");
        if (info->state_behaviour) fail(file, at, "\"" + name + "\" is an animation state behaviour, not a component");
        // This is what lets Builder::apply rely on make() returning an object.
        if (!info->create) fail(file, at, "\"" + name + "\" is abstract: only its subclasses can be placed");

        ComponentNode c{info, {}};
        // Keys come in alphabetical order, not file order, and the fields of a component are
        // written in that order.
        for (auto& item : j.items()) {
            if (item.key() == "class") continue;
            std::string field_at = key_path(where, item.key());
            const FieldInfo* f = info->field(item.key());
            if (!f) fail(file, field_at, "\"" + name + "\" has no field \"" + item.key() + "\"");
            c.fields.push_back({f, item.value(), field_at});
        }
        out.components.push_back(std::move(c));
    }

    // Reads a scene file and everything it names; throws its error line.
    Scene read_scene(const std::string& path) {
        auto lib = std::make_shared<Library>();
        lib->file = path;
        lib->doc = read(path);
        const json& doc = lib->doc;
        if (!doc.is_object()) fail(path, "", "expected a scene {\"name\", \"objects\", ...}, found " + describe_json(doc));
        for (auto& item : doc.items()) {
            const std::string& key = item.key();
            const json& value = item.value();
            std::string at = key_path("", key);
            if (key == "name") {
                if (!value.is_string()) fail(path, at, expected_string(value));
            } else if (key == "objects") {
                if (!value.is_array()) fail(path, at, "expected a list of objects, found " + describe_json(value));
            } else if (key == "templates" || key == "animations") {
                if (!value.is_object()) fail(path, at, "expected an object {NAME: ...}, found " + describe_json(value));
                (key == "templates" ? lib->templates : lib->animations) = &value;
            } else if (key != "collisions") {
                fail(path, at, "unknown key, expected name, objects, templates, animations or collisions");
            }
        }
        // Every template and animation of the file must load, used or not.
        if (lib->templates)
            for (auto& item : lib->templates->items()) get_template(lib.get(), item.key());
        if (lib->animations)
            for (auto& item : lib->animations->items()) get_animation(lib.get(), item.key());

        Scene scene{lib, {}, {}};
        if (doc.contains("collisions")) scene.ignored = read_collisions(doc.at("collisions"), path);
        if (doc.contains("objects")) {
            const json& objects = doc.at("objects");
            scene.objects.resize(objects.size());
            std::size_t made = 0;
            for (std::size_t i = 0; i < objects.size(); ++i) {
                parse_object(objects[i], index_path("/objects", i), scene.objects[i], *lib, path, std::nullopt);
                made += scene.objects[i].made;
                if (made > max_objects_made) fail(path, index_path("/objects", i), "the scene " + too_many_objects());
            }
        }
        return scene;
    }

    // "collisions": {"ignore": [[LAYER, LAYER], ...]}
    static std::vector<IgnoredPair> read_collisions(const json& j, const std::string& path) {
        // Checks the shape alone; build_scene turns the names into layer numbers, because that
        // takes a game.
        const std::string at = "/collisions";
        if (!j.is_object())
            fail(path, at, "expected an object {\"ignore\": [[LAYER, LAYER], ...]}, found " + describe_json(j));
        std::vector<IgnoredPair> pairs;
        for (auto& item : j.items()) {
            std::string key_at = key_path(at, item.key());
            if (item.key() != "ignore") fail(path, key_at, "unknown key, expected ignore");
            const json& list = item.value();
            if (!list.is_array())
                fail(path, key_at, "expected a list of layer pairs [[LAYER, LAYER], ...], found " + describe_json(list));
            for (std::size_t i = 0; i < list.size(); ++i) {
                const json& pair = list[i];
                std::string pair_at = index_path(key_at, i);
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                    fail(path, pair_at, "expected a pair of layer names [LAYER, LAYER], found " + describe_json(pair));
                pairs.push_back({pair[0].get<std::string>(), pair[1].get<std::string>(), pair_at});
            }
        }
        return pairs;
    }

    // Builds the scene into `into`; throws the first error line, having freed what it made.
    void build_scene(const Scene& scene, Game& into, Game& layers, Game* outside);

    // A name means a file in the scenes folder, and only there (a saved or written name with "../"
    // must not reach another file); a path ending in ".json" is a file of the caller's choosing.
    std::string scene_path(const std::string& name_or_path) const {
        if (name_or_path.ends_with(".json")) return name_or_path;
        if (!plain_name(name_or_path))
            fail(clipped(name_or_path), "", "not a scene name (a plain name from the scene list, or a path ending in .json)");
        return folder_file("scenes", name_or_path);
    }
};

namespace {

// The names of a file being read: its own templates and animations, then the asset folder's.
// When `record` is set, what they resolve to is kept in that template.
class LiveNames : public NameSource {
public:
    // `record` may be null, as for a scene's own objects, and then nothing is kept.
    LiveNames(SceneFiles::Impl& files, Library& names, TemplateData* record)
        : files_(files), names_(names), record_(record) {}

    TemplateRef find_template(const std::string& name, std::string& why) override {
        // A Fault stops here and becomes text in `why`, so it does not fly through the codec and
        // finish() can add the place of the field that used the name.
        try {
            auto found = files_.get_template(&names_, name);
            if (!found.data) return {name, nullptr};
            TemplateRef t{name, found.data};
            // Itself it finds by name, and a template still being read (one that names this one,
            // directly or further round) only weakly: holding either would never free them.
            if (record_ && name != record_->name) {
                // Say A's field names B and B's names A. While A is checked B is read, and finds A
                // unfinished, so B keeps A weakly; B is then ready, and A keeps B strongly. No
                // ring of owners arises.
                if (found.ready) record_->templates[name] = t;
                else record_->templates_around[name] = found.data;
            }
            return t;
        } catch (const Fault& f) {
            why = "template \"" + name + "\" does not load: " + f.line;
            return {name, nullptr};
        }
    }

    std::shared_ptr<const AnimationData> find_animation(const std::string& name, std::string& why) override {
        try {
            auto a = files_.get_animation(&names_, name);
            // Kept strongly, so a copy made later has the animation even after the caches were
            // cleared.
            if (a && record_) record_->animations[name] = a;
            return a;
        } catch (const Fault& f) {
            why = "animation \"" + name + "\" does not load: " + f.line;
            return nullptr;
        }
    }

private:
    SceneFiles::Impl& files_;
    Library& names_;
    TemplateData* record_;
};

}  // namespace

// Runs the real codecs on a throwaway copy, which catches wrong types and dangling paths before
// the template is used. LiveNames fills the template's records on the way, and instantiate()
// depends on them.
void SceneFiles::Impl::check_values(TemplateData& t, Library& lib) {
    Scratch scratch(registry);
    LiveNames names(*this, lib, &t);
    Builder b(scratch.game, scratch.game, nullptr);
    b.build_root(t.root, nullptr, b.scope(names, t.file), true);
    if (auto err = b.finish()) throw Fault{*err};
}

// Objects go into `into`, layer numbers come from `layers`, and `outside`, which may be null, is
// searched for paths the new objects lack.
void SceneFiles::Impl::build_scene(const Scene& scene, Game& into, Game& layers, Game* outside) {
    const std::string& file = scene.names->file;
    std::vector<std::pair<int, int>> ignored;
    for (auto& p : scene.ignored) {
        // Done before anything is built, so a throw from here leaves no objects to discard.
        int a = layers.layer(p.a), b = layers.layer(p.b);
        if (a < 0 || b < 0)
            fail(file, p.where, "no room for layer \"" + (a < 0 ? p.a : p.b) + "\" (32 layers at most)");
        ignored.emplace_back(a, b);
    }
    LiveNames names(*this, *scene.names, nullptr);
    Builder b(into, layers, outside);
    // One scope for all root objects, with no root set, so their paths are searched across the
    // whole scene.
    Scope& scope = b.scope(names, file);
    for (auto& o : scene.objects) b.build_root(o, nullptr, scope, false);
    if (auto err = b.finish()) {
        // The roots are complete even after a fault noted during building, because note() does not
        // throw.
        into.discard(b.roots());
        throw Fault{*err};
    }
    // Set after the last fault this function can report, so a failed build does not get this far.
    into.set_ignored_collisions(ignored);
}

// A faulty scene list does not stop construction; list_error() tells of it and scene_list() is
// empty.
SceneFiles::SceneFiles(const Registry& registry, Log& log, std::string assets_dir)
    : impl_(std::make_unique<Impl>(registry, log, std::move(assets_dir))) {
    impl_->read_list();
}

// Defined here because destroying the unique_ptr needs the complete Impl.
SceneFiles::~SceneFiles() = default;

const std::vector<std::string>& SceneFiles::scene_list() const { return impl_->scenes; }
const std::string& SceneFiles::last_error() const { return impl_->last_error; }
const std::string& SceneFiles::list_error() const { return impl_->list_error; }

// Returns false after a Fault, with the line in last_error() and in the game's log; `current` then
// stays the scene loaded before.
bool SceneFiles::load(Game& game, const std::string& name_or_path) {
    try {
        Impl::Scene scene = impl_->read_scene(impl_->scene_path(name_or_path));
        // Nothing made is woken before every value has been written, so on a fault what was
        // made can go again without a trace.
        impl_->build_scene(scene, game, game, &game);
        // Before waking: code that runs in awaken_new() and asks for a template by name must get
        // the new scene's.
        impl_->current = scene.names;
        game.awaken_new();
        return true;
    } catch (const Fault& f) {
        impl_->last_error = f.line;
        game.log().write(f.line);
        return false;
    }
}

// For names asked for at run time. An unknown or faulty template is logged and comes back as a
// reference with the name and no data, so callers test the data.
TemplateRef SceneFiles::find_template(const std::string& name) {
    try {
        if (auto found = impl_->get_template(impl_->current.get(), name); found.data) return {name, found.data};
        impl_->log.write("No template named '" + name + "'");
    } catch (const Fault& f) {
        // Just logged: last_error() is about load().
        impl_->log.write(f.line);
    }
    return {name, nullptr};
}

// Works like find_template, except that failure gives a plain null.
std::shared_ptr<const AnimationData> SceneFiles::find_animation(const std::string& name) {
    try {
        if (auto a = impl_->get_animation(impl_->current.get(), name)) return a;
        impl_->log.write("No animation named '" + name + "'");
    } catch (const Fault& f) {
        impl_->log.write(f.line);
    }
    return nullptr;
}

// Copies a checked template under `parent`, resolving names from its records and "@" paths inside
// the copy. The new objects are not woken here.
Object* SceneFiles::instantiate(Game& game, const TemplateData& data, Object* parent) {
    RecordedNames names(data);
    Builder b(game, game, nullptr);
    Object* o = b.build_root(data.root, parent, b.scope(names, data.file), true);
    // An error does not undo the copy: the object is still returned, and the fields from the
    // faulty one on keep the values they had.
    if (auto err = b.finish()) game.log().write(*err);
    return o;
}

// Loads the file as load() would, but into a scratch game that nobody wakes and that is gone on
// return. Gives the first fault, or else what `inspect` finds, if one was passed.
std::optional<std::string> SceneFiles::check_scene(const std::string& path, const Inspect& inspect) {
    try {
        Impl::Scene scene = impl_->read_scene(path);
        Scratch scratch(impl_->registry);
        // Without an `outside` game, a path must lead to an object of this very scene.
        impl_->build_scene(scene, scratch.game, scratch.game, nullptr);
        return inspect ? inspect(scratch.game) : std::nullopt;
    } catch (const Fault& f) {
        return f.line;
    }
}

std::optional<std::string> SceneFiles::check_template(const std::string& name, const Inspect& inspect) {
    try {
        // No scene library is passed, so this looks in the asset folder alone. Reading a template
        // that is not cached also checks its values.
        auto found = impl_->get_template(nullptr, name).data;
        if (!found) return impl_->folder_file("templates", name) + ": no such file";
        // The check is complete by now; a second copy is built just for `inspect` to look at.
        if (!inspect) return std::nullopt;
        Scratch scratch(impl_->registry);
        instantiate(scratch.game, *found, nullptr);
        return inspect(scratch.game);
    } catch (const Fault& f) {
        return f.line;
    }
}

// The next request reads the asset files again. Data already handed out lives on with its holders,
// and the loaded scene's own library is left as it is.
void SceneFiles::forget_read_files() {
    impl_->assets.template_cache.clear();
    impl_->assets.animation_cache.clear();
}

const std::set<std::string>& SceneFiles::files_used() const { return impl_->used; }
const std::string& SceneFiles::folder() const { return impl_->dir; }

// Reading is the whole check, since parse_animation reports what is wrong with the content. Like
// check_template, it looks in the asset folder alone.
std::optional<std::string> SceneFiles::check_animation(const std::string& name) {
    try {
        if (!impl_->get_animation(nullptr, name)) return impl_->folder_file("animations", name) + ": no such file";
        return std::nullopt;
    } catch (const Fault& f) {
        return f.line;
    }
}

}  // namespace saga
