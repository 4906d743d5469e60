#pragma once

#include <optional>
#include <string>

#include "platform/registry.h"

namespace saga {

// One action of a button: an operation of a component of an object, with an optional argument.
// In scene files: {"object": "@path", "component": "Class", "operation": "Op", "argument": value},
// "argument" left out when the operation takes none.
struct Binding {
    ObjectRef target;
    std::string component;
    std::string operation;
    json argument;
};

template <>
struct Codec<Binding> {
    static std::string type_name() { return "binding {object, component, operation, argument}"; }
    static std::optional<std::string> decode(const json& j, Binding& v, Resolver& res);
    static json encode(const Binding& v, Resolver& res);
};

}  // namespace saga
