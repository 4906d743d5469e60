#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace saga {

// The debug log. A line is a fixed text, or a text and a decimal number joined with no
// separator. It keeps the most recent lines (tests and error reports read them) and an exact
// count of every text since the last mark(), so its memory stays the same however long the game
// runs. When a file is set (or the echo is on), lines go out in one write per flush().
class Log {
public:
    // How many recent lines lines() keeps.
    static constexpr std::size_t window_size = 1000;

    ~Log();
    void write(std::string_view text);
    void write(std::string_view text, long long number);
    void write(std::string_view text, double number);

    // The last lines written, oldest first; at most window_size.
    const std::deque<std::string>& lines() const { return lines_; }
    // Lines equal to `text` since the last mark(), however many were written.
    long long count_since_mark(std::string_view text) const;
    // Starts the counts afresh; the recent lines stay.
    void mark() { counts_.clear(); }
    // Appends to the file at `path`. A file that cannot be opened is said once on standard error
    // and the log goes on in memory.
    void set_file(const std::string& path);
    // Also echo every line to standard error (the headless runner's choice).
    void set_echo(bool echo) { echo_ = echo; }
    // Writes out the lines since the last flush; the frame loop calls it once per frame. A line
    // written again and again in a row goes out once, followed by how many more times it came
    // when another line comes or the log ends.
    void flush();

private:
    // Closes the file after saying once on standard error why it is no longer written.
    void give_up_file(const std::string& why);
    // Puts out the count of the last line's repeats, if any.
    void end_repeats();

    std::deque<std::string> lines_;
    std::unordered_map<std::string, long long> counts_;
    std::string pending_;
    std::string last_out_;       // the last line put out
    long long repeats_ = 0;      // how many times more it came since
    std::string path_;
    std::FILE* file_ = nullptr;
    bool echo_ = false;
};

// Formats a float as the log does: no trailing zeros, at most 6 significant digits.
std::string format_number(double value);

}  // namespace saga
