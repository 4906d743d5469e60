#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/object.h"
#include "platform/parameter_type.h"

namespace saga {

class FieldCodec;
class GameValues;

enum class ArgKind { None, Int, Float, Bool, String };
const char* arg_kind_name(ArgKind k);

// An operation's argument, of the kind the operation takes (checked before the call).
using Argument = std::variant<std::monostate, int, float, bool, std::string>;

struct FieldInfo {
    std::string name;
    const FieldCodec* codec = nullptr;  // how its type reads from and writes to scene files
    std::function<const void*(const Reflected&)> address;  // the field in an object of the class
    // What it does and in what unit, for people writing scene files; never part of a replay's
    // fingerprint, so rewording it leaves recordings playable.
    std::string meaning;
    std::string type() const;  // lazy: a component type's name is known once registered
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Reflected&, const Argument&)> call;
};

// A class-wide value: a member of the class's `Values`, one per running game (in its GameValues).
struct ClassValueInfo {
    std::string name;
    const FieldCodec* codec = nullptr;
    std::function<void*(GameValues&)> address;
    std::string meaning;  // as a field's
    std::string type() const;
};

// A string field of a component, read without its codec (for the name checks).
using StringField = std::function<const std::string*(const Reflected&)>;

// An animation parameter a class sets, for `saga check` to find in the animator it goes to.
struct ParameterUse {
    std::string name;      // empty when `name_field` holds it
    StringField name_field;
    ParameterType type = ParameterType::Bool;
    // The address of the class's Ref<Animator> field it sets the parameter on; none: the animator
    // of its own object.
    std::function<const void*(const Reflected&)> animator;
    std::function<bool(const Reflected&)> when;  // none: always
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Reflected>()> create;
    std::vector<FieldInfo> fields;  // the base's first, then this class's, in declaration order
    std::vector<OperationInfo> operations;
    std::vector<ClassValueInfo> values;
    // What the class's code names that the data must match (this class's own, not its base's).
    std::vector<ParameterUse> parameters;
    std::vector<StringField> tag_fields;  // string fields holding a tag the class compares against
    std::vector<std::string> templates;   // templates the code spawns by name
    unsigned hooks = 0;
    int start_order = 0;  // lower starts first; ties keep creation order
    bool state_behaviour = false;

    bool is_a(const ClassInfo& other) const;
    const FieldInfo* field(const std::string& n) const;
    const OperationInfo* operation(const std::string& n) const;
    const ClassValueInfo* value(const std::string& n) const;
    std::unique_ptr<Reflected> make() const;  // with its class info set
    void stamp(Reflected& r) const { r.class_info_ = this; }
    // Tells `r` that one of its fields was written from outside its class's code.
    static void field_written(Reflected& r) { r.on_field_written(); }
};

}  // namespace saga
