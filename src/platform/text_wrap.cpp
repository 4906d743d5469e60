/*
 * Wraps text greedily: the words of each newline-separated paragraph join the current line until
 * the caller's measure finds it too wide.
 */
#include "platform/text_wrap.h"

namespace saga {

std::vector<std::string> wrap_lines(const std::string& text, float width,
                                    const std::function<float(const std::string&)>& measure) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find('\n', begin);
        std::string paragraph = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        std::string line;
        std::size_t at = 0;
        while (at <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            std::string word = paragraph.substr(at, space == std::string::npos ? std::string::npos : space - at);
            // Repeated, leading or trailing spaces give empty words; skipping them drops the extra
            // spaces.
            if (!word.empty()) {
                std::string longer = line.empty() ? word : line + " " + word;
                // At width 5, one unit per character, "aa bb cc" gives "aa bb", then "cc".
                if (!line.empty() && measure(longer) > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = longer;
                }
            }
            if (space == std::string::npos) break;
            at = space + 1;
        }
        // Pushed even when empty, so blank lines survive and empty text yields one empty line.
        lines.push_back(line);
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return lines;
}

}  // namespace saga
