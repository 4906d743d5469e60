#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace saga::desktop {

// A box in screen pixels (y down).
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    bool inside(const Box& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
};

// A label to place near a point: its text's size and the point (screen pixels, y down).
struct LabelRequest {
    Vec2 anchor;
    Vec2 size;
};

// Places each label, in order, at the first spot near its anchor (above, below, right, left,
// then further out) inside `area` that overlaps no label placed before it and no box in
// `keep_clear`. A label with no free spot is left out (nothing).
std::vector<std::optional<Box>> place_labels(const std::vector<LabelRequest>& labels, const std::vector<Box>& keep_clear,
                                             const Box& area);

}  // namespace saga::desktop
