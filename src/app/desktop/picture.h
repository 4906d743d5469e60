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

// Writes a PNG file; on failure returns false with the reason in `error`.
bool write_png(const std::string& path, const Picture& picture, std::string& error);

// Reads any PNG file as 8-bit RGB; nothing when the file is missing or not a PNG.
std::optional<Picture> read_png(const std::string& path);

}  // namespace saga::desktop
