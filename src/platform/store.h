#pragma once

#include <memory>
#include <string>
#include <vector>

namespace saga {

class Log;

// One key of a store, its value as text (a float in its shortest exact form).
struct StoreEntry {
    std::string key;
    std::string kind;  // "int", "float" or "string"
    std::string value;
    bool operator==(const StoreEntry&) const = default;
};

// The persistent key-value save store: 32-bit ints, 32-bit floats and strings under string keys.
// Every write is durable when it returns; a write cut short never corrupts the store.
//
// A key holds one value of one type. Reading it as another type gives the missing-key value
// (as if the key were absent); has_key is true whatever the type. A write creates the key or
// replaces its value, and its type with it.
class SaveStore {
public:
    virtual ~SaveStore() = default;
    virtual int get_int(const std::string& key, int missing = 0) const = 0;
    virtual float get_float(const std::string& key, float missing = 0.0f) const = 0;
    virtual std::string get_string(const std::string& key, const std::string& missing = "") const = 0;
    virtual bool has_key(const std::string& key) const = 0;
    virtual void set_int(const std::string& key, int value) = 0;
    virtual void set_float(const std::string& key, float value) = 0;
    virtual void set_string(const std::string& key, const std::string& value) = 0;
    virtual void delete_all() = 0;
    virtual std::vector<StoreEntry> entries() const = 0;  // sorted by key
};

// Opens (or creates, with its folder) the store file at `path`. A file that is not a readable
// store is moved aside to `path` + ".damaged-N" (kept, never deleted), one line says so in `log`,
// and the store starts empty. When the file cannot be used at all (no permission, an I/O error)
// it is left alone, one line says so, and the game runs on an in-memory store. A write that
// fails writes one line. `log` must outlive the store.
std::unique_ptr<SaveStore> open_file_store(const std::string& path, Log& log);

// A store held in memory, on the same code as the file store.
std::unique_ptr<SaveStore> open_memory_store(Log& log);

}  // namespace saga
