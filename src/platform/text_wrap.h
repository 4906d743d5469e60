#pragma once

#include <functional>
#include <string>
#include <vector>

namespace saga {

// Breaks `text` into lines no wider than `width` by `measure`, at spaces; a line break in the
// text always breaks. A word wider than `width` stands on a line of its own, unbroken.
std::vector<std::string> wrap_lines(const std::string& text, float width,
                                    const std::function<float(const std::string&)>& measure);

}  // namespace saga
