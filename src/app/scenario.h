#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/registry.h"
#include "platform/codec.h"


namespace saga {

// Scripted, headless playtests. A scenario file holds one command a line; `#` at the start of a
// line, or followed by a blank, starts a comment (`#Name` is a template literal). Each file runs
// in a fresh game: an empty in-memory save store, class-wide values as at start-up, no objects,
// the random source seeded with 0, a fresh advert stand-in and debug log.

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Near };
std::optional<CompareOp> parse_compare_op(std::string_view text);

// How an expect compares the value it reads with the value written in the file. Numbers compare
// at the game's 32-bit float precision (integers exactly), `~=` within 0.0001; vectors (arrays of
// 2 or 3 numbers) component-wise, over the components the expected value gives; texts, booleans
// and null only with == and !=. `error` is set when the two cannot be compared that way.
struct Comparison {
    bool holds = false;
    std::string error;
};
Comparison compare_values(const json& actual, CompareOp op, const json& expected);

// Runs the files in order. Failed expects and `print` output go to `out`, ending with the line
// "N passed, M failed". A malformed line, an unknown scene or a path that names nothing stops the
// run with one line "FILE:LINE: what is wrong" on `err`. Returns 0 when every expect held, 1 when
// one failed, 2 when the run stopped. Scene names come from the scene list of `assets`; other
// scene paths are relative to the scenario file's folder. `frame_limit` bounds the frames each
// file may run (`step`, `key tap`): past it the run stops as at a malformed line. Files that run
// unchecked input (the fuzz target) set it, so every run ends soon; the game's own runs never do.
// With `record`, the one file's run is written there as a replay: it must begin with its `scene`
// line and hold no `restart`, since a replay is one run from one scene.
constexpr long long no_frame_limit = -1;
int run_scenarios(const std::vector<std::string>& files, const Registry& registry, const std::string& assets,
                  std::ostream& out, std::ostream& err, long long frame_limit = no_frame_limit,
                  const std::string& record = {});

}  // namespace saga
