#pragma once
#include <cstdint>

#include "platform/core/FieldCodec.h"

/// The saved progress of one level, found by its position in GameData::levelData. A new entry
/// holds zeros and false; real values come from the save file or from scene data.
struct LevelData {
    /// Carried in the file; entries are found by array position, never by this number.
    std::int32_t levelNumber = 0;
    bool isUnlocked = false;
    /// Stars earned in the level, 0 to 3.
    std::int32_t starsAwarded = 0;

    bool operator==(const LevelData&) const = default;

    /// The field names scene data uses (the member names of the save file).
    static void describe(engine::Fields<LevelData>& fields);
};
