/*
 * Lays text out for a box by breaking it at spaces and, while the result is too wide or too tall,
 * shrinking the line height and breaking the original text again. fitText runs that loop, wrap
 * makes one layout at a given height, and words splits a line for it.
 */
#include "platform/render/TextFit.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

/// Each step down makes the text this much smaller; the lines are broken anew at each.
constexpr float shrinkStep = 0.92f;
/// Enough steps to bring any text of a sign to a few hundredths of its height.
constexpr int mostSteps = 60;

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> found;
    size_t start = 0;
    while (start < line.size()) {
        if (line[start] == ' ') {
            ++start;
            continue;
        }
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        found.push_back(line.substr(start, end - start));
        start = end;
    }
    return found;
}

// fitsWidth turns false as soon as one line measures wider than the box and stays false for that
// layout.
struct Wrapped {
    std::string text;
    int lines = 0;
    bool fitsWidth = true;
};

Wrapped wrap(std::string_view text, float width, float lineHeight, const MeasureLine& measure) {
    Wrapped out;
    auto endLine = [&](const std::string& line) {
        if (out.lines++ > 0) out.text += '\n';
        out.text += line;
        out.fitsWidth = out.fitsWidth && measure(line, lineHeight) <= width;
    };
    size_t start = 0;
    while (true) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        for (std::string_view word : words(text.substr(start, end - start))) {
            std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
            // A word alone on its line is not broken: if too wide it goes out whole, and fitsWidth
            // sends fitText to a smaller height.
            if (!line.empty() && measure(longer, lineHeight) > width) {
                endLine(line);
                longer = std::string(word);
            }
            line = std::move(longer);
        }
        endLine(line);
        if (end >= text.size()) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

FittedText fitText(std::string_view text, Vec2 box, float lineHeight, const MeasureLine& measure) {
    float height = lineHeight;
    Wrapped wrapped = wrap(text, box.x, height, measure);
    // Two lines at height 0.6 in a box 1 high need 1.2; if they stay two, three steps give 0.467
    // and 0.93, which fits. After the last step the layout is returned as it is.
    for (int step = 0; step < mostSteps; ++step) {
        if (wrapped.fitsWidth && static_cast<float>(wrapped.lines) * height <= box.y) break;
        height *= shrinkStep;
        wrapped = wrap(text, box.x, height, measure);
    }
    return {std::move(wrapped.text), height};
}

}  // namespace engine
