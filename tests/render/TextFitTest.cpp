/*
 * Runs fitText over a table of texts and boxes with a made-up font whose widths are easy to work
 * out, then checks the laid-out text. Each case is held to the same rules: no line wider than the
 * box, the stack of lines no taller, and no word lost or moved. Exact line breaks are compared
 * just where a case lists them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/TextFit.h"

namespace {

/// A font whose every character is half a line height wide.
float halfEmWide(std::string_view line, float lineHeight) {
    return static_cast<float>(line.size()) * lineHeight / 2;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    // A final line break adds no empty line, and empty text gives no lines at all.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string wordsOf(const std::string& text) {
    std::string joined;
    std::stringstream in(text);
    // A space and a line break part words alike, so moved breaks make no difference.
    for (std::string word; in >> word;) joined += word + " ";
    return joined;
}

struct Fit {
    const char* name;
    std::string text;
    float width, height;
    std::vector<std::string> lines;  ///< as laid out; empty: only checked to fit
    bool smaller;                    ///< drawn smaller than asked
};

void PrintTo(const Fit& fit, std::ostream* out) {
    *out << fit.name;
}

class TextFit : public testing::TestWithParam<Fit> {};

// Lines of 1 unit: 2 characters a unit across.
TEST_P(TextFit, EveryLineKeepsInsideTheBoxWithItsWordsInOrder) {
    const Fit& fit = GetParam();
    const engine::FittedText laid =
        engine::fitText(fit.text, {fit.width, fit.height}, 1, halfEmWide);
    const std::vector<std::string> lines = linesOf(laid.text);
    if (!fit.lines.empty()) {
        EXPECT_EQ(lines, fit.lines);
    }
    for (const std::string& line : lines)
        EXPECT_LE(halfEmWide(line, laid.lineHeight), fit.width) << line;
    EXPECT_LE(static_cast<float>(lines.size()) * laid.lineHeight, fit.height);
    EXPECT_EQ(laid.lineHeight < 1, fit.smaller) << laid.lineHeight;
    EXPECT_EQ(wordsOf(laid.text), wordsOf(fit.text));
}

// "the thorns" has 10 characters, 5 units, and may fill a box of 5 exactly. "Unbelievable" has 12,
// 6 units, so a box of 3 needs a line height of 0.5 or less.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFit,
    testing::Values(
        Fit{"FitsAsItIs", "Jump!", 5, 2, {"Jump!"}, false},
        Fit{"BreaksBetweenWords", "Jump over the thorns", 5, 4, {"Jump over", "the thorns"}, false},
        Fit{"KeepsItsOwnLineBreaks", "Hi\nthere you", 6, 3, {"Hi", "there you"}, false},
        Fit{"TooManyLinesShrink", "one two three four five six", 4, 2, {}, true},
        Fit{"AWordWiderThanTheBoxShrinks", "Unbelievable", 3, 2, {"Unbelievable"}, true},
        Fit{"ASignsLongFirstLine",
            "Lightning strikes the iron rods in turn.\nWatch the rhythm, then run!",
            8.4f,
            3.4f,
            {},
            true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
