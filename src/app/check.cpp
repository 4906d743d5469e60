/*
 * Finds mistakes in scene, template and animation files and compares names held in the code's
 * class data with those in the files. run_check prints what check_assets collects and turns it
 * into an exit status. check_assets hands each file to a SceneFiles and, for scenes and templates,
 * passes along a callback that runs check_names over the scratch Game it is given. check_names
 * stops at its first mismatch, so a file adds at most one name error, while errors from different
 * files pile up in one list.
 */
#include "app/check.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <set>

#include "common/tags.h"
#include "platform/animation_data.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "platform/scene_file.h"

namespace saga {

namespace fs = std::filesystem;

namespace {

// The name a component's field is bound under, found by its address.
std::string field_name(const ClassInfo& info, const Reflected& r, const void* address) {
    // Fields are matched by where they live in this very object, so `address` must point into `r`
    // itself; the address of a copy matches nothing and gives "?".
    for (const FieldInfo& f : info.fields)
        if (f.address(r) == address) return f.name;
    return "?";
}

const char* type_name(ParameterType t) {
    for (const auto& n : EnumNames<ParameterType>::table)
        if (n.value == t) return n.name;
    return "?";
}

// The parameter checks of one component class (its bases' are checked with them).
std::optional<std::string> check_parameter(const ParameterUse& use, const ClassInfo& info, const Component& c) {
    std::string name = use.name_field ? *use.name_field(c) : use.name;
    // The class sets nothing until it is given a name, or while its data says it sets another.
    if (name.empty() || (use.when && !use.when(c))) return std::nullopt;
    const Object& o = c.object();
    const Animator* animator = nullptr;
    std::string on;
    if (use.animator) {
        const void* field = use.animator(c);
        // The use hands back the field's untyped address, which serves twice: cast to read the
        // Ref, and compared in field_name to name the field in the message.
        animator = static_cast<const Ref<Animator>*>(field)->get();
        on = "the animator of its field \"" + field_name(info, c, field) + "\"";
    } else {
        animator = o.get<Animator>();
        on = "its animator";
    }
    // One set at run time, or none yet: nothing to check in the files.
    if (!animator || !animator->controller.data) return std::nullopt;
    const AnimationData& data = *animator->controller.data;
    if (data.parameter(name, use.type)) return std::nullopt;
    std::string line = o.path() + ": " + info.name + " sets the " + type_name(use.type) + " \"" + name + "\" on " + on +
                       " (" + animator->object().path() + "), whose animation \"" + animator->controller.name + "\" ";
    // The lookup above needs name and type to match; a second pass by name alone tells a parameter
    // of the wrong type from one that is absent.
    for (const auto& p : data.parameters)
        if (p.name == name) return line + "has it as a " + type_name(p.type);
    return line + "has no such parameter";
}

}  // namespace

// Walks the components of the scratch game's objects and, for each, the class and its bases, since
// a base's declarations are kept in its own ClassInfo. A parameter message names the object's own
// class; tag and template messages name the class in the chain that declares them.
std::optional<std::string> check_names(Game& scratch, const std::set<std::string>& known_tags, SceneFiles& files) {
    for (auto& o : scratch.objects()) {
        for (auto& c : o->components()) {
            if (auto* collider = dynamic_cast<const Collider*>(c.get()))
                if (auto why = collider->out_of_range()) return o->path() + ": " + c->class_name() + ": " + *why;
            for (const ClassInfo* info = c->class_info(); info; info = info->base) {
                for (const ParameterUse& use : info->parameters)
                    if (auto e = check_parameter(use, *c->class_info(), *c)) return e;
                for (const StringField& tag : info->tag_fields) {
                    // Must stay a reference: field_name below finds the field by the address of
                    // this string.
                    const std::string& t = *tag(*c);
                    if (!t.empty() && !known_tags.count(t))
                        return o->path() + ": " + info->name + " field \"" + field_name(*c->class_info(), *c, &t) +
                               "\" compares with \"" + t + "\", which is not a tag of the game";
                }
                for (const std::string& t : info->templates)
                    if (files.check_template(t))
                        return o->path() + ": " + info->name + " spawns the template \"" + t + "\", which is not in the asset folder";
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> check_assets(const std::string& path, const Registry& registry) {
    std::vector<std::string> errors;
    auto add = [&errors](const std::optional<std::string>& e) {
        if (e) errors.push_back(*e);
    };
    Log log;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        SceneFiles files(registry, log);
        std::set<std::string> known(std::begin(tags::all), std::end(tags::all));
        add(files.check_scene(path, [&](Game& scratch) -> std::optional<std::string> {
            if (auto e = check_names(scratch, known, files)) return path + ": " + *e;
            return std::nullopt;
        }));
        return errors;
    }
    if (!fs::is_directory(path, ec)) return {path + ": no such file or folder"};

    // "assets//" becomes "assets", so the paths built below hold single slashes; the size test
    // keeps "/" whole.
    std::string dir = path;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    auto files_in = [&dir, &errors](const char* folder) {
        std::vector<std::string> found;
        std::error_code err;
        // With the error code passed, a missing folder gives an empty loop instead of an
        // exception, so an asset folder may lack some of the three.
        for (auto& e : fs::directory_iterator(dir + "/" + folder, err)) {
            if (e.path().extension() != ".json") continue;
            std::error_code unreadable;  // a loop of links, for one
            if (e.is_regular_file(unreadable)) found.push_back(e.path().filename().string());
            else if (unreadable) errors.push_back(e.path().string() + ": cannot be read (" + unreadable.message() + ")");
        }
        // Directory order is unspecified, so sorting keeps the errors in the same order from run
        // to run.
        std::sort(found.begin(), found.end());
        return found;
    };

    SceneFiles files(registry, log, dir);
    std::vector<std::string> scenes = files_in("scenes");
    std::erase(scenes, "index.json");
    // A folder with no scenes needs no scene list.
    bool has_index = fs::exists(dir + "/scenes/index.json", ec);
    if (!files.list_error().empty() && (has_index || !scenes.empty())) errors.push_back(files.list_error());
    for (std::size_t i = 0; i < files.scene_list().size(); ++i) {
        const std::string& name = files.scene_list()[i];
        // A name must be plain before it is joined into a path; a bad third entry is reported at
        // "/2", its index counted from 0.
        if (!plain_name(name) || !fs::is_regular_file(dir + "/scenes/" + name + ".json", ec))
            errors.push_back(dir + "/scenes/index.json: /" + std::to_string(i) + ": no scene file \"" + name + ".json\"");
    }
    std::vector<std::string> templates = files_in("templates"), animations = files_in("animations");
    // Else a mistyped folder would pass as clean.
    if (scenes.empty() && templates.empty() && animations.empty() && !has_index)
        return {dir + ": no scene, template or animation to check (looked in scenes/, templates/ and animations/)"};
    std::set<std::string> known(std::begin(tags::all), std::end(tags::all));
    // The name checks' lines start with the file they are about.
    auto names_in = [&](const std::string& file) {
        return [&files, &known, file](Game& scratch) -> std::optional<std::string> {
            if (auto e = check_names(scratch, known, files)) return file + ": " + *e;
            return std::nullopt;
        };
    };
    for (auto& s : scenes) add(files.check_scene(dir + "/scenes/" + s, names_in(dir + "/scenes/" + s)));
    // The last 5 characters are ".json", which files_in has required: "Door.json" is checked as
    // "Door".
    for (auto& t : templates) add(files.check_template(t.substr(0, t.size() - 5), names_in(dir + "/templates/" + t)));
    for (auto& a : animations) add(files.check_animation(a.substr(0, a.size() - 5)));
    return errors;
}

// The status is 1 for a path that does not exist too, as check_assets returns that as an error
// like the rest.
int run_check(const std::string& path, const Registry& registry, std::ostream& out) {
    std::vector<std::string> errors = check_assets(path, registry);
    for (auto& e : errors) out << e << '\n';
    if (errors.empty()) out << path << ": no errors\n";
    return errors.empty() ? 0 : 1;
}

}  // namespace saga
