/*
 * Lists the members of a level entry under their scene data names.
 */
#include "core/LevelData.h"

void LevelData::describe(engine::Fields<LevelData>& fields) {
    fields.field("levelNumber", &LevelData::levelNumber)
        .field("isUnlocked", &LevelData::isUnlocked)
        .field("starsAwarded", &LevelData::starsAwarded);
}
