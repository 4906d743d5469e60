#include "platform/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <variant>

#include "platform/log.h"

namespace saga {
namespace {

namespace fs = std::filesystem;

// Marks the file as this game's store ("SAGA"), so another database under the same name is told
// apart from a save.
constexpr int application_id = 0x53414741;
constexpr int schema_version = 1;

// A value's kind lives next to it. Floats are kept as their 32 bits, so every float (NaN and
// the sign of zero included) comes back exactly.
constexpr const char* schema = R"(
CREATE TABLE entries (
    key TEXT PRIMARY KEY NOT NULL,
    kind TEXT NOT NULL,
    value ANY NOT NULL,
    CHECK ((kind = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)
        OR (kind = 'float' AND typeof(value) = 'integer' AND value BETWEEN 0 AND 4294967295)
        OR (kind = 'string' AND typeof(value) = 'text'))
) STRICT;
)";

// The companions SQLite may keep next to the store file; they travel with it when it is moved.
constexpr const char* companions[] = {"-wal", "-shm", "-journal"};

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    return Statement(s);
}

void bind_text(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void bind_value(sqlite3_stmt* s, std::int64_t number) { sqlite3_bind_int64(s, 3, number); }
void bind_value(sqlite3_stmt* s, const std::string& text) { bind_text(s, 3, text); }

// A stored value by kind: an int, a float's 32 bits, a string; `kind_names` in the same order.
using Value = std::variant<int, std::uint32_t, std::string>;
constexpr const char* kind_names[] = {"int", "float", "string"};

class SqliteStore : public SaveStore {
public:
    SqliteStore(Database db, Log& log)
        : db_(std::move(db)),
          log_(log),
          select_(prepare(db_.get(), "SELECT kind, value FROM entries WHERE key = ?1")),
          write_(prepare(db_.get(), "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)")),
          clear_(prepare(db_.get(), "DELETE FROM entries")),
          list_(prepare(db_.get(), "SELECT key, kind, value FROM entries ORDER BY key")) {}

    int get_int(const std::string& key, int missing) const override {
        int result = missing;
        read(key, "int", [&](sqlite3_stmt* s) {
            if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) result = static_cast<int>(sqlite3_column_int64(s, 1));
        });
        return result;
    }

    float get_float(const std::string& key, float missing) const override {
        float result = missing;
        read(key, "float", [&](sqlite3_stmt* s) {
            if (sqlite3_column_type(s, 1) == SQLITE_INTEGER)
                result = std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(s, 1)));
        });
        return result;
    }

    std::string get_string(const std::string& key, const std::string& missing) const override {
        std::string result = missing;
        read(key, "string", [&](sqlite3_stmt* s) {
            if (sqlite3_column_type(s, 1) == SQLITE_TEXT)
                result.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                              static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        });
        return result;
    }

    bool has_key(const std::string& key) const override {
        bool found = false;
        read(key, nullptr, [&](sqlite3_stmt*) { found = true; });
        return found;
    }

    void set_int(const std::string& key, int value) override { write(key, value); }
    void set_float(const std::string& key, float value) override { write(key, std::bit_cast<std::uint32_t>(value)); }
    void set_string(const std::string& key, const std::string& value) override { write(key, value); }

    void delete_all() override {
        written_.clear();
        if (sqlite3_step(clear_.get()) != SQLITE_DONE)
            log_.write(std::string("Save store: could not delete all keys (") + sqlite3_errmsg(db_.get()) + ")");
        sqlite3_reset(clear_.get());
    }

    std::vector<StoreEntry> entries() const override {
        std::vector<StoreEntry> result;
        sqlite3_stmt* s = list_.get();
        auto text = [s](int column) {
            auto p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
            return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
        };
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            StoreEntry e{text(0), text(1), text(2)};
            if (e.kind == "float") {
                auto bits = static_cast<std::uint32_t>(sqlite3_column_int64(s, 2));
                char buffer[32];
                auto end = std::to_chars(buffer, buffer + sizeof buffer, std::bit_cast<float>(bits)).ptr;
                e.value.assign(buffer, end);
            }
            result.push_back(std::move(e));
        }
        if (rc != SQLITE_DONE)
            log_.write(std::string("Save store: could not list the keys (") + sqlite3_errmsg(db_.get()) + ")");
        sqlite3_reset(s);
        return result;
    }

private:
    // Calls `take` with the key's row when the key exists and, when `kind` is given, has that kind.
    template <class F>
    void read(const std::string& key, const char* kind, F&& take) const {
        sqlite3_stmt* s = select_.get();
        bind_text(s, 1, key);
        int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            auto stored = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (!kind || (stored && std::string_view(stored) == kind)) take(s);
        } else if (rc != SQLITE_DONE) {
            log_.write("Save store: could not read \"" + key + "\" (" + sqlite3_errmsg(db_.get()) + ")");
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }

    // One statement in autocommit mode: each write is its own transaction, synced before it returns.
    // A write of the type and value this store last wrote under the key is skipped: some classes
    // write the same key every frame.
    void write(const std::string& key, Value value) {
        auto known = written_.find(key);
        if (known != written_.end() && known->second == value) return;
        sqlite3_stmt* s = write_.get();
        bind_text(s, 1, key);
        sqlite3_bind_text(s, 2, kind_names[value.index()], -1, SQLITE_STATIC);
        std::visit([s](const auto& v) { bind_value(s, v); }, value);
        bool done = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (!done) {
            log_.write("Save store: could not write \"" + key + "\" (" + sqlite3_errmsg(db_.get()) + ")");
            if (known != written_.end()) written_.erase(known);
            return;
        }
        if (known != written_.end()) known->second = std::move(value);
        else written_.emplace(key, std::move(value));
    }

    Database db_;
    Log& log_;
    Statement select_;
    Statement write_;
    Statement clear_;
    Statement list_;
    // What each key holds after this store's last successful write of it.
    std::unordered_map<std::string, Value> written_;
};

