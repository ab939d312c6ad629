#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worldmap/LevelManagerRecords.h"

/// What the world map cannot use in the data a scene gives it, found as the scene loads: a
/// chapter whose order does not match its place, an UnlockNextChapter entry that is not a
/// chapter number or names no chapter with levels, and, in star mode, a score that is not a
/// whole number. Each such value is refused with one line naming its place, and the value the
/// map can use takes its place (the chapter's own number, a blank entry, the score "0"), so
/// the map draws everything else as it stands.
class MapDataCheck {
  public:
    /// Mends the map data; returns one line per value refused, in the order of the data.
    static std::vector<std::string> refuseInconsistencies(LevelManagerRecords::StoryMode& map);

    /// A decimal whole number with an optional sign and surrounding blanks, as the map's text
    /// fields hold numbers; nothing for any other text or a number out of range.
    static std::optional<int> wholeNumber(std::string_view text);
    /// Whether the text holds nothing but blanks.
    static bool isBlank(std::string_view text);
};
