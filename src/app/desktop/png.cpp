/*
 * Encodes and decodes a narrow form of PNG by hand: 8-bit RGB, no row filters, deflate blocks
 * stored uncompressed. Encoding puts a filter byte before each row, wraps the rows in a zlib
 * stream and frames that as chunks with checksums. Decoding undoes the same steps in reverse order
 * and gives up at the first mismatch. The file functions only move bytes to and from disk around
 * these two.
 */
#include "app/desktop/png.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace saga::desktop {

namespace {

constexpr std::uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// Effect of each byte value on the CRC, for the bit-reversed polynomial PNG uses. The static is
// filled on the first call and shared afterwards.
const std::array<std::uint32_t, 256>& crc_table() {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc(const std::uint8_t* p, std::size_t n) {
    // The register starts as all ones and is inverted at the end, as PNG requires; without that,
    // leading zero bytes would not change the result.
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = crc_table()[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
    // Reducing at each step keeps both sums below 65521, so the shift by 16 loses nothing. Empty
    // data gives 1.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : data) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// PNG numbers are big-endian: 0x01020304 goes out as 1, 2, 3, 4. get32 is the inverse.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

std::uint32_t get32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the checksum covers the type and the data, hence the
    // start mark taken after the length.
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc(&out[start], out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> encode_png(const Picture& pic) {
    std::vector<std::uint8_t> out(std::begin(signature), std::end(signature));
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(pic.width));
    put32(header, static_cast<std::uint32_t>(pic.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    chunk(out, "IHDR", header);

    // Each row starts with filter type 0 (none).
    std::vector<std::uint8_t> raw;
    std::size_t row = static_cast<std::size_t>(pic.width) * 3;
    raw.reserve((row + 1) * static_cast<std::size_t>(pic.height));
    for (int y = 0; y < pic.height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), pic.rgb.begin() + static_cast<long>(row * y), pic.rgb.begin() + static_cast<long>(row * (y + 1)));
    }
    // The zlib header: deflate with a 32 KB window, and a second byte that makes 0x7801 a multiple
    // of 31.
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t pos = 0;
    // A stored block holds at most 65535 bytes, so 70000 bytes become blocks of 65535 and 4465.
    // The test comes last so that even empty data gets its one final block.
    do {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        // The length goes low byte first, then its complement: 4465 is 0x1171, written 71 11 8E
        // EE.
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
    } while (pos < raw.size());
    put32(z, adler32(raw));
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool write_png(const std::string& path, const Picture& picture) {
    std::vector<std::uint8_t> bytes = encode_png(picture);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

std::optional<Picture> decode_png(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), signature, 8) != 0) return std::nullopt;
    Picture pic;
    std::vector<std::uint8_t> z;
    std::size_t pos = 8;
    bool ended = false;
    // Twelve bytes are the length, type and checksum of a chunk with no data, the least that can
    // follow.
    while (!ended && pos + 12 <= bytes.size()) {
        std::uint32_t len = get32(&bytes[pos]);
        // Subtracting from what is left, rather than adding to pos, keeps a huge length from
        // wrapping round.
        if (len > bytes.size() - pos - 12) return std::nullopt;
        const std::uint8_t* type = &bytes[pos + 4];
        const std::uint8_t* data = &bytes[pos + 8];
        if (crc(type, len + 4) != get32(data + len)) return std::nullopt;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (len != 13 || data[8] != 8 || data[9] != 2 || data[12] != 0) return std::nullopt;
            pic.width = static_cast<int>(get32(data));
            pic.height = static_cast<int>(get32(data + 4));
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // One zlib stream may be split over several IDAT chunks, so they are joined before any
            // of it is read.
            z.insert(z.end(), data, data + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        pos += 12 + len;
    }
    // A width over the int range turns negative and fails here too. Six bytes are the zlib header
    // and the Adler-32 sum.
    if (!ended || pic.width <= 0 || pic.height <= 0 || pic.width > 1 << 15 || pic.height > 1 << 15 || z.size() < 6)
        return std::nullopt;

    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size() || (z[p] & 0x06) != 0) return std::nullopt;  // stored blocks only
        last = z[p] & 1;
        std::size_t n = z[p + 1] | (z[p + 2] << 8);
        // A length and its complement differ in all 16 bits, so their exclusive or is 0xFFFF.
        if ((n ^ (z[p + 3] | (z[p + 4] << 8))) != 0xFFFF || p + 5 + n > z.size()) return std::nullopt;
        raw.insert(raw.end(), z.begin() + static_cast<long>(p + 5), z.begin() + static_cast<long>(p + 5 + n));
        p += 5 + n;
    }
    if (p + 4 > z.size() || get32(&z[p]) != adler32(raw)) return std::nullopt;

    std::size_t row = static_cast<std::size_t>(pic.width) * 3;
    // With this exact match, the row pointers below stay inside raw.
    if (raw.size() != (row + 1) * static_cast<std::size_t>(pic.height)) return std::nullopt;
    pic.rgb.reserve(row * static_cast<std::size_t>(pic.height));
    for (int y = 0; y < pic.height; ++y) {
        const std::uint8_t* r = &raw[(row + 1) * static_cast<std::size_t>(y)];
        if (r[0] != 0) return std::nullopt;
        pic.rgb.insert(pic.rgb.end(), r + 1, r + 1 + row);
    }
    return pic;
}

std::optional<Picture> read_png(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return decode_png(bytes);
}

}  // namespace saga::desktop
