#pragma once

#include <string>
#include <vector>

namespace saga {

// Sorting layers, back to front.
inline const std::vector<std::string>& sorting_layers() {
    static const std::vector<std::string> names{"Background", "Scenery", "Ground", "Objects",
                                                "Enemies",    "Hero",    "Effects", "UI"};
    return names;
}

// The index of a sorting layer in sorting_layers(); a name not listed counts as "Objects".
int sorting_layer_index(const std::string& name);

}  // namespace saga
