/*
 * Turns the name of the running scene into a readable title and writes it to the label once,
 * before the first frame.
 */
#include "menus/LevelPlaceholder.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"

namespace {
constexpr std::string_view challengeSuffix = "Game";
}  // namespace

void LevelPlaceholder::onFirstFrame() {
    title->setText(titleOf(engine().activeScene().name()));
}

std::string LevelPlaceholder::titleOf(const std::string& sceneName) {
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    // An empty name also passes this test, since all_of holds for an empty range, and gives "Level
    // " with no number.
    if (std::all_of(sceneName.begin(), sceneName.end(), isDigit)) return "Level " + sceneName;
    if (sceneName.ends_with(challengeSuffix))
        return "Challenge " + sceneName.substr(0, sceneName.size() - challengeSuffix.size());
    // A named scene: its words apart ("FlyingLessons1" is "Flying Lessons 1").
    std::string title;
    for (size_t i = 0; i < sceneName.size(); ++i) {
        const unsigned char c = sceneName[i];
        // A space goes before a capital and before the first digit of a run, so "Level12" becomes
        // "Level 12".
        if (i > 0 && (std::isupper(c) || (isDigit(c) && !isDigit(sceneName[i - 1])))) title += ' ';
        title += static_cast<char>(c);
    }
    return title;
}

void LevelPlaceholder::describe(engine::Describer<LevelPlaceholder>& d) {
    d.field("title", &LevelPlaceholder::title);
}
