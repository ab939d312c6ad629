#pragma once
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/LS_Direction.h"
#include "worldmap/LevelManagerRecords.h"

/// The map character: how it walks and is animated (set in the scene), and where it stands in
/// the level graph (kept by LS_LevelManager).
struct LS_Character {
    /// Animate by cycling the frames of the facing.
    bool Use2DAnimation = true;
    /// Animate also while standing still.
    bool playeralwayswalking = true;
    /// Turn to face the destination when a walk begins.
    bool canchangedirection = true;
    /// Seconds per animation frame.
    float AnimationSpeed = 0.3f;
    /// The main camera follows the character: across at the distance it was placed from it, and
    /// up and down to the chapter the character is on (see LS_LevelManager::vChapterViewDrop).
    bool CameraFollowCharacter = false;
    /// Walk by pointing at levels (true) or by the direction axes (false).
    bool UseMousetoMove = true;
    LS_Direction vDirection = LS_Direction::Down;
    /// Animation frames per facing. They should hold the same number of frames, as the frame
    /// number carries over when the facing changes; a shorter list starts again at its first
    /// frame, and an empty one leaves the picture as it is.
    std::vector<engine::Sprite> vLeftSprite;
    std::vector<engine::Sprite> vRightSprite;
    std::vector<engine::Sprite> vDownSprite;
    std::vector<engine::Sprite> vUpSprite;
    /// The character on the map.
    engine::Ref<engine::GameObject> vPlayerObj;
    /// The character's renderer; taken from vPlayerObj before the first frame.
    engine::Ref<engine::SpriteRenderer> vPlayerSpriteRenderer;
    /// The level the character stands on (in the map data of LS_LevelManager).
    LevelManagerRecords::Levels* vPlayerLevel = nullptr;

    static void describe(engine::Fields<LS_Character>& f);
};
