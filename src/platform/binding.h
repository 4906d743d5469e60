#pragma once

#include <string>

#include "platform/codec.h"
#include "platform/field_types.h"
#include "platform/object.h"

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
    static const FieldCodec& get();
};

}  // namespace saga
