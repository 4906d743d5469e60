#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>
#include <vector>

#include "platform/class_builder.h"
#include "platform/class_info.h"
#include "platform/hooks.h"
#include "platform/object.h"

namespace saga {

class StateBehaviour;

// A class declared with SAGA_CLASS itself, not one that only inherits the declaration.
template <class T>
concept Declared = requires { typename T::Self; } && std::is_same_v<typename T::Self, T>;

// The one description of every component class: names, fields, operations and class-wide values.
// The scene loader, buttons, animation events and the scenario runner all read it.
class Registry {
public:
    // Registers T (declared with SAGA_CLASS) after its base; registering it again does nothing.
    // Throws RegistryError for a base that is neither declared nor an engine root, and for a name
    // that another class has.
    template <class T>
    const ClassInfo& add();

    const ClassInfo* find(const std::string& name) const;
    const ClassInfo* find(std::type_index type) const;
    template <class T>
    const ClassInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

private:
    ClassInfo& make(const std::string& name, std::type_index type, const ClassInfo* base);
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::map<std::string, ClassInfo*> by_name_;
    std::map<std::type_index, ClassInfo*> by_type_;
};

// The engine's roots: a class may extend them without their being registered.
template <class B>
constexpr bool engine_root = std::is_same_v<B, Reflected> || std::is_same_v<B, Component> || std::is_same_v<B, Behaviour>;

template <class T>
const ClassInfo& Registry::add() {
    static_assert(Declared<T>, "a registered class is declared with SAGA_CLASS");
    if (const ClassInfo* done = find<T>()) return *done;
    using B = typename T::Base;
    static_assert(std::is_base_of_v<B, T>);
    const ClassInfo* base = nullptr;
    if constexpr (Declared<B>) base = &add<B>();
    else if constexpr (!engine_root<B>)
        throw RegistryError(std::string(T::class_name) + ": its base is not a registered class");
    ClassInfo& info = make(T::class_name, std::type_index(typeid(T)), base);
    // An abstract class, or one that hides its constructor, is a base only: no scene can add it.
    if constexpr (std::is_default_constructible_v<T>) info.create = [] { return std::unique_ptr<Reflected>(new T()); };
    info.hooks = hooks_of<T>();
    info.state_behaviour = std::is_base_of_v<StateBehaviour, T>;
    if constexpr (requires(ClassBuilder<T>& b) { T::bind(b); }) {
        ClassBuilder<T> builder(info);
        T::bind(builder);
    }
    return info;
}

}  // namespace saga
