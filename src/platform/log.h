#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace saga {

// The debug log. A line is a fixed text, or a text and a decimal number joined with no
// separator. Every line is kept in memory (tests and the scenario runner read it) and, when a
// file is set, appended to it.
class Log {
public:
    ~Log();
    void write(std::string_view text);
    void write(std::string_view text, long long number);
    void write(std::string_view text, double number);

    const std::vector<std::string>& lines() const { return lines_; }
    // Lines equal to `text` since the last clear_marks().
    int count_since_mark(std::string_view text) const;
    void mark() { mark_ = lines_.size(); }
    void set_file(const std::string& path);
    // Also echo every line to standard error (the headless runner's choice).
    void set_echo(bool echo) { echo_ = echo; }

private:
    std::vector<std::string> lines_;
    std::size_t mark_ = 0;
    std::FILE* file_ = nullptr;
    bool echo_ = false;
};

// Formats a float as the log does: no trailing zeros, at most 6 significant digits.
std::string format_number(double value);

}  // namespace saga
