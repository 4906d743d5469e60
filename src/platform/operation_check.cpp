/*
 * Checks a call given as names and a JSON argument against the registry, without touching a
 * component. The class is looked up first, then the operation on it, then the argument is tested
 * against the operation's kind. The first step to fail returns its error, so a call with several
 * mistakes reports one at a time.
 */
#include "platform/operation_check.h"

#include "platform/registry.h"

namespace saga {

bool argument_fits(ArgKind kind, const json& argument) {
    switch (kind) {
        case ArgKind::None: return argument.is_null();
        // A JSON 2.0 is stored as a float and is refused here, while 2 suits both Int and Float.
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

std::optional<OperationError> check_operation(const Registry& registry, const std::string& class_name,
                                              const std::string& operation, const json& argument) {
    const ClassInfo* info = registry.find(class_name);
    // State behaviours are found in the registry too, but are refused with the same error as an
    // unknown name.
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

}  // namespace saga
