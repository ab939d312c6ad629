/*
 * Goes over a scene's map data once and mends it in place, adding a line to one shared list for
 * each value it replaces. Three passes run in turn: the first renumbers chapters, the second
 * blanks unlock entries, the third resets star scores. Whether a chapter can be opened is judged
 * by its place and its levels, which no pass changes, so a wrong order value cannot lead an unlock
 * entry astray. The two public text helpers do the parsing for the passes and accept surrounding
 * blanks.
 */
#include "worldmap/MapDataCheck.h"

#include <charconv>

using ScoreType = LevelManagerRecords::ScoreType;

namespace {

constexpr std::string_view blanks = " \t\r\n";

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // The early return above keeps npos out of this sum. For " 7 " both searches give 1, so the
    // length is 1 - 1 + 1 = 1.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string chapterPlace(size_t chapter) {
    return "vStoryMode.vChapter[" + std::to_string(chapter) + "]";
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

void mendChapterOrders(LevelManagerRecords::StoryMode& map, std::vector<std::string>& refused) {
    for (size_t c = 0; c < map.vChapter.size(); ++c) {
        auto& chapter = map.vChapter[c];
        const int number = static_cast<int>(c) + 1;
        if (chapter.order == number) continue;
        // The line quotes the order the scene gave, so it is built before the order is
        // overwritten.
        refused.push_back(chapterPlace(c) + ".order " + std::to_string(chapter.order) +
                          " does not match the chapter's place; it counts as chapter " +
                          std::to_string(number));
        chapter.order = number;
    }
}

/// Why an UnlockNextChapter entry cannot open a chapter; empty when it can.
std::string entryFault(std::string_view entry, const LevelManagerRecords::StoryMode& map) {
    const auto number = MapDataCheck::wholeNumber(entry);
    if (!number) return "is not a chapter number";
    // This check must come before the lookup below, which uses the number minus one as an index.
    // With three chapters, 1 to 3 pass; 0, -1 and 4 stop here.
    if (*number < 1 || *number > static_cast<int>(map.vChapter.size())) return "names no chapter";
    if (map.vChapter[static_cast<size_t>(*number - 1)].vLevels.empty())
        return "names a chapter without levels";
    return {};
}

void mendUnlocks(LevelManagerRecords::StoryMode& map, std::vector<std::string>& refused) {
    for (size_t c = 0; c < map.vChapter.size(); ++c) {
        auto& entries = map.vChapter[c].UnlockNextChapter;
        for (size_t e = 0; e < entries.size(); ++e) {
            // A blank entry is a valid way to open nothing, so it is passed over without a line.
            // Entries blanked by an earlier run are therefore not reported again.
            if (MapDataCheck::isBlank(entries[e])) continue;
            const std::string fault = entryFault(entries[e], map);
            if (fault.empty()) continue;
            refused.push_back(chapterPlace(c) + ".UnlockNextChapter[" + std::to_string(e) + "] " +
                              inQuotes(entries[e]) + " " + fault + " (chapter " +
                              std::to_string(c + 1) + "); ignored");
            // The text is emptied but the entry stays in the list, so the indexes of later entries
            // in the reported lines still match the scene's data.
            entries[e].clear();
        }
    }
}

void mendStarScores(LevelManagerRecords::StoryMode& map, std::vector<std::string>& refused) {
    if (map.vScoreType != ScoreType::Stars) return;
    for (size_t c = 0; c < map.vChapter.size(); ++c) {
        auto& levels = map.vChapter[c].vLevels;
        for (size_t l = 0; l < levels.size(); ++l) {
            std::string& score = levels[l].score;
            // An empty score is left as it is, but one made of blanks alone is not empty and holds
            // no number, so it becomes "0".
            if (score.empty() || MapDataCheck::wholeNumber(score)) continue;
            refused.push_back(chapterPlace(c) + ".vLevels[" + std::to_string(l) + "].score " +
                              inQuotes(score) + " is not a whole number of stars (chapter " +
                              std::to_string(c + 1) + ", level " + std::to_string(l + 1) +
                              "); read as \"0\"");
            score = "0";
        }
    }
}

}  // namespace

std::vector<std::string> MapDataCheck::refuseInconsistencies(LevelManagerRecords::StoryMode& map) {
    std::vector<std::string> refused;
    mendChapterOrders(map, refused);
    mendUnlocks(map, refused);
    mendStarScores(map, refused);
    return refused;
}

std::optional<int> MapDataCheck::wholeNumber(std::string_view text) {
    std::string_view digits = trimmed(text);
    // from_chars reads a minus sign but not a plus, so the plus is taken off by hand. Without the
    // second check "+-5" would then be read as -5.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Both halves are needed: "12a" parses as 12 without an error but stops before the "a", while
    // empty text and numbers too large for an int set the error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool MapDataCheck::isBlank(std::string_view text) {
    return trimmed(text).empty();
}
