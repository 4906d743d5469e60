// Included first in every file of the browser build: the C++ library of Debian's Emscripten
// predates std::bit_cast and the floating-point forms of std::to_chars and std::from_chars, which
// the game uses. These stand in with the compiler's built-in and the C library.
#pragma once

#include <version>

#ifdef __cplusplus
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

#ifndef __cpp_lib_to_chars
// The fewest significant digits that read back as the same float.
inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[32];
    int n = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        n = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = text[i];
    return {first + n, errc{}};
}

template <class T, class Read>
from_chars_result from_chars_floating(const char* first, const char* last, T& value, Read read) {
    // As std::from_chars: no leading space or plus sign, no hexadecimal, at most `last - first`.
    char text[64];
    std::size_t n = static_cast<std::size_t>(last - first);
    if (n == 0 || *first == ' ' || *first == '+' || *first == '\t' || *first == '\n') return {first, errc::invalid_argument};
    if (n >= sizeof text) n = sizeof text - 1;
    for (std::size_t i = 0; i < n; ++i) text[i] = first[i];
    text[n] = 0;
    const char* digits = text[0] == '-' ? text + 1 : text;
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) n = static_cast<std::size_t>(digits - text) + 1;
    text[n] = 0;
    char* end = nullptr;
    errno = 0;
    T read_value = read(text, &end);
    if (end == text) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text), errc::result_out_of_range};
    value = read_value;
    return {first + (end - text), errc{}};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return from_chars_floating(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return from_chars_floating(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}
#endif

}  // namespace std
#endif
