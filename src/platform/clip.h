#pragma once

#include <string>
#include <string_view>

namespace saga {

// How much of a text a message quotes at the most, in bytes.
inline constexpr std::size_t most_quoted = 300;

// `text` as a message quotes it: when longer than `most` bytes, its start and its end with "…"
// between (cut at the start of a character, never inside one), so that one huge value cannot
// make a line of megabytes, and a fault at the end of a long chain of causes still shows.
inline std::string clipped(std::string_view text, std::size_t most = most_quoted) {
    if (text.size() <= most) return std::string(text);
    auto inside = [&text](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
    std::size_t head = most / 2, tail = text.size() - most / 2;
    while (head > 0 && inside(head)) --head;
    while (tail < text.size() && inside(tail)) ++tail;
    return std::string(text.substr(0, head)) + " … " + std::string(text.substr(tail));
}

}  // namespace saga
