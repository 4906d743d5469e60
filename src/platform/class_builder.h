#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/class_info.h"
#include "platform/field_types.h"
#include "platform/game_values.h"
#include "platform/object.h"
#include "platform/parameter_type.h"

namespace saga {

class Animator;

// A mistake in the class descriptions (a base that is not registered, a class or field name used
// twice): the program cannot start with it. The text is one line naming the class.
struct RegistryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
class ClassBuilder {
public:
    ClassBuilder(ClassInfo& info) : info_(info) {}

    // `meaning`: what the field does and in what unit, for the component reference (`saga doc`).
    template <class C, class M>
    ClassBuilder& field(const std::string& name, M C::*member, std::string meaning = {}) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(Encodable<M>, "no scene-file codec for this field type");
        if (info_.field(name)) fail("field \"" + name + "\" is bound twice");
        info_.fields.push_back(FieldInfo{name, &Codec<M>::get(), [member](const Reflected& r) -> const void* {
                                             return &(static_cast<const T&>(r).*member);
                                         },
                                         std::move(meaning)});
        return *this;
    }

    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)()) {
        add_operation({name, ArgKind::None, [fn](Reflected& r, const Argument&) { (static_cast<T&>(r).*fn)(); }});
        return *this;
    }
    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)(int)) {
        add_operation(
            {name, ArgKind::Int, [fn](Reflected& r, const Argument& a) { (static_cast<T&>(r).*fn)(std::get<int>(a)); }});
        return *this;
    }
    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)(float)) {
        add_operation(
            {name, ArgKind::Float, [fn](Reflected& r, const Argument& a) { (static_cast<T&>(r).*fn)(std::get<float>(a)); }});
        return *this;
    }
    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)(bool)) {
        add_operation(
            {name, ArgKind::Bool, [fn](Reflected& r, const Argument& a) { (static_cast<T&>(r).*fn)(std::get<bool>(a)); }});
        return *this;
    }
    template <class C>
    ClassBuilder& op(const std::string& name, void (C::*fn)(const std::string&)) {
        add_operation({name, ArgKind::String, [fn](Reflected& r, const Argument& a) {
                                        (static_cast<T&>(r).*fn)(std::get<std::string>(a));
                                    }});
        return *this;
    }

    // A class-wide value: a member of the class's `Values`, one per game, kept across scene
    // loads. `meaning` as for a field.
    template <class S, class M>
    ClassBuilder& value(const std::string& name, M S::*member, std::string meaning = {}) {
        static_assert(std::is_base_of_v<S, ValuesOfT<T>>, "a member of the class's Values");
        static_assert(Encodable<M>, "no scene-file codec for this value type");
        if (info_.value(name)) fail("class-wide value \"" + name + "\" is bound twice");
        info_.values.push_back(ClassValueInfo{name, &Codec<M>::get(), [member](GameValues& values) -> void* {
                                                   return &(values.get<T>().*member);
                                               },
                                               std::move(meaning)});
        return *this;
    }

    // Lists the named fields (inherited ones included) in this order, where the class declares
    // them in an order of its own; the others keep their places.
    ClassBuilder& field_order(std::initializer_list<const char*> names) {
        std::vector<std::size_t> slots;
        std::vector<FieldInfo> ordered;
        for (const char* n : names) {
            const FieldInfo* f = info_.field(n);
            if (!f) fail(std::string("field \"") + n + "\" is not bound");
            slots.push_back(static_cast<std::size_t>(f - info_.fields.data()));
            ordered.push_back(*f);
        }
        std::sort(slots.begin(), slots.end());
        for (std::size_t i = 0; i < slots.size(); ++i) info_.fields[slots[i]] = std::move(ordered[i]);
        return *this;
    }

    // The animation parameter `name` of `type` that the class sets on the animator of its field
    // `animator` (a Ref<Animator>), or without one on its object's own.
    template <class C, class M>
    ClassBuilder& sets(ParameterType type, const std::string& name, M C::*animator) {
        info_.parameters.push_back({name, {}, type, animator_address(animator)});
        return *this;
    }
    ClassBuilder& sets(ParameterType type, const std::string& name) {
        info_.parameters.push_back({name, {}, type, {}});
        return *this;
    }
    // As sets, where the parameter's name is the value of the string field `name_field`.
    template <class N, class C, class M>
    ClassBuilder& sets_named_by(ParameterType type, std::string N::*name_field, M C::*animator) {
        info_.parameters.push_back({{}, string_field(name_field), type, animator_address(animator)});
        return *this;
    }
    template <class C>
    ClassBuilder& sets_named_by(ParameterType type, std::string C::*name_field) {
        info_.parameters.push_back({{}, string_field(name_field), type, {}});
        return *this;
    }
    // The parameter declared last is set only while the bool field `flag` is `value`.
    template <class C>
    ClassBuilder& when(bool C::*flag, bool value) {
        static_assert(std::is_base_of_v<C, T>);
        if (info_.parameters.empty()) fail("when: no parameter declared before it");
        info_.parameters.back().when = [flag, value](const Reflected& r) { return static_cast<const T&>(r).*flag == value; };
        return *this;
    }
    // The string field holds a tag the class compares others' tags with.
    template <class C>
    ClassBuilder& tag_field(std::string C::*field) {
        info_.tag_fields.push_back(string_field(field));
        return *this;
    }
    // The class's code spawns the template of this name.
    ClassBuilder& spawns(const std::string& template_name) {
        info_.templates.push_back(template_name);
        return *this;
    }

    ClassBuilder& start_order(int order) {
        info_.start_order = order;
        return *this;
    }

private:
    [[noreturn]] void fail(const std::string& what) const;

    template <class C, class M>
    static std::function<const void*(const Reflected&)> animator_address(M C::*member) {
        static_assert(std::is_base_of_v<C, T> && std::is_same_v<M, Ref<Animator>>, "an Animator reference field");
        return [member](const Reflected& r) -> const void* { return &(static_cast<const T&>(r).*member); };
    }
    template <class C>
    static StringField string_field(std::string C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        return [member](const Reflected& r) { return &(static_cast<const T&>(r).*member); };
    }

    // A class's own operation hides an inherited one of the same name.
    void add_operation(OperationInfo op) {
        for (auto& existing : info_.operations)
            if (existing.name == op.name) {
                existing = std::move(op);
                return;
            }
        info_.operations.push_back(std::move(op));
    }

    ClassInfo& info_;
};

template <class T>
void ClassBuilder<T>::fail(const std::string& what) const {
    throw RegistryError(info_.name + ": " + what);
}

}  // namespace saga
