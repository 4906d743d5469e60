/*
 * Stores class descriptions and looks them up by name or by C++ type. Registry::make enters a
 * class under both keys with what it inherits, and Registry::add then fills in its hooks, factory
 * and own bindings. Beside the registries stands one table of type names for the whole program, so
 * component_type_name needs no registry at hand.
 */
#include "platform/codec.h"
#include "platform/registry.h"

namespace saga {

// A class is also itself. Descriptions are compared by address, so both must come from the same
// registry.
bool ClassInfo::is_a(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

const FieldInfo* ClassInfo::field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::operation(const std::string& n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

const ClassValueInfo* ClassInfo::value(const std::string& n) const {
    for (auto& v : values)
        if (v.name == n) return &v;
    return nullptr;
}

std::unique_ptr<Reflected> ClassInfo::make() const {
    if (!create) return nullptr;
    auto r = create();
    stamp(*r);
    return r;
}

ClassInfo& Registry::make(const std::string& name, std::type_index type, const ClassInfo* base) {
    if (by_name_.count(name)) throw RegistryError(name + ": another class has this name");
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = type;
    // The lists are copied as they stand now, so the base must be fully bound first; add() sees to
    // that by registering it beforehand. Class-wide values are not copied here.
    if (base) {
        info->base = base;
        info->fields = base->fields;
        info->operations = base->operations;
    }
    ClassInfo& ref = *info;
    // The vector owns the description through a pointer, so its address holds when the vector
    // grows; both maps and the `base` links rely on that.
    classes_.push_back(std::move(info));
    by_name_[name] = &ref;
    by_type_[type] = &ref;
    register_component_type_name(type, name);
    return ref;
}

const ClassInfo* Registry::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::find(std::type_index type) const {
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

}  // namespace saga

namespace saga {

namespace {
std::map<std::type_index, std::string>& type_names() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::map<std::type_index, std::string> names;
    return names;
}
}  // namespace

void register_component_type_name(std::type_index t, const std::string& name) { type_names()[t] = name; }

std::string component_type_name(std::type_index t) {
    auto it = type_names().find(t);
    return it == type_names().end() ? std::string("component") : it->second;
}

}  // namespace saga
