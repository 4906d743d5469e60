#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace saga::desktop {

// An 8-bit RGB picture, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3

    const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// PNG with uncompressed (stored) deflate blocks: large files, but no compression library.
std::vector<std::uint8_t> encode_png(const Picture& picture);
bool write_png(const std::string& path, const Picture& picture);

// Reads back what encode_png writes (8-bit RGB, stored blocks, no filters other than none);
// nothing for anything else.
std::optional<Picture> decode_png(const std::vector<std::uint8_t>& bytes);
std::optional<Picture> read_png(const std::string& path);

}  // namespace saga::desktop
