/*
 * Copies an object tree in two passes. copy_tree first makes the objects and their registered
 * components, noting each source object with its copy and each source component with its new one.
 * copy_object then reads the fields of each source component and writes them to its partner
 * through CopyResolver, which redirects references from the source tree into the copy.
 */
#include "platform/object_copy.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/animation_data.h"
#include "platform/game.h"
#include "platform/registry.h"

namespace saga {

namespace {

// Resolves the copied values: a path that names an object of the source tree gives its copy.
class CopyResolver : public Resolver {
public:
    explicit CopyResolver(Game& game) : game_(game) {}

    std::map<const Object*, Object*> copies;

    // An object outside the copied tree has no entry in `copies` and is returned as it is, so the
    // copy shares that reference with its source. A path that finds nothing stays null.
    Object* object(const std::string& path) override {
        Object* o = game_.find_path(path);
        auto it = copies.find(o);
        return it == copies.end() ? o : it->second;
    }
    TemplateRef template_named(const std::string& name) override { return game_.find_template(name); }
    int layer(const std::string& name) override { return game_.layer(name); }
    std::string layer_name(int layer) override { return game_.layer_name(layer); }
    std::shared_ptr<const AnimationData> animation_named(const std::string& name) override {
        return game_.animation_named(name);
    }
    const Registry& registry() const override { return game_.registry(); }

private:
    Game& game_;
};

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

Object* copy_tree(const Object& from, Object* parent, CopyResolver& res, ComponentPairs& pairs) {
    Object* o = from.game().create_object(from.name, parent);
    res.copies[&from] = o;
    o->tag = from.tag;
    o->set_layer(from.layer());
    o->set_local_position(from.local_position());
    o->set_local_rotation(from.local_rotation());
    o->set_local_scale(from.local_scale());
    for (auto& c : from.components()) {
        const ClassInfo* info = c->class_info();
        if (!info || !info->create) continue;  // only registered classes can be made again
        Component* made = o->add(std::unique_ptr<Component>(static_cast<Component*>(info->make().release())));
        // Pairs are added only past the check above, so copy_object can use the source's
        // class_info() without testing it.
        pairs.emplace_back(c.get(), made);
    }
    // A dying child is left out with its whole subtree and gets no entry in `copies`.
    for (Object* child : from.children())
        if (!child->dying()) copy_tree(*child, o, res, pairs);
    // Applied after the children exist, so switching the copy off reaches its whole subtree.
    o->set_active(from.active_self());
    return o;
}

}  // namespace

Object* copy_object(const Object& from, Object* parent) {
    Game& game = from.game();
    CopyResolver res(game);
    ComponentPairs pairs;
    Object* root = copy_tree(from, parent, res, pairs);
    // The root comes out active even when its source is not, since a scene object used as a
    // template is usually inactive; the objects below keep their source's own flag.
    root->set_active(true);
    // Values once every object of the copy exists, so references inside it find their targets.
    for (auto& [source, copy] : pairs)
        for (const FieldInfo& f : source->class_info()->fields)
            if (auto err = write_field(f, *copy, read_field(f, *source, res), res))
                game.log().write("Spawn of '" + from.path() + "': " + source->class_name() + "." + f.name + ": " + *err);
    // A field that could not be written costs a log line, not the spawn: the remaining fields are
    // still tried and the copy is returned.
    return root;
}

}  // namespace saga
