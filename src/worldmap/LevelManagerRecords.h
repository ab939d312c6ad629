#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/render/Animator.h"
#include "platform/render/Polyline.h"
#include "platform/render/SpriteRenderer.h"

/// The world map's records, as the level designer places them in the scene. LS_LevelManager
/// takes them over (LS_LevelManager::Levels, ::Chapters, …); they live apart so that the map
/// character's record can name a level too.
///
/// A level is held by its chapter, by value; every other record that names a level (a road's
/// destination, the character's level, the walk's destination) points into the map data, which
/// keeps its shape for the life of the scene.
struct LevelManagerRecords {
    /// How scores are entered and shown; stored in scene data as 0 to 3.
    enum class ScoreType { Stars = 0, Numbers = 1, Times = 2, Nothing = 3 };
    friend constexpr std::array<std::string_view, 4> enumNames(ScoreType) {
        return {"Stars", "Numbers", "Times", "Nothing"};
    }

    struct Levels;

    /// One drawn road, from the level that lists it to vNextLevel.
    struct LevelsDest {
        /// The road's band; it lives on vCurObj.
        engine::Ref<engine::Polyline> vLineRenderer;
        /// The road's object, a child of the source level's marker.
        engine::Ref<engine::GameObject> vCurObj;
        /// Where the road ends: the destination marker's position when it was drawn.
        engine::Vec3 vNextPosition;
        Levels* vNextLevel = nullptr;
    };

    /// Where a road from a level would end, and the level there.
    struct NextPosLevels {
        engine::Vec3 vNextPosition;
        Levels* vNextLevel = nullptr;
    };

    struct Levels {
        /// Number within the chapter, from 1; the level numbered as the chapter's level count
        /// is its last.
        int order = 0;
        /// Shown in the level panel.
        std::string name;
        /// The scene that Play loads for this level; empty: the level has none yet.
        std::string vScene;
        std::string description;
        /// As text, by the map's score mode: a star count ("2"), a number, or "m:ss".
        std::string score = "0";
        /// The marker: a sprite renderer and a collider that the pointer ray hits. Its roads
        /// and its score badge are made its children.
        engine::Ref<engine::GameObject> vObject;
        /// The roads leaving the level; rebuilt by every drawing of the map.
        std::vector<LevelsDest> vNextLevel;
        /// Optional; its trigger vEndStageAnim fires when the level is completed.
        engine::Ref<engine::Animator> vAnimator;
        std::string vEndStageAnim;
        /// The marker's renderer, stored by every drawing.
        engine::Ref<engine::SpriteRenderer> vLevelSprite;
        bool Completed = false;
        /// Shown although no earlier level of its chapter is completed or shown.
        bool CanShow = false;
        /// The chapter's number, filled in when the level is looked up by its marker.
        int Chapter = 0;
        /// Revealed: walks to the level depend on it.
        bool Shown = false;

        static void describe(engine::Fields<Levels>& f);
    };

    struct Chapters {
        /// Number from 1; the chapter numbered k stands at position k − 1 of the map.
        int order = 1;
        /// Not shown by the map.
        std::string name;
        /// Position 0 is the chapter's entry level.
        std::vector<Levels> vLevels;
        /// Numbers, as decimal text, of the chapters whose entry levels open when this
        /// chapter's last level is completed; blank entries are ignored.
        std::vector<std::string> UnlockNextChapter;

        static void describe(engine::Fields<Chapters>& f);
    };

    /// The whole map.
    struct StoryMode {
        std::vector<Chapters> vChapter;
        ScoreType vScoreType = ScoreType::Stars;

        static void describe(engine::Fields<StoryMode>& f);
    };
};
