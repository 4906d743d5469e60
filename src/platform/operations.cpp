/*
 * Checks calls written as data, and runs them on live objects. The checking half needs the
 * registry alone and returns an error naming the wrong key. The running half finds the component
 * on an object, tests the argument with the same kind rules, and reports a misfit in the log
 * instead of returning it.
 */
#include "platform/operations.h"

#include "platform/codec.h"
#include "platform/game.h"
#include "platform/registry.h"

namespace saga {

// Tests the JSON type alone, with no conversion: the string "3" does not suit Int, and 1 does not
// suit Bool.
bool argument_fits(ArgKind kind, const json& argument) {
    switch (kind) {
        case ArgKind::None: return argument.is_null();
        case ArgKind::Int: return argument.is_number_integer();
        case ArgKind::Float: return argument.is_number();
        case ArgKind::Bool: return argument.is_boolean();
        case ArgKind::String: return argument.is_string();
    }
    return false;
}

namespace {
const char* argument_wanted(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an integer argument";
        case ArgKind::Float: return "a number argument";
        case ArgKind::Bool: return "a true or false argument";
        case ArgKind::String: return "a string argument";
    }
    return "";
}
}  // namespace

// Stricter than invoke about operations without an argument: anything but null is an error here,
// while invoke lets it pass.
std::optional<OperationError> check_operation(const Registry& registry, const std::string& class_name,
                                              const std::string& operation, const json& argument) {
    const ClassInfo* info = registry.find(class_name);
    if (!info || info->state_behaviour)
        return OperationError{"component", "expected a registered component class, found " + describe_json(json(class_name))};
    const OperationInfo* op = info->operation(operation);
    if (!op)
        return OperationError{"operation", "expected an operation of " + class_name + ", found " + describe_json(json(operation))};
    if (!argument_fits(op->arg, argument))
        return OperationError{"argument", "expected " + std::string(argument_wanted(op->arg)) + " for " + class_name + "." +
                                              operation + ", found " +
                                              (argument.is_null() ? std::string("none") : describe_json(argument))};
    return std::nullopt;
}

bool invoke(Game& game, Object* o, const std::string& class_name, const std::string& operation, const json& argument) {
    const ClassInfo* info = game.registry().find(class_name);
    if (!o || !info) {
        game.log().write("Cannot call " + class_name + "." + operation + ": " + (o ? "no such class" : "no object"));
        return false;
    }
    // The operation is looked up on the class of the component found, which need not be the class
    // that was named.
    Component* c = o->get_by_class(*info);
    const ClassInfo* actual = c ? c->class_info() : nullptr;
    const OperationInfo* op = actual ? actual->operation(operation) : nullptr;
    // A missing component leaves op null as well, so this one branch covers both cases and c tells
    // them apart in the message.
    if (!op) {
        game.log().write("Cannot call " + class_name + "." + operation + " on " + o->path() +
                         (c ? ": no such operation" : ": no such component"));
        return false;
    }
    // An operation without an argument ignores whatever a binding gives it.
    bool fits = op->arg == ArgKind::None || argument_fits(op->arg, argument);
    if (!fits) {
        game.log().write("Cannot call " + class_name + "." + operation + " on " + o->path() + ": it takes " +
                         arg_kind_name(op->arg) + ", given " + describe_json(argument));
        return false;
    }
    // The argument is converted by the operation's declared kind, which is why it had to fit
    // first.
    game.guarded(*c, "operation", [&] { op->call(*c, to_argument(op->arg, argument)); });
    // True means the call was handed to guarded; what came of it there is not looked at.
    return true;
}

}  // namespace saga
