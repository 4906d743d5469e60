/*
 * Exercises the save store through its public interface, against real files in a fresh temporary
 * folder per test. Most tests write through one store, let its scope close it, then open the same
 * path again, so the second half reads what reached the disk and not what the first store
 * remembered. Others fork a writer and kill it, damage the file before opening it, or watch
 * commits from a second SQLite connection. The log is part of the contract checked here: a healthy
 * store leaves it empty, and a file that is damaged or cannot be opened adds exactly one line.
 */
#include "platform/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so the result can be compared byte for byte with what another file holds.
std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Writes a store holding `count` long strings and closes it.
void write_full_store(const fs::path& p, int count) {
    Log log;
    // The log is declared before the store, so the store is destroyed first and never outlives the
    // log it was given. Each value repeats one letter, cycling through the alphabet: key0 is all
    // 'a', key25 all 'z', key26 all 'a' again. With 300 entries that is at least 60000 bytes of
    // values, enough to span many pages.
    auto store = open_file_store(p.string(), log);
    for (int i = 0; i < count; ++i) store->set_string("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

// Gives each test its own folder and one log shared by every store opened through open(), so a
// check on the log covers all of those openings together. Stores are locals of the test body and
// are therefore closed before TearDown removes the folder.
class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // final name is only known after the call.
        std::string pattern = (fs::temp_directory_path() / "saga-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "saves" / "store.db").string();  // the folder is created by the store
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<SaveStore> open() { return open_file_store(path_, log_); }

    fs::path dir_;
    std::string path_;
    Log log_;
};

TEST_F(StoreFile, EveryTypeRoundTripsThroughAReopenedFile) {
    // The fallback values used when reading back (7, 7.0f and "?") appear in none of these lists,
    // so a lost key cannot pass for a stored one.
    const std::vector<int> ints = {0, 1, -1, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const std::vector<float> floats = {0.0f, -0.0f, 0.1f, -1698.5f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // The explicit length 10 keeps the text after the embedded NUL; without it the string would
    // end at "nul".
    const std::vector<std::string> strings = {"", "Valley", "Jötunheimr ᚠᚢᚦ", std::string("nul\0inside", 10),
                                              std::string(10000, 'x')};
    {
        auto store = open();
        for (std::size_t i = 0; i < ints.size(); ++i) store->set_int("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i) store->set_float("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i) store->set_string("s" + std::to_string(i), strings[i]);
    }
    auto store = open();
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->get_int("i" + std::to_string(i), 7), ints[i]) << i;
    // Compared as bit patterns because == would fail for NaN, which never equals itself, and would
    // accept 0.0f where -0.0f was stored.
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->get_float("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << i;
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store->get_string("s" + std::to_string(i), "?"), strings[i]) << i;
    EXPECT_TRUE(log_.lines().empty());
}

// Both kinds of store answer the same way, so the table runs on each.
std::vector<std::function<std::unique_ptr<SaveStore>(const std::string&, Log&)>> store_kinds() {
    return {[](const std::string& path, Log& log) { return open_file_store(path, log); },
            [](const std::string&, Log& log) { return open_memory_store(log); }};
}

TEST_F(StoreFile, MissingKeysReadAsTheMissingValue) {
    for (auto& make : store_kinds()) {
        auto store = make(path_, log_);
        // An unrelated key is stored first, so the lookups below miss in a store that is not
        // empty.
        store->set_int("other", 5);
        EXPECT_FALSE(store->has_key("PlayerGold"));
        EXPECT_EQ(store->get_int("PlayerGold"), 0);
        EXPECT_EQ(store->get_int("PlayerGold", 250), 250);
        EXPECT_EQ(store->get_float("xPosition"), 0.0f);
        EXPECT_EQ(store->get_float("xPosition", 2.5f), 2.5f);
        EXPECT_EQ(store->get_string("LastScena"), "");
        EXPECT_EQ(store->get_string("LastScena", "Valley"), "Valley");
    }
}

// A read of the wrong type must give the caller's default, never a conversion: the int 5 is not
// readable as 5.0f or "5". has_key ignores the type and is true for all three.
TEST_F(StoreFile, AKeyReadAsAnotherTypeReadsAsMissing) {
    for (auto& make : store_kinds()) {
        auto store = make(path_, log_);
        store->set_int("int", 5);
        store->set_float("float", 5.5f);
        store->set_string("string", "five");
        // What each key reads as an int, a float and a string, with -3, -3 and "none" as the defaults.
        const struct {
            const char* key;
            int as_int;
            float as_float;
            const char* as_string;
        } cases[] = {{"int", 5, -3.0f, "none"}, {"float", -3, 5.5f, "none"}, {"string", -3, -3.0f, "five"}};
        for (const auto& c : cases) {
            EXPECT_TRUE(store->has_key(c.key));
            EXPECT_EQ(store->get_int(c.key, -3), c.as_int) << c.key;
            EXPECT_EQ(store->get_float(c.key, -3.0f), c.as_float) << c.key;
            EXPECT_EQ(store->get_string(c.key, "none"), c.as_string) << c.key;
        }
    }
}

TEST_F(StoreFile, AWriteReplacesTheValueAndItsType) {
    {
        auto store = open();
        store->set_int("Q_1", 1);
        store->set_int("Q_1", 2);
        // DQ_1 changes from int to string. After reopening, the int read must give its default,
        // which shows that the old value is gone and not kept beside the new one.
        store->set_int("DQ_1", 3);
        store->set_string("DQ_1", "three");
    }
    auto store = open();
    EXPECT_EQ(store->get_int("Q_1"), 2);
    EXPECT_EQ(store->get_string("DQ_1"), "three");
    EXPECT_EQ(store->get_int("DQ_1", -1), -1);
}

TEST_F(StoreFile, DeleteAllRemovesEveryKeyForGood) {
    {
        auto store = open();
        store->set_int("Jotun", 1);
        store->set_float("PlayerHealth", 80.0f);
        store->set_string("LastScena", "VolvaCave");
        store->delete_all();
        EXPECT_FALSE(store->has_key("Jotun"));
        // Written after the deletion, to show that the store stays usable and that reopening
        // brings back this key but none of the deleted ones.
        store->set_int("game_started", 1);
    }
    auto store = open();
    EXPECT_FALSE(store->has_key("Jotun"));
    EXPECT_FALSE(store->has_key("PlayerHealth"));
    EXPECT_FALSE(store->has_key("LastScena"));
    EXPECT_EQ(store->get_int("game_started"), 1);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoreFile, EntriesListEveryKeySortedWithItsKindAndExactValue) {
    auto store = open();
    EXPECT_TRUE(store->entries().empty());
    store->set_string("b", "two words");
    // Listed as "0.1", not as the longer decimal expansion of the nearest float, so the text is
    // short yet still identifies the exact value.
    store->set_float("a", 0.1f);
    store->set_int("c", -7);
    store->set_int("b2", 1);
    store->set_float("b2", 2.5f);  // the latest write's kind
    std::vector<StoreEntry> expected = {
        {"a", "float", "0.1"}, {"b", "string", "two words"}, {"b2", "float", "2.5"}, {"c", "int", "-7"}};
    EXPECT_EQ(store->entries(), expected);
    store->delete_all();
    EXPECT_TRUE(store->entries().empty());
}


TEST_F(StoreFile, AProcessKilledRightAfterAWriteLosesNothing) {
    // How the writing process ends right after its last write returned.
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "SIGKILL" : "_exit");
        // Each pass starts without a file; otherwise the second could read the values left by the
        // first.
        fs::remove_all(dir_ / "saves");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log log;
            auto store = open_file_store(path_, log);
            store->set_int("Jotun", 1);
            store->set_float("xPosition", -1698.5f);
            store->set_string("LastScena", "VolvaCave");
            // Neither ending runs destructors, so the store is never closed and nothing can be
            // saved at that point. The values can only survive if each set call had already handed
            // them over before returning.
            if (killed) raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (killed)
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        auto store = open();
        EXPECT_EQ(store->get_int("Jotun"), 1);
        EXPECT_EQ(store->get_float("xPosition"), -1698.5f);
        EXPECT_EQ(store->get_string("LastScena"), "VolvaCave");
        EXPECT_TRUE(log_.lines().empty());
    }
}

// Killed at a different point each time, again and again on the same file: every write that
// returned before a kill is there after it, and the file always opens.
TEST_F(StoreFile, AWriterKilledAgainAndAgainKeepsEveryReturnedWrite) {
    int acknowledged = 0;  // keys k0 … k(acknowledged - 1) returned before some kill
    const std::string writer_log = (dir_ / "writer.log").string();
    unsigned seed = 12345;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A fixed seed makes every run use the same stopping points, and unsigned overflow wraps
        // by definition. The low bits of such a generator are weak, so the upper ones are used. In
        // the first round the seed becomes 3554416254, shifted down 54236, modulo 40 gives 36, so
        // stop_after is 37; the range is 1 to 40.
        seed = seed * 1103515245u + 12345u;
        int stop_after = 1 + static_cast<int>((seed >> 16) % 40);
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_fds[0]);
            // In a file, flushed before each write is acknowledged: what the writer said of the
            // store survives the kill and is counted below.
            Log log;
            log.set_file(writer_log);
            auto store = open_file_store(path_, log);
            // The child has its own copy of acknowledged from the fork and continues at the first
            // key not yet confirmed. A key that was stored but not confirmed before the last kill
            // is simply set again to the same number.
            for (int i = acknowledged; i < acknowledged + 100000; ++i) {
                store->set_int("k" + std::to_string(i), i);
                log.flush();
                // Sent only after set_int has returned, so each number in the pipe stands for a
                // finished write.
                if (write(pipe_fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
            _exit(0);
        }
        // The parent must drop its own copy of the write end, or the draining loop after the kill
        // would never see end of file and would hang.
        close(pipe_fds[1]);
        int last = -1, done = 0;
        while (done < stop_after && read(pipe_fds[0], &last, sizeof last) == sizeof last) ++done;
        // The writer does not wait for an answer, so it is usually already some writes further on
        // and the kill can land at any point within one.
        kill(child, SIGKILL);
        // Once the child is reaped the pipe can gain nothing more, and the numbers still in it are
        // drained because those writes had returned too. With stop_after 37 in the first round,
        // the parent reads 0 to 36; if 4 more are waiting, last ends at 40 and acknowledged
        // becomes 41.
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        while (read(pipe_fds[0], &last, sizeof last) == sizeof last) ++done;
        close(pipe_fds[0]);
        ASSERT_GE(done, stop_after);
        acknowledged = last + 1;

        auto store = open();
        EXPECT_TRUE(log_.lines().empty());
        // Checks from key 0 in every round, so a later kill or recovery that loses an earlier
        // round's keys is caught as well. -1 is never a stored value.
        for (int i = 0; i < acknowledged; ++i) ASSERT_EQ(store->get_int("k" + std::to_string(i), -1), i);
        EXPECT_FALSE(fs::exists(path_ + ".damaged-1"));
        std::ifstream said(writer_log);
        std::string line, lines;
        while (std::getline(said, line)) lines += line + "\n";
        EXPECT_EQ(lines, "") << "the writer reported faults of the store";
    }
}

// One way to leave an unusable file at the given path. The name labels failures in the trace;
// apply is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Damage {
    const char* name;
    void (*apply)(const fs::path&);
};

