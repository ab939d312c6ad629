#include "PlaceableThings.h"

#include <algorithm>
#include <map>
#include <set>

const std::vector<PlaceableThing>& placeableThings() {
    using enum ThingKind;
    static const std::vector<PlaceableThing> things = {
        // Pickups.
        {"coin", Pickup},
        {"fly_coin", Pickup},
        {"big_coin", Pickup},
        {"key_0", Pickup},
        {"key_1", Pickup},
        {"key_2", Pickup},
        {"powerup", Pickup},
        {"powerup2", Pickup},
        {"food", Pickup},
        {"boss_key", Pickup},
        {"red_key", Pickup},
        {"blue_key", Pickup},
        {"purple_key", Pickup},
        // Hazards.
        {"spikes", Hazard},
        {"lava_rock", Hazard},
        {"water", Hazard},
        {"kill_zone", Hazard},
        {"grab_left", Hazard},
        {"grab_right", Hazard},
        {"candle", Hazard},
        {"lightning", Hazard},
        {"lightning_bolt", Hazard},
        // Enemies.
        {"enemy_patrol", Enemy},
        {"enemy_walker", Enemy},
        {"enemy_spawner", Enemy},
        {"burrow", Enemy},
        {"canyon_beetle", Enemy},
        {"fish_spawner", Enemy},
        {"bomber_bee", Enemy},
        {"bee_activator", Enemy},
        {"boss", Enemy},
        {"boss_rock", Enemy},
        {"boss_golem", Enemy},
        // Platforms.
        {"platform", Platform},
        {"moving_platform", Platform},
        {"dropping_platform", Platform},
        {"crumbling_platform", Platform},
        {"sign_platform", Platform},
        {"stair", Platform},
        {"crate", Platform},
        {"dragon", Platform},
        {"arena_gate", Platform},
        {"lift_post", Platform},
        // The level's machinery: start and ends, checkpoints, switches, signs and lessons.
        {"marker", Machinery},
        {"checkpoint", Machinery},
        {"lever", Machinery},
        {"level_end", Machinery},
        {"captive", Machinery},
        {"boss_sign", Machinery},
        {"wake_zone", Machinery},
        {"boss_key_drop", Machinery},
        {"music_switch", Machinery},
        {"help_sign", Machinery},
        {"help_board", Machinery},
        {"caption", Machinery},
        {"colour_gate", Machinery},
        {"colour_gate_open", Machinery},
        {"gate_gem", Machinery},
        {"key_tracker", Machinery},
        {"waterfall", Machinery},
        {"waterfall_on", Machinery},
        {"waterfall_off", Machinery},
        {"lesson_door", Machinery},
        {"lesson_exit", Machinery},
        {"lesson_end", Machinery},
        {"check_this", Machinery},
        {"hero_senses", Machinery},
        {"pointer_up", Machinery},
        {"pointer_up2", Machinery},
        {"up_point", Machinery},
        {"wait_pointer", Machinery},
    };
    return things;
}

std::optional<ThingKind> kindOf(std::string_view templateName) {
    const auto& things = placeableThings();
    const auto it = std::find_if(things.begin(), things.end(), [&](const PlaceableThing& thing) {
        return thing.templateName == templateName;
    });
    return it == things.end() ? std::nullopt : std::optional(it->kind);
}

std::string kindColour(ThingKind kind) {
    switch (kind) {
        case ThingKind::Pickup:
            return "#ffffd23f";  // gold
        case ThingKind::Hazard:
            return "#ffec4a42";  // red
        case ThingKind::Enemy:
            return "#ffa062e8";  // purple
        case ThingKind::Platform:
            return "#ffb07340";  // wood
        case ThingKind::Machinery:
            return "#ff4a90ec";  // blue
    }
    return "#ffa0a0a4";
}

char kindPaletteKey(ThingKind kind) {
    switch (kind) {
        case ThingKind::Pickup:
            return 'Y';
        case ThingKind::Hazard:
            return 'R';
        case ThingKind::Enemy:
            return 'P';
        case ThingKind::Platform:
            return '2';
        case ThingKind::Machinery:
            return 'U';
    }
    return 'S';
}

bool isDesignerField(std::string_view className, std::string_view field) {
    static const std::map<std::string_view, std::set<std::string_view>> fields = {
        {"SpriteRenderer", {"sprite", "flipX", "flipY", "color"}},
        {"BoxCollider", {"size", "offset"}},
        {"CircleCollider", {"radius"}},
        {"WorldText", {"text", "color", "size", "alignment"}},
        {"BeeActivator", {"bee"}},
        {"BlueKeyCtrl", {"ActivateDoor", "Bluekey"}},
        {"redKeyCtrl", {"ActivateDoor", "redkey"}},
        {"PurpleKeyCtrl", {"ActivateDoor", "Booltrack", "bkey", "purplekey", "rKey"}},
        {"BomberBeeAI", {"beeSpeed", "destroyBeeDelay"}},
        {"BossKeyDrop", {"boss", "bossKey"}},
        {"BossONs", {"bossOn"}},
        {"BossOneAI", {"delayBeforeFiring", "health", "jumpDelay", "jumpSpeed", "startJumpingAt"}},
        {"BossRockAI", {"delay", "jumpSpeed"}},
        {"CoinCtrl", {"speed"}},
        {"Complete", {"levelcomplete"}},
        {"DragonRidePLatform", {"pos1", "pos2", "speed", "startPos"}},
        {"DroppingPlatform", {"droppingDelay"}},
        {"SamplePlatform", {"droppingDelay"}},
        {"EnemyPatrol", {"leftBound", "rightBound", "speed", "minDelay", "maxDelay"}},
        {"EnemySpawner", {"enemy", "spawnDelay"}},
        {"FishSpawner", {"fish", "spawnDelay"}},
        {"HeroSenses", {"checkPoint"}},
        {"checkThis", {"checkPoint"}},
        {"doorOpen", {"checkPoint"}},
        {"LeverCtrl", {"dog", "stairs"}},
        {"LightngOffOn", {"On"}},
        {"MovingPlatform", {"pos1", "pos2", "speed", "startPos"}},
        {"OffwaterFall", {"waterfallOff"}},
        {"PlayWaterFall", {"waterfallOn"}},
        {"ShowHelpSign", {"SignOn"}},
        {"SignCtrl", {"bossOn"}},
        {"SimpleMovement", {"Speedz"}},
        {"StrikeWarning", {"lead"}},
        {"SkipToScene", {"scene", "byEscape", "byTap"}},
        {"SwitchMusicTrigger", {"newTrack"}},
    };
    const auto it = fields.find(className);
    return it != fields.end() && it->second.contains(field);
}
