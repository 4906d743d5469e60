/*
 * Writes pictures to PNG files in the test folder and reads them back, then tries the failures: an
 * empty picture, a folder that does not exist, and files that are cut short, not PNG or missing.
 * Writing reports failure through its result and an error text, reading through an empty result.
 */
#include "app/desktop/picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace saga::desktop {
namespace {

namespace fs = std::filesystem;

// Red follows the column, green the row and blue mixes both, so swapped channels, rows or columns
// would show up in the comparison. Values wrap at 256, so column 300 would read as 44.
Picture gradient(int w, int h) {
    Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
    std::size_t i = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            p.rgb[i++] = std::uint8_t(x);
            p.rgb[i++] = std::uint8_t(y);
            p.rgb[i++] = std::uint8_t(x ^ y);
        }
    return p;
}

std::string temp_file(const std::string& name) {
    // The process id keeps test runs going on at the same time from sharing a file.
    return (fs::path(::testing::TempDir()) / ("picture_" + std::to_string(::getpid()) + "_" + name)).string();
}

TEST(Picture, PicturesReadBackExactly) {
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {300, 100}}) {
        Picture p = gradient(w, h);
        std::string file = temp_file("round_trip.png"), error;
        ASSERT_TRUE(write_png(file, p, error)) << error;
        auto back = read_png(file);
        // Removed before the checks, since a failed ASSERT leaves the test at once.
        fs::remove(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->rgb, p.rgb);
    }
}

TEST(Picture, AnEmptyPictureOrAnUnwritablePlaceIsAnError) {
    std::string error;
    EXPECT_FALSE(write_png(temp_file("empty.png"), Picture{}, error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the last check cannot pass on the message from the first failure.
    error.clear();
    EXPECT_FALSE(write_png("/nonexistent-folder/shot.png", gradient(2, 2), error));
    EXPECT_FALSE(error.empty());
}

TEST(Picture, WhatIsNotAWholePngIsRefused) {
    std::string file = temp_file("whole.png"), error;
    ASSERT_TRUE(write_png(file, gradient(64, 64), error)) << error;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string cut = temp_file("cut.png"), text = temp_file("text.png");
    // The first half still begins like a real PNG, so the reader has to notice that the rest is
    // gone. The temporary stream closes at the end of the statement, which puts the bytes in the
    // file before it is read.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(text) << "not a picture";
    EXPECT_FALSE(read_png(cut));
    EXPECT_FALSE(read_png(text));
    EXPECT_FALSE(read_png(temp_file("missing.png")));
    for (auto& f : {file, cut, text}) fs::remove(f);
}

}  // namespace
}  // namespace saga::desktop
