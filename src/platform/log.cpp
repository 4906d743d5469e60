/*
 * Collects log lines in memory and gathers outgoing text in `pending_`, which flush sends to the
 * file and to standard error. write adds to the recent lines and the counts in either case, but
 * builds pending text only when there is a file or the echo is on. A file that fails is dropped,
 * and the log carries on without it.
 */
#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace saga {

Log::~Log() {
    end_repeats();
    flush();
    if (file_) std::fclose(file_);
}

void Log::write(std::string_view text) {
    lines_.emplace_back(text);
    const std::string& line = lines_.back();
    ++counts_[line];
    // A run of equal lines may span several flushes, since flush leaves repeats_ alone. Writing A,
    // A, A, B puts out A, then "(the line above came 2 times more)", then B.
    if ((file_ || echo_) && line == last_out_) {
        ++repeats_;
    } else if (file_ || echo_) {
        end_repeats();
        pending_ += line;
        pending_ += '\n';
        last_out_ = line;
    }
    if (lines_.size() > window_size) lines_.pop_front();
}

void Log::write(std::string_view text, long long number) {
    write(std::string(text) + std::to_string(number));
}

void Log::write(std::string_view text, double number) {
    write(std::string(text) + format_number(number));
}

long long Log::count_since_mark(std::string_view text) const {
    auto it = counts_.find(std::string(text));
    return it == counts_.end() ? 0 : it->second;
}

void Log::end_repeats() {
    if (repeats_ == 1) pending_ += "(the line above came once more)\n";
    if (repeats_ > 1) pending_ += "(the line above came " + std::to_string(repeats_) + " times more)\n";
    repeats_ = 0;
}

void Log::set_file(const std::string& path) {
    // The old file gets its last lines and the repeat count before it closes. Clearing last_out_
    // makes the new file's first line appear in full even when it equals the old file's last.
    end_repeats();
    flush();
    last_out_.clear();
    if (file_) std::fclose(file_);
    path_ = path;
    // Without waiting: a FIFO with no reader would hold the open for ever. Only a regular file
    // is written; anything else (a FIFO, a device) is given up.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        // The old stream is already closed here; were it left set, give_up_file would close it a
        // second time.
        file_ = nullptr;
        give_up_file("not a regular file");
        return;
    }
    file_ = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
    if (!file_) {
        // Taken before close, which may change errno.
        std::string why = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        give_up_file(why);
    }
}

void Log::flush() {
    if (pending_.empty()) return;
    if (file_ && (std::fwrite(pending_.data(), 1, pending_.size(), file_) != pending_.size() || std::fflush(file_) != 0))
        give_up_file(std::strerror(errno));
    if (echo_) std::fwrite(pending_.data(), 1, pending_.size(), stderr);
    pending_.clear();
}

void Log::give_up_file(const std::string& why) {
    std::fprintf(stderr, "saga: cannot write the debug log %s (%s); it is kept in memory only\n", path_.c_str(),
                 why.c_str());
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

std::string format_number(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

}  // namespace saga
