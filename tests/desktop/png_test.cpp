/*
 * Encodes pictures to PNG bytes in memory and decodes them again, with no files involved. Besides
 * the exact round trip, it checks the marks other programs look for and that altered or shortened
 * bytes give no picture.
 */
#include "app/desktop/png.h"

#include <gtest/gtest.h>

namespace saga::desktop {
namespace {

Picture gradient(int w, int h) {
    Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
    std::size_t i = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The casts keep the low eight bits, so in the 300 wide picture the red values start
            // again from 0 at column 256.
            p.rgb[i++] = std::uint8_t(x);
            p.rgb[i++] = std::uint8_t(y);
            p.rgb[i++] = std::uint8_t(x ^ y);
        }
    return p;
}

TEST(Png, PicturesReadBackExactly) {
    // 300 x 100 needs several stored blocks (each holds at most 65535 bytes).
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {300, 100}}) {
        Picture p = gradient(w, h);
        auto bytes = encode_png(p);
        auto back = decode_png(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->rgb, p.rgb);
    }
}

TEST(Png, TheFileIsAStandardPng) {
    auto bytes = encode_png(gradient(2, 2));
    // The signature takes 8 bytes and the whole header chunk 25, so a file with any picture data
    // is longer than 33.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    // The closing chunk carries no data, so its name is followed only by the four bytes of its
    // checksum.
    EXPECT_EQ(std::string(bytes.end() - 8, bytes.end() - 4), "IEND");
}

TEST(Png, DamagedBytesAreRefused) {
    auto bytes = encode_png(gradient(8, 8));
    // One flipped bit at a time: in the signature, in the header's height, in the middle of the
    // file and in the length of the closing chunk.
    for (std::size_t at : {std::size_t{0}, std::size_t{20}, bytes.size() / 2, bytes.size() - 10}) {
        auto bad = bytes;
        bad[at] ^= 0x40;
        EXPECT_FALSE(decode_png(bad)) << "byte " << at;
    }
    EXPECT_FALSE(decode_png(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40)));
}

}  // namespace
}  // namespace saga::desktop
