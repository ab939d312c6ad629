/*
 * Lists the character settings that are read by name as part of a larger record.
 */
#include "worldmap/LS_Character.h"

// vPlayerLevel is left out because it points into the live map data; LS_LevelManager sets it on
// the first frame and again after each walk.
void LS_Character::describe(engine::Fields<LS_Character>& f) {
    f.field("Use2DAnimation", &LS_Character::Use2DAnimation)
        .field("playeralwayswalking", &LS_Character::playeralwayswalking)
        .field("canchangedirection", &LS_Character::canchangedirection)
        .field("AnimationSpeed", &LS_Character::AnimationSpeed)
        .field("CameraFollowCharacter", &LS_Character::CameraFollowCharacter)
        .field("UseMousetoMove", &LS_Character::UseMousetoMove)
        .field("vDirection", &LS_Character::vDirection)
        .field("vLeftSprite", &LS_Character::vLeftSprite)
        .field("vRightSprite", &LS_Character::vRightSprite)
        .field("vDownSprite", &LS_Character::vDownSprite)
        .field("vUpSprite", &LS_Character::vUpSprite)
        .field("vPlayerObj", &LS_Character::vPlayerObj)
        .field("vPlayerSpriteRenderer", &LS_Character::vPlayerSpriteRenderer);
}
