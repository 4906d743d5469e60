#include "app/desktop/map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/picture.h"
#include "app/register_all.h"
#include "platform/registry.h"

namespace saga::desktop {
namespace {

namespace fs = std::filesystem;

// A red block at the origin, a trigger at x 9 .. 11, and a platform's turning point (a
// mechanism, so named on the map) at x 5, drawn 20 pixels to a unit: the world spans
// x -3 .. 12 and y -2 .. 2 with the margin, so the map is 300 x 80 pixels.
constexpr const char* yard = R"({"objects": [
  {"name": "Block", "components": [{"class": "Sprite", "look": {"shape": "rect", "color": [1, 0, 0, 1], "size": [4, 2]}}]},
  {"name": "Zone", "position": [10, 0], "components": [{"class": "BoxCollider", "size": [2, 2], "is_trigger": true}]},
  {"name": "Turn", "position": [5, 0], "components": [{"class": "PointA"},
    {"class": "Sprite", "look": {"shape": "rect", "color": [0, 0, 1, 1], "size": [0.4, 0.4]}}]}
]})";

struct MapTest : ::testing::Test {
    MapTest() {
        register_all(registry);
        folder = fs::path(::testing::TempDir()) / ("map_" + std::to_string(::getpid()));
        fs::create_directories(folder / "scenes");
        std::ofstream(folder / "scenes/index.json") << R"(["Yard"])";
        std::ofstream(folder / "scenes/Yard.json") << yard;
    }
    ~MapTest() override { fs::remove_all(folder); }

    // As the command line gives it: bad arguments are the usage's exit status, 2.
    int map(std::vector<std::string> args) {
        args.insert(args.begin(), "map");
        Invocation inv = parse_arguments(args);
        if (inv.mode != Invocation::Mode::Map) return 2;
        return run_map(inv.map, registry, folder.string(), out, err);
    }

    Registry registry;
    fs::path folder;
    std::ostringstream out, err;
};

bool near(const std::uint8_t* p, int r, int g, int b) {
    return std::abs(p[0] - r) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8;
}

TEST_F(MapTest, DrawsLooksOutlinesAndNamesWhereTheWorldPutsThem) {
    std::string file = (folder / "yard.png").string();
    ASSERT_EQ(map({"Yard", file, "--scale", "20"}), 0) << err.str();
    auto pic = read_png(file);
    ASSERT_TRUE(pic);
    ASSERT_EQ(pic->width, 300);
    ASSERT_EQ(pic->height, 80);
    const std::uint8_t* sky = pic->at(2, 2);
    EXPECT_TRUE(near(pic->at(60, 40), 255, 0, 0)) << "the block's middle";
    // The edge's stroke is a pixel and a half wide, feathered: its solid middle is on one of the
    // two pixels beside the edge.
    EXPECT_TRUE(near(pic->at(239, 40), 255, 170, 40) || near(pic->at(240, 40), 255, 170, 40)) << "the trigger's left edge";
    EXPECT_TRUE(near(pic->at(260, 40), sky[0], sky[1], sky[2])) << "inside the trigger nothing is filled";
    EXPECT_TRUE(near(pic->at(160, 40), 0, 0, 255)) << "the turning point's look";
    // The name's dark tab lies next to the turning point, clear of the block.
    int tab = 0;
    for (int y = 0; y < pic->height; ++y)
        for (int x = 110; x < 230; ++x)
            if (pic->at(x, y)[2] + 12 < sky[2] && pic->at(x, y)[0] < sky[0]) ++tab;
    EXPECT_GT(tab, 20);
}

TEST_F(MapTest, WithoutAScaleTheMapFitsAndBadRequestsSaySo) {
    std::string file = (folder / "fit.png").string();
    ASSERT_EQ(map({"Yard", file}), 0) << err.str();
    EXPECT_EQ(read_png(file)->width, 15 * 32) << "small scenes at the largest default scale";
    EXPECT_EQ(map({"Nowhere", file}), 1);
    EXPECT_NE(err.str().find("Nowhere"), std::string::npos);
    for (const char* scale : {"0", "-1", "300", "ten"}) EXPECT_EQ(map({"Yard", file, "--scale", scale}), 2) << scale;
    EXPECT_EQ(map({"Yard"}), 2);
    EXPECT_EQ(map({"Yard", (folder / "no/such/folder.png").string(), "--scale", "1"}), 1);
}

// The top band and the pulse come from the sprite's own fields, not from its layer or its size:
// a band on the objects' layer, none on a ground block without one, and of two small circles in
// the same phase of the pulse only the one that asks for it shrinks (at the scene's time 0, a
// pulse at x 10 is at 94% of its size).
TEST_F(MapTest, TheTopBandAndThePulseAreTheSpritesOwn) {
    std::ofstream(folder / "scenes/Yard.json") << R"({"objects": [
      {"name": "Banded", "components": [{"class": "Sprite", "top_band": true, "sorting_layer": "Objects",
        "look": {"shape": "rect", "color": [0.2, 0.3, 0.6, 1], "size": [4, 2]}}]},
      {"name": "Plain", "position": [6, 0], "components": [{"class": "Sprite", "sorting_layer": "Ground",
        "look": {"shape": "rect", "color": [0.2, 0.3, 0.6, 1], "size": [4, 2]}}]},
      {"name": "Glint", "position": [10, 0], "components": [{"class": "Sprite", "pulse": true,
        "look": {"shape": "circle", "color": [1, 0.8, 0.2, 1], "size": [1, 1]}}]},
      {"name": "Still", "position": [12, 0], "components": [{"class": "Sprite",
        "look": {"shape": "circle", "color": [1, 0.8, 0.2, 1], "size": [1, 1]}}]}
    ]})";
    std::string file = (folder / "marks.png").string();
    ASSERT_EQ(map({"Yard", file, "--scale", "200"}), 0) << err.str();
    auto pic = read_png(file);
    ASSERT_TRUE(pic);
    // The world spans x -3 .. 13.5 and y -2 .. 2 with the margin.
    auto at = [&](float x, float y) { return pic->at(static_cast<int>((x + 3) * 200), static_cast<int>((2 - y) * 200)); };
    EXPECT_GT(at(0, 0.9f)[1], at(0, 0)[1] + 40) << "the banded block's top is lighter";
    EXPECT_TRUE(near(at(6, 0.9f), at(6, 0)[0], at(6, 0)[1], at(6, 0)[2])) << "the plain ground block is one colour";
    const std::uint8_t* sky = pic->at(2, 2);
    EXPECT_TRUE(near(at(10.485f, 0), sky[0], sky[1], sky[2])) << "the pulsing circle has shrunk";
    const std::uint8_t* still = at(12, 0);
    EXPECT_TRUE(near(at(12.485f, 0), still[0], still[1], still[2])) << "the still one keeps its size";
}

}  // namespace
}  // namespace saga::desktop
