/*
 * Places labels greedily: each takes the first free box of up to 32 candidates around its anchor,
 * and that box then blocks later labels, so the order of requests decides who gets the nearer
 * spots.
 */
#include "app/desktop/labels.h"

#include <algorithm>

namespace saga::desktop {

std::vector<std::optional<Box>> place_labels(const std::vector<LabelRequest>& labels, const std::vector<Box>& keep_clear,
                                             const Box& area) {
    std::vector<Box> taken = keep_clear;
    std::vector<std::optional<Box>> placed;
    placed.reserve(labels.size());
    constexpr float gap = 4;
    for (const LabelRequest& l : labels) {
        float w = l.size.x, h = l.size.y;
        float cx = l.anchor.x - w / 2, cy = l.anchor.y - h / 2;
        std::optional<Box> spot;
        // Rings further out each time: above and below first, since names read best over their object.
        for (int ring = 1; ring <= 4 && !spot; ++ring) {
            // A 40 by 10 label moves by dx 44, dy 14 in ring 1 and by 68, 28 in ring 2.
            float dy = (h + gap) * static_cast<float>(ring), dx = (w / 2 + gap) * static_cast<float>(ring) + w / 2;
            for (Vec2 at : {Vec2{cx, cy - dy}, Vec2{cx, cy + dy}, Vec2{cx + dx, cy}, Vec2{cx - dx, cy}, Vec2{cx + dx, cy - dy},
                            Vec2{cx - dx, cy - dy}, Vec2{cx + dx, cy + dy}, Vec2{cx - dx, cy + dy}}) {
                Box b{at.x, at.y, w, h};
                if (b.inside(area) && std::none_of(taken.begin(), taken.end(), [&b](const Box& t) { return t.overlaps(b); })) {
                    spot = b;
                    break;
                }
            }
        }
        if (spot) taken.push_back(*spot);
        // A label without a spot still gets an entry, so results match requests index for index.
        placed.push_back(spot);
    }
    return placed;
}

}  // namespace saga::desktop
