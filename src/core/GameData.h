#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/LevelData.h"
#include "platform/core/FieldCodec.h"

/// All of the player's progress: the record that the save file holds. Members are in the order of
/// the file's members. A new record holds zeros, false and null arrays; real values come from the
/// file or from a record placed with a component in a scene.
///
/// Arrays may be null (std::nullopt), as in the file, and so may single levelData entries. The
/// accessors below read and change them by index and throw when the array or the entry is null
/// (engine::MissingReference) or the index lies outside the array (engine::IndexOutOfRange);
/// either ends the running step, leaving the record as it was.
///
///     data.key(1) = true;                 // key 1 found
///     data.level(n).starsAwarded = stars;
///     if (data.level(n).isUnlocked) ...
struct GameData {
    using KeyFlags = std::vector<bool>;
    using Levels = std::vector<std::optional<LevelData>>;

    std::int32_t coinCount = 0;
    /// Remaining lives, shown as hearts.
    std::int32_t lives = 0;
    std::int32_t score = 0;
    /// One flag per key of a level, by key number (0, 1, 2).
    std::optional<KeyFlags> keyFound;
    /// One entry per level, by level number.
    std::optional<Levels> levelData;
    /// True until the first level start has reset the counters.
    bool isFirstBoot = false;
    bool playSound = false;
    bool playMusic = false;

    /// Key flag n, assignable (`key(n) = true`).
    KeyFlags::reference key(int n);
    bool key(int n) const;
    /// The entry of level n.
    LevelData& level(int n);
    const LevelData& level(int n) const;

    bool operator==(const GameData&) const = default;

    /// The field names scene data uses (the member names of the save file); null places a null
    /// array or entry.
    static void describe(engine::Fields<GameData>& fields);
};