// Adds nothing to the fixture; it groups the damage tests under their own suite name.
class DamagedStore : public StoreFile {};

TEST_F(DamagedStore, IsMovedAsideKeptAndReplacedByAnEmptyStore) {
    const Damage damages[] = {
        {"garbage bytes",
         [](const fs::path& p) {
             std::string bytes;
             // Fixed rather than random, so a failure can be repeated: the bytes run 0, 131, 11
             // and so on, repeating every 251.
             for (int i = 0; i < 8192; ++i) bytes.push_back(static_cast<char>(i * 131 % 251));
             write_bytes(p, bytes);
         }},
        {"a text file", [](const fs::path& p) { write_bytes(p, "gold=1000\n"); }},
        {"truncated to half",
         [](const fs::path& p) {
             write_full_store(p, 300);
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
        {"truncated inside the header",
         [](const fs::path& p) {
             write_full_store(p, 3);
             // An SQLite file starts with a 100-byte header, so 50 bytes cut it short.
             fs::resize_file(p, 50);
         }},
        {"a page overwritten",
         [](const fs::path& p) {
             write_full_store(p, 300);
             std::string bytes = read_bytes(p);
             // Integer division rounds down to a 4096-byte boundary near the middle: 80000 bytes
             // gives 19 blocks, half is 9, so the offset is 36864. The start of the file stays
             // intact, so the damage cannot be recognised from the header alone.
             std::size_t page = bytes.size() / 4096 / 2 * 4096;
             for (std::size_t i = page; i < page + 4096; ++i) bytes[i] = static_cast<char>(0xA5);
             write_bytes(p, bytes);
         }},
        {"another database",
         [](const fs::path& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             // A perfectly valid SQLite file with a foreign table. It must be treated like damage,
             // not adopted or added to.
             sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(dir_ / "saves");
        fs::create_directories(dir_ / "saves");
        damage.apply(path_);
        // Taken before the store touches the path, as the reference for the copy that is moved
        // aside.
        const std::string original = read_bytes(path_);
        Log log;
        {
            auto store = open_file_store(path_, log);
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].find("moved it to " + path_ + ".damaged-1"), std::string::npos)
                << log.lines()[0];
            EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
            EXPECT_FALSE(store->has_key("key0"));
            store->set_int("game_started", 1);
        }
        EXPECT_EQ(read_bytes(path_ + ".damaged-1"), original);
        // The second opening shares the log with the first. The count staying at one shows that
        // the replacement is accepted as a healthy store and that its new key was kept.
        auto store = open_file_store(path_, log);
        EXPECT_EQ(store->get_int("game_started"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// An earlier damaged copy must not be overwritten, so with .damaged-1 taken the new one goes to
// .damaged-2.
TEST_F(DamagedStore, TakesTheFirstFreeName) {
    fs::create_directories(dir_ / "saves");
    write_bytes(path_ + ".damaged-1", "older");
    write_bytes(path_, "newer damage");
    auto store = open();
    EXPECT_EQ(read_bytes(path_ + ".damaged-1"), "older");
    EXPECT_EQ(read_bytes(path_ + ".damaged-2"), "newer damage");
    ASSERT_EQ(log_.lines().size(), 1u);
}

TEST_F(StoreFile, AFileOutOfReachIsLeftAloneAndTheGameRunsInMemory) {
    // Being unable to open the path is not evidence of damage, so nothing may be moved aside; the
    // store still has to accept and return values.
    fs::create_directories(path_);  // a folder where the file should be
    auto store = open();
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("cannot be opened"), std::string::npos) << log_.lines()[0];
    store->set_int("Helm1", 1);
    EXPECT_EQ(store->get_int("Helm1"), 1);
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_FALSE(fs::exists(path_ + ".damaged-1"));
}

TEST_F(StoreFile, KeysWithQuotesOrSqlArePlainKeys) {
    // Each key gets a different value, so two keys treated as one would show up as a wrong read.
    // "%" and "_" would match others in a LIKE pattern, and the key with an embedded NUL must stay
    // distinct from plain "nul". The later checks for "x" and "a" catch keys cut at a quote or a
    // space.
    const std::vector<std::string> keys = {
        "it's",   "\"Q_1\"", "'; DROP TABLE entries; --", "x' OR '1'='1", "%", "_", "", "a b", "key = ?1",
        "entries", std::string("nul\0byte", 8), "nul",
    };
    {
        auto store = open();
        for (std::size_t i = 0; i < keys.size(); ++i) store->set_string(keys[i], "value " + std::to_string(i));
    }
    auto store = open();
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->get_string(keys[i]), "value " + std::to_string(i)) << i;
    EXPECT_FALSE(store->has_key("x"));
    EXPECT_FALSE(store->has_key("a"));
    EXPECT_TRUE(log_.lines().empty());
}

// How many commits other connections have made to the store file, seen through its data version.
class CommitWatch {
public:
    explicit CommitWatch(const std::string& path) {
        // Read-only access does not create a file, so the store must have been opened first. The
        // version call that follows sets the baseline, so commits made before construction are not
        // reported.
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        version();
    }
    ~CommitWatch() { sqlite3_close_v2(db_); }
    // True when the store committed since the last call.
    bool committed() {
        // Saved first because version() overwrites last_. That overwrite also makes each call
        // start a new interval, so one commit is reported once.
        long long before = last_;
        return version() != before;
    }

private:
    long long version() {
        sqlite3_stmt* s = nullptr;
        // SQLite changes this value on a connection when a different connection commits. Only
        // comparisons on the same connection mean anything, which is why db_ stays open for the
        // whole life of the watch.
        sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &s, nullptr);
        EXPECT_EQ(sqlite3_step(s), SQLITE_ROW) << sqlite3_errmsg(db_);
        last_ = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return last_;
    }
    sqlite3* db_ = nullptr;
    long long last_ = 0;
};

TEST_F(StoreFile, AWriteThatChangesNeitherTypeNorValueIsSkipped) {
    using Write = std::function<void(SaveStore&, const std::string&)>;
    auto int_of = [](int v) -> Write { return [v](SaveStore& s, const std::string& k) { s.set_int(k, v); }; };
    auto float_of = [](float v) -> Write { return [v](SaveStore& s, const std::string& k) { s.set_float(k, v); }; };
    auto string_of = [](std::string v) -> Write { return [v](SaveStore& s, const std::string& k) { s.set_string(k, v); }; };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Two writes to one fresh key; written says whether the second must reach the file.
    struct Case {
        const char* what;
        Write first, second;
        bool written;
    };
    // Together these require comparing type and exact bits. Plain float equality would rewrite the
    // same NaN each time and would skip -0.0f after 0.0f, while bits alone would confuse int 0
    // with 0.0f.
    const std::vector<Case> cases = {
        {"same int", int_of(5), int_of(5), false},
        {"same float", float_of(0.5f), float_of(0.5f), false},
        {"same NaN", float_of(nan), float_of(nan), false},
        {"same string", string_of("Valley"), string_of("Valley"), false},
        {"other int", int_of(5), int_of(6), true},
        {"other float", float_of(0.5f), float_of(0.25f), true},
        {"zero of the other sign", float_of(0.0f), float_of(-0.0f), true},
        {"other string", string_of("Valley"), string_of("Cave"), true},
        {"int to float of the same bits", int_of(0), float_of(0.0f), true},
        {"float to int of the same bits", float_of(0.0f), int_of(0), true},
        {"int to string", int_of(1), string_of("1"), true},
        {"empty string to int", string_of(""), int_of(0), true},
    };
    auto store = open();
    CommitWatch watch(path_);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // A new key per case makes the first write a real change, and checking its commit also
        // resets the watch before the second.
        std::string key = "k" + std::to_string(i);
        cases[i].first(*store, key);
        EXPECT_TRUE(watch.committed());
        cases[i].second(*store, key);
        EXPECT_EQ(watch.committed(), cases[i].written);
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoreFile, AWriteAfterDeleteAllIsNotSkipped) {
    auto store = open();
    store->set_int("Helm1", 1);
    store->delete_all();
    // Created after the deletion, so that commit is already in the baseline and only the next
    // write can be seen. If the value remembered for Helm1 outlived delete_all, setting 1 again
    // would look unchanged and be lost.
    CommitWatch watch(path_);
    store->set_int("Helm1", 1);
    EXPECT_TRUE(watch.committed());
    EXPECT_EQ(store->get_int("Helm1"), 1);
}

}  // namespace
}  // namespace saga
