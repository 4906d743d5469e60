/*
 * Checks a log that keeps a bounded window of recent lines, exact counts per line since a mark,
 * and optionally a file. The counting tests use a Log with no file set; the file tests derive from
 * a fixture that gives each its own temporary folder and removes it afterwards. Most of those read
 * the whole file back, after a flush and again once the Log has gone out of scope, because closing
 * writes lines too.
 */
#include "platform/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace saga {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Log, AMillionLinesKeepABoundedWindowAndExactCounts) {
    Log log;
    constexpr long long writes = 1'000'000;
    for (long long i = 0; i < writes; ++i) {
        log.write("First IF");
        if (i % 3 == 0) log.write("Monster destryed!");
        log.write("n", i % 7);
        EXPECT_LE(log.lines().size(), Log::window_size);
    }
    EXPECT_EQ(log.lines().size(), Log::window_size);
    // The last i is 999999, a multiple of 7, so the newest line is "n0".
    EXPECT_EQ(log.lines().back(), "n" + std::to_string((writes - 1) % 7));
    EXPECT_EQ(log.count_since_mark("First IF"), writes);
    // Multiples of 3 from 0 up to 999999, rounded up because 0 counts: 1000002 / 3 = 333334.
    EXPECT_EQ(log.count_since_mark("Monster destryed!"), (writes + 2) / 3);
    // Remainder 0 turns up once more than the others: 1000006 / 7 = 142858 for n0, 142857 for n1
    // to n6, a million together.
    for (int n = 0; n < 7; ++n) EXPECT_EQ(log.count_since_mark("n" + std::to_string(n)), (writes + 6 - n) / 7) << n;
    EXPECT_EQ(log.count_since_mark("never written"), 0);
}

TEST(Log, AMarkStartsTheCountsAfresh) {
    Log log;
    for (int i = 0; i < 3; ++i) log.write("hey");
    log.mark();
    EXPECT_EQ(log.count_since_mark("hey"), 0);
    log.write("hey");
    EXPECT_EQ(log.count_since_mark("hey"), 1);
    EXPECT_EQ(log.lines().size(), 4u) << "the recent lines stay";
}

class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string, and dir_
        // takes it only after the call.
        std::string pattern = (fs::temp_directory_path() / "saga-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(LogFile, LinesReachTheFileAtAFlushInOneGo) {
    fs::path path = dir_ / "saga.log";
    {
        // The inner scope destroys the Log before the last read of the file.
        Log log;
        log.set_file(path.string());
        log.write("hey");
        log.write("", -1LL);
        log.write("", 0.25);
        EXPECT_EQ(read_file(path), "");
        log.flush();
        EXPECT_EQ(read_file(path), "hey\n-1\n0.25\n");
        log.write("Bye!");
    }
    EXPECT_EQ(read_file(path), "hey\n-1\n0.25\nBye!\n") << "the last lines are written when the log closes";
}

// A line written every frame fills the file once, with its count when the run of it ends; the
// counts and the recent lines still see every one.
TEST_F(LogFile, ALineRepeatedInARowIsWrittenOnceWithItsCount) {
    fs::path path = dir_ / "saga.log";
    {
        Log log;
        log.set_file(path.string());
        for (int frame = 0; frame < 5; ++frame) {
            log.write("First IF");
            log.flush();
        }
        EXPECT_EQ(read_file(path), "First IF\n");
        log.write(" ELSE");
        log.write(" ELSE");
        log.write("First IF");
        log.flush();
        // Five writes in a row give the line and "4 times more"; the second " ELSE" gives "once
        // more".
        EXPECT_EQ(read_file(path), "First IF\n(the line above came 4 times more)\n ELSE\n(the line above came once more)\nFirst IF\n");
        EXPECT_EQ(log.count_since_mark("First IF"), 6);
        EXPECT_EQ(log.lines().size(), 8u);
        // This repeats a line already flushed, so only its count is still owed at closing.
        log.write("First IF");
    }
    EXPECT_EQ(read_file(path),
              "First IF\n(the line above came 4 times more)\n ELSE\n(the line above came once more)\nFirst IF\n(the line above came once more)\n")
        << "the last count is written when the log closes";
}

TEST_F(LogFile, AFileThatCannotBeWrittenIsSaidOnceAndTheLogGoesOn) {
    struct Case {
        const char* what;
        std::string path;
    };
    // Opening a FIFO that nobody reads for writing would wait for ever.
    std::string fifo = (dir_ / "fifo.log").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The full device opens but fails when written to, so both kinds of failure are covered.
    const std::vector<Case> cases = {
        {"a missing folder", (dir_ / "missing" / "saga.log").string()},
        {"a full device", "/dev/full"},
        {"a FIFO", fifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        ::testing::internal::CaptureStderr();
        log.set_file(c.path);
        for (int frame = 0; frame < 3; ++frame) {
            log.write("First IF");
            log.flush();
        }
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(c.path), std::string::npos) << said;
        EXPECT_EQ(log.count_since_mark("First IF"), 3);
    }
}

}  // namespace
}  // namespace saga
