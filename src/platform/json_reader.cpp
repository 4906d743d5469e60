#include "platform/json_reader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/clip.h"
#include "platform/codec.h"

namespace saga {

namespace {

using json = nlohmann::json;

// Builds the value as the parser reports it, keeping for each open array or object where the
// next value goes, so that a fault can name its path.
class Reader {
public:
    explicit Reader(int max_depth) : max_depth_(max_depth) {}

    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(json::number_integer_t value) { return put(value); }
    bool number_unsigned(json::number_unsigned_t value) { return put(value); }
    bool number_float(json::number_float_t value, const std::string&) { return put(value); }
    bool string(std::string& value) { return put(std::move(value)); }
    bool binary(json::binary_t& value) { return put(json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& name) {
        Open& o = open_.back();
        if (o.value->contains(name)) {
            o.key = std::move(name);
            throw JsonFault{clipped(path()), "the key is written twice in one object"};
        }
        o.key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const json::exception& e) {
        std::string what = e.what();
        // The library's own prefix ("[json.exception.parse_error.101] ") says nothing to a reader.
        if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
        throw JsonFault{"", clipped(what)};
    }

    json take() { return std::move(root_); }

private:
    struct Open {
        json* value;
        std::string key;  // in an object: the key of the value being read
    };

    json* slot() {
        if (open_.empty()) return &root_;
        Open& o = open_.back();
        if (o.value->is_array()) {
            o.value->push_back(nullptr);
            return &o.value->back();
        }
        return &(*o.value)[o.key];
    }

    bool put(json value) {
        *slot() = std::move(value);
        return true;
    }

    bool open(json value) {
        if (static_cast<int>(open_.size()) >= max_depth_)
            throw JsonFault{"", "values nested deeper than " + std::to_string(max_depth_) + " levels"};
        json* at = slot();
        *at = std::move(value);
        open_.push_back({at, {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    // The JSON path of the key just read, as "/objects/3/name".
    std::string path() const {
        std::string p;
        for (const Open& o : open_) {
            p += '/';
            // An array's last item is the one open inside it.
            if (o.value->is_array()) {
                p += std::to_string(o.value->size() - 1);
                continue;
            }
            for (char c : o.key) p += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return p;
    }

    int max_depth_;
    json root_;
    std::vector<Open> open_;
};

}  // namespace

json read_json_text(std::string_view text, int max_depth) {
    Reader reader(max_depth);
    json::sax_parse(text, &reader);
    return reader.take();
}

json read_json_file(const std::string& path, int max_depth) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw JsonFault{"", "no such file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw JsonFault{"", "cannot read the file"};
    // Whole into memory first: the parser reads a string several times faster than a stream.
    std::stringstream whole;
    whole << in.rdbuf();
    return read_json_text(std::move(whole).str(), max_depth);
}

}  // namespace saga
