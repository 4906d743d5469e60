/*
 * Turns a sorting layer's name into its back-to-front position by linear search: "Hero" gives 5,
 * an unlisted name 3.
 */
#include "platform/sorting_layers.h"

#include <algorithm>

namespace saga {

int sorting_layer_index(const std::string& name) {
    const auto& layers = sorting_layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Objects");
    return static_cast<int>(it - layers.begin());
}

}  // namespace saga
