#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace saga {

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::write(std::string_view text) {
    lines_.emplace_back(text);
    if (file_) {
        std::fprintf(file_, "%s\n", lines_.back().c_str());
        std::fflush(file_);
    }
    if (echo_) std::fprintf(stderr, "%s\n", lines_.back().c_str());
}

void Log::write(std::string_view text, long long number) {
    write(std::string(text) + std::to_string(number));
}

void Log::write(std::string_view text, double number) {
    write(std::string(text) + format_number(number));
}

int Log::count_since_mark(std::string_view text) const {
    return static_cast<int>(std::count(lines_.begin() + static_cast<long>(mark_), lines_.end(), text));
}

void Log::set_file(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
}

std::string format_number(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

}  // namespace saga
