/*
 * Checks how wrap_lines splits a text into lines, using a table of texts and widths and a
 * measuring function that counts characters.
 */
#include "platform/text_wrap.h"

#include <gtest/gtest.h>

namespace saga {
namespace {

// Every character is one pixel wide, so widths read as lengths.
float length(const std::string& s) { return static_cast<float>(s.size()); }

struct WrapCase {
    const char* kind;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(TextWrapTest, BreaksAtWordBoundariesWithinTheWidth) {
    // In the second case "the quick" takes 9 of 10, and adding " brown" would make 15. In the
    // last, "aa bb" fills all 5 once its spaces shrink to one.
    const WrapCase cases[] = {
        {"fits on one line", "the quick fox", 20, {"the quick fox"}},
        {"breaks before the word that overflows", "the quick brown fox", 10, {"the quick", "brown fox"}},
        {"a line exactly as wide as the width stays", "abcd efgh", 9, {"abcd efgh"}},
        {"a word wider than the width stands alone", "a enormousword b", 5, {"a", "enormousword", "b"}},
        {"line breaks in the text always break", "one\ntwo three", 20, {"one", "two three"}},
        {"an empty line is kept", "one\n\ntwo", 20, {"one", "", "two"}},
        {"runs of spaces do not make empty words", "aa   bb  cc", 5, {"aa bb", "cc"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(wrap_lines(c.text, c.width, length), c.lines);
    }
}

}  // namespace
}  // namespace saga
