#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace saga {

// What is wrong with a JSON text: where (a JSON path, "" for the text as a whole) and what.
struct JsonFault {
    std::string where;
    std::string what;
};

// Reads JSON text in one pass, in time linear in its length. Refuses values nested deeper than
// `max_depth` arrays and objects (the reader would otherwise recurse past the stack on the way
// out) and an object that names a key twice (which would silently keep only the last). Throws
// JsonFault.
nlohmann::json read_json_text(std::string_view text, int max_depth);

// The same for a whole file. Only a regular file is read (a FIFO or a device would be read for
// ever): anything else is "no such file".
nlohmann::json read_json_file(const std::string& path, int max_depth);

}  // namespace saga