// Why a database cannot serve as the store. `damaged` says the file's content is at fault (as
// opposed to the file being out of reach).
struct Problem {
    std::string what;
    bool damaged = false;
};

Problem problem_from(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    return {sqlite3_errmsg(db), primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT};
}

// Runs a statement that yields rows: the statement on its first row, or nothing with `problem`
// set when it fails.
Statement query_row(sqlite3* db, const char* sql, Problem& problem) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement s(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) return s;
    problem = problem_from(db, rc);
    return nullptr;
}

// Runs a statement that yields one value; false with `problem` set when it fails.
bool query_int(sqlite3* db, const char* sql, int& out, Problem& problem) {
    Statement s = query_row(db, sql, problem);
    if (!s) return false;
    out = sqlite3_column_int(s.get(), 0);
    return true;
}

bool exec(sqlite3* db, const char* sql, Problem& problem) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) problem = problem_from(db, rc);
    return rc == SQLITE_OK;
}

// Checks that `db` is a sound store of this game, creates the schema in a new one and sets the
// durability settings. Returns false with `problem` set otherwise.
bool make_ready(sqlite3* db, bool in_memory, Problem& problem) {
    sqlite3_busy_timeout(db, 2000);
    {
        Statement check = query_row(db, "PRAGMA integrity_check", problem);
        if (!check) return false;
        std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (verdict != "ok") {
            // The report spans lines under a heading; the log gets it on one line.
            constexpr std::string_view heading = "*** in database main ***\n";
            if (verdict.starts_with(heading)) verdict.erase(0, heading.size());
            std::replace(verdict.begin(), verdict.end(), '\n', ' ');
            problem = {verdict, true};
            return false;
        }
    }
    int id = 0, version = 0, objects = 0;
    if (!query_int(db, "PRAGMA application_id", id, problem) || !query_int(db, "PRAGMA user_version", version, problem) ||
        !query_int(db, "SELECT count(*) FROM sqlite_schema", objects, problem))
        return false;

    // A foreign file is judged before anything is written to it.
    bool fresh = id == 0 && version == 0 && objects == 0;
    if (!fresh && (id != application_id || version != schema_version)) {
        problem = {"it is not a save of this game", true};
        return false;
    }
    if (!fresh && !prepare(db, "SELECT kind, value FROM entries WHERE key = ?1")) {
        problem = {"its table of keys is missing or malformed", true};
        return false;
    }

    if (!in_memory) {
        // WAL with a sync at every commit keeps each write through a power loss; where WAL is not
        // available, the rollback journal needs its unlink synced as well.
        Statement mode = prepare(db, "PRAGMA journal_mode = WAL");
        bool wal = sqlite3_step(mode.get()) == SQLITE_ROW &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))) == "wal";
        mode.reset();
        if (!exec(db, wal ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = EXTRA", problem)) return false;
    }

    if (fresh) {
        std::string create = std::string("BEGIN; ") + schema + "PRAGMA application_id = " +
                             std::to_string(application_id) + "; PRAGMA user_version = " +
                             std::to_string(schema_version) + "; COMMIT;";
        if (!exec(db, create.c_str(), problem)) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    return true;
}

bool exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Moves the store file and its companions to the first free "<path>.damaged-N".
bool move_aside(const std::string& path, std::string& aside, std::string& error) {
    for (int n = 1;; ++n) {
        aside = path + ".damaged-" + std::to_string(n);
        bool free = !exists(aside);
        for (const char* c : companions) free = free && !exists(aside + c);
        if (free) break;
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    for (const char* c : companions)
        if (!ec && exists(path + c)) fs::rename(path + c, aside + c, ec);
    error = ec.message();
    return !ec;
}

Database open_database(const std::string& path, Problem& problem) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) {
        problem = problem_from(db.get(), rc);
        return nullptr;
    }
    if (!make_ready(db.get(), path == ":memory:", problem)) return nullptr;
    return db;
}

std::unique_ptr<SaveStore> memory_store(Log& log) {
    Problem problem;
    Database db = open_database(":memory:", problem);
    if (!db) log.write("Save store: could not create the in-memory store (" + problem.what + ")");
    return std::make_unique<SqliteStore>(std::move(db), log);
}

}  // namespace

std::unique_ptr<SaveStore> open_file_store(const std::string& path, Log& log) {
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    Problem problem;
    if (Database db = open_database(path, problem)) return std::make_unique<SqliteStore>(std::move(db), log);

    if (problem.damaged) {
        std::string aside, error;
        if (!move_aside(path, aside, error)) {
            log.write("Save store " + path + " is not a readable store (" + problem.what +
                      ") and could not be moved aside (" + error + "); saves stay in memory for this run");
            return memory_store(log);
        }
        Problem fresh;
        if (Database db = open_database(path, fresh)) {
            log.write("Save store " + path + " is not a readable store (" + problem.what + "); moved it to " + aside +
                      " and started with an empty store");
            return std::make_unique<SqliteStore>(std::move(db), log);
        }
        log.write("Save store " + path + " is not a readable store (" + problem.what + "); moved it to " + aside +
                  ", but a new store could not be created (" + fresh.what + "); saves stay in memory for this run");
        return memory_store(log);
    }
    log.write("Save store " + path + " cannot be opened (" + problem.what + "); saves stay in memory for this run");
    return memory_store(log);
}

std::unique_ptr<SaveStore> open_memory_store(Log& log) { return memory_store(log); }

}  // namespace saga
