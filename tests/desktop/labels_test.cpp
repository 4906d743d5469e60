/*
 * Checks the placing of labels next to points on a crowded screen. place_labels takes the
 * requests, the boxes to keep clear of and the screen, and answers with one optional box per
 * request, empty where no free spot was found.
 */
#include "app/desktop/labels.h"

#include <gtest/gtest.h>

namespace saga::desktop {
namespace {

const Box screen{0, 0, 1280, 720};

TEST(Labels, CrowdedLabelsNeverOverlapEachOtherTheKeptBoxesOrTheEdge) {
    // Twenty labels on one spot, beside a HUD box and near the top edge.
    std::vector<LabelRequest> labels(20, LabelRequest{{100, 20}, {80, 20}});
    std::vector<Box> hud{{0, 0, 90, 60}};
    auto placed = place_labels(labels, hud, screen);
    ASSERT_EQ(placed.size(), labels.size());
    std::vector<Box> seen;
    for (const auto& p : placed) {
        if (!p) continue;
        EXPECT_TRUE(p->inside(screen));
        EXPECT_FALSE(p->overlaps(hud[0]));
        // Only labels that were placed join the list, so each is compared with all those placed
        // before it.
        for (const Box& other : seen) EXPECT_FALSE(p->overlaps(other));
        EXPECT_EQ(p->w, 80);
        seen.push_back(*p);
    }
    EXPECT_GE(seen.size(), 8u) << "the rings around the spot hold several";
}

TEST(Labels, ALabelGoesNextToItsPointAndIsLeftOutWhenNothingIsFree) {
    auto alone = place_labels({{{640, 360}, {40, 10}}}, {}, screen);
    ASSERT_TRUE(alone[0]);
    // Boxes are held by their top left corner, so half the width, 20, is added to reach the
    // middle.
    EXPECT_LT(std::abs(alone[0]->x + 20 - 640), 1.0f) << "centred over its point";
    EXPECT_LT(alone[0]->y + 10, 360.0f) << "above it";
    // The kept box covers the whole screen, so no spot can be free.
    auto blocked = place_labels({{{640, 360}, {40, 10}}}, {screen}, screen);
    EXPECT_FALSE(blocked[0]);
}

}  // namespace
}  // namespace saga::desktop
