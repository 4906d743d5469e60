#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/codec.h"
#include "platform/game.h"
#include "platform/registry.h"
#include "platform/scene_source.h"

namespace saga {

// One object of a scene or template file, checked against the registry. Values stay JSON until
// they are written, so every copy decodes them afresh (references resolve per copy).
struct FieldValue {
    const FieldInfo* field = nullptr;
    json value;
    std::string where;  // JSON path in its file
};

// Sets the fields it names on the object's first component of its class, when the object already
// has one before its own list is applied (a template copy's); adds the component otherwise.
struct ComponentNode {
    const ClassInfo* info = nullptr;
    std::vector<FieldValue> fields;
};

struct ChildKeys;

struct ObjectNode {
    // Set for a template instance: the keys below then override the template's root, and `set`
    // gives objects inside the copy keys of their own.
    std::shared_ptr<const TemplateData> instance_of;
    std::optional<std::string> name, tag, layer;
    std::optional<bool> active;
    std::optional<Vec3> position, rotation, scale;
    std::vector<ComponentNode> components;
    std::vector<ChildKeys> set;
    std::vector<ObjectNode> children;
    std::string where;
    std::size_t made = 1;  // objects a copy of it makes, its template's and children's included
    int height = 1;        // levels of objects a copy of it makes, itself the first
};

// Keys for one object of a template copy, found by its path from the copy's root. They never
// rename it: the template's own paths and everything else that finds it by path stay right.
struct ChildKeys {
    std::string path;  // child names joined by "/"
    ObjectNode keys;
};

// A template, ready to copy. It carries every template and animation its values name, so a copy
// made after another scene has loaded still means what its file said.
struct TemplateData : std::enable_shared_from_this<TemplateData> {
    std::string name;
    std::string file;  // the file it is written in
    ObjectNode root;
    std::map<std::string, TemplateRef> templates;  // by name, except itself
    // Those that name this one in turn, held weakly so a round of names can be freed; one of
    // them is lost only when nothing else holds it.
    std::map<std::string, std::weak_ptr<const TemplateData>> templates_around;
    std::map<std::string, std::shared_ptr<const AnimationData>> animations;
};

// A name that can only mean a file inside its folder, as template, animation and scene names
// must be to be looked up there.
bool plain_name(const std::string& name);

// Scenes, templates and animations from the asset folder:
//   scenes/index.json       the scene list, in scene-number order
//   scenes/NAME.json        a scene (it may carry its own templates and animations)
//   templates/NAME.json     a template: one object tree
//   animations/NAME.json    an animation state machine
// Nothing of a scene is created unless the whole file checks out.
class SceneFiles : public SceneSource {
public:
    // `log` receives the lines about templates and animations looked up by name at run time.
    SceneFiles(const Registry& registry, Log& log, std::string assets_dir = "assets");
    ~SceneFiles() override;

    const std::vector<std::string>& scene_list() const override;
    // By list name, or by file path (ending in .json). On error writes one line to game.log().
    bool load(Game& game, const std::string& name_or_path) override;
    // The scene's own first, then the asset folder's.
    TemplateRef find_template(const std::string& name) override;
    std::shared_ptr<const AnimationData> find_animation(const std::string& name) override;
    Object* instantiate(Game& game, const TemplateData& data, Object* parent) override;

    // The line of the last load that failed.
    const std::string& last_error() const;
    // The problem with scenes/index.json, empty when it reads fine.
    const std::string& list_error() const;

    // Checks a file without creating anything in a game; returns its error line. Paths in a
    // scene resolve within its own objects only. `inspect`, when given, then looks over the
    // objects built in a scratch game (a template's as one copy) and may return an error line.
    using Inspect = std::function<std::optional<std::string>(Game& scratch)>;
    std::optional<std::string> check_scene(const std::string& path, const Inspect& inspect = {});
    std::optional<std::string> check_template(const std::string& name, const Inspect& inspect = {});
    // Templates and animations of the asset folder are read from disk again when next used.
    void forget_read_files();
    std::optional<std::string> check_animation(const std::string& name);

    // Every file it has read or looked for and not found, relative to the asset folder: what
    // the runs it served depend on.
    const std::set<std::string>& files_used() const;
    const std::string& folder() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace saga
