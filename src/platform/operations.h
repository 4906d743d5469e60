#pragma once

#include <optional>
#include <string>

#include "platform/class_info.h"
#include "platform/codec.h"

namespace saga {

class Game;
class Object;
class Registry;

// Checks a call of `operation` on a component of class `class_name` with `argument` (null: none)
// against the registry, for bindings and animation events. On error says which key is wrong
// ("component", "operation" or "argument") and what it expected and found.
struct OperationError {
    std::string key;
    std::string what;
};
std::optional<OperationError> check_operation(const Registry& registry, const std::string& class_name,
                                              const std::string& operation, const json& argument);

// Whether `argument` suits an operation taking `kind`; an operation taking none takes null.
bool argument_fits(ArgKind kind, const json& argument);

// Invokes a public operation by name on the first component of `class_name` on `o`; writes one
// log line when the class, operation or argument does not fit.
bool invoke(Game& game, Object* o, const std::string& class_name, const std::string& operation, const json& argument);

}  // namespace saga
