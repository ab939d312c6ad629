/*
 * Gives access by index to the key flags and level entries of the progress record. Each accessor
 * first makes sure that the array is not null, then lets engine::at pick the element; for levels,
 * the entry itself is tested last. describe lists the members under their scene data names.
 */
#include "core/GameData.h"

#include <string>

#include "platform/core/Errors.h"

namespace {

/// The array held by an optional member (const or not); throws when it is null.
template <class Optional>
auto& present(Optional& array, const char* name) {
    if (!array) throw engine::MissingReference(std::string("the progress record has no ") + name);
    return *array;
}

template <class Entry>
auto& entry(Entry& level, int n) {
    if (!level) throw engine::MissingReference("levelData[" + std::to_string(n) + "] is null");
    return *level;
}

}  // namespace

// The result is a std::vector<bool> proxy, not a bool, so even a copy kept with auto writes to the
// record.
GameData::KeyFlags::reference GameData::key(int n) {
    return engine::at(present(keyFound, "keyFound"), n);
}

bool GameData::key(int n) const {
    return engine::at(present(keyFound, "keyFound"), n);
}

LevelData& GameData::level(int n) {
    return entry(engine::at(present(levelData, "levelData"), n), n);
}

const LevelData& GameData::level(int n) const {
    return entry(engine::at(present(levelData, "levelData"), n), n);
}

void GameData::describe(engine::Fields<GameData>& fields) {
    fields.field("coinCount", &GameData::coinCount)
        .field("lives", &GameData::lives)
        .field("score", &GameData::score)
        .field("keyFound", &GameData::keyFound)
        .field("levelData", &GameData::levelData)
        .field("isFirstBoot", &GameData::isFirstBoot)
        .field("playSound", &GameData::playSound)
        .field("playMusic", &GameData::playMusic);
}
