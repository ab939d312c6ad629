/*
 * Ties the map records' members to the field names under which scene data holds them; the story
 * lists its chapters and a chapter its levels, so describing the story reaches the whole map.
 */
#include "worldmap/LevelManagerRecords.h"

using Records = LevelManagerRecords;

void Records::Levels::describe(engine::Fields<Levels>& f) {
    // The road list vNextLevel has no field: its entries point into the map data, and every
    // drawing rebuilds them.
    f.field("order", &Levels::order)
        .field("name", &Levels::name)
        .field("vScene", &Levels::vScene)
        .field("description", &Levels::description)
        .field("score", &Levels::score)
        .field("vObject", &Levels::vObject)
        .field("vAnimator", &Levels::vAnimator)
        .field("vEndStageAnim", &Levels::vEndStageAnim)
        .field("vLevelSprite", &Levels::vLevelSprite)
        .field("Completed", &Levels::Completed)
        .field("CanShow", &Levels::CanShow)
        .field("Chapter", &Levels::Chapter)
        .field("Shown", &Levels::Shown);
}

void Records::Chapters::describe(engine::Fields<Chapters>& f) {
    f.field("order", &Chapters::order)
        .field("name", &Chapters::name)
        .field("vLevels", &Chapters::vLevels)
        .field("UnlockNextChapter", &Chapters::UnlockNextChapter);
}

void Records::StoryMode::describe(engine::Fields<StoryMode>& f) {
    f.field("vChapter", &StoryMode::vChapter).field("vScoreType", &StoryMode::vScoreType);
}
