#pragma once

#include <iosfwd>
#include <string>

namespace saga {

class Registry;

// Every class the registry holds, for people writing scene files: its base, its fields in order
// with their type and default, its class-wide values and its operations, as Markdown.
std::string component_reference(const Registry& registry);

// `saga doc FILE`: writes the reference to FILE. 0 when written; 1 with one line on `err` when not.
int run_doc(const std::string& file, const Registry& registry, std::ostream& err);

}  // namespace saga
