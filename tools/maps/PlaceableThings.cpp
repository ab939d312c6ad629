/*
 * Keeps one fixed table of templates, kinds and titles, and answers lookups over it. thingNamed
 * searches the table by template name or title, and kindOf and templateOf are built on it, so a
 * name in either form leads to the same entry. The two colour functions turn a kind into a Tiled
 * colour or a palette key. A second table, private to isDesignerField, is keyed by component class
 * instead and has no link to the first. Both tables are built on first use and stay unchanged
 * after that, so no call has to come first.
 */
#include "PlaceableThings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

// The order of entries matters: TiledProjectWriter walks this table to hand out ids to new tiles,
// and thingNamed stops at its first match. The writer also reads NAME.json from the templates
// folder for each entry, so a template name without such a file makes writing the project fail. It
// finds a tile's old id by template name, so changing that name gives the thing a new id, while a
// changed title keeps the id of a tile that carries the template property.
const std::vector<PlaceableThing>& placeableThings() {
    using enum ThingKind;
    // Built once, on the first call, and kept until the program ends. The string_views inside
    // point at string literals, so pointers and references into the table stay valid for as long.
    static const std::vector<PlaceableThing> things = {
        // Pickups.
        {"coin", Pickup, "Coin"},
        {"fly_coin", Pickup, "Flying coin"},
        {"big_coin", Pickup, "Big coin"},
        {"key_0", Pickup, "Key 1"},
        {"key_1", Pickup, "Key 2"},
        {"key_2", Pickup, "Key 3"},
        {"powerup", Pickup, "Magic power-up"},
        {"powerup2", Pickup, "Bonus power-up"},
        {"food", Pickup, "Food"},
        {"boss_key", Pickup, "Boss key"},
        {"red_key", Pickup, "Red key"},
        {"blue_key", Pickup, "Blue key"},
        {"purple_key", Pickup, "Purple key"},
        // Hazards.
        {"spikes", Hazard, "Spikes"},
        {"lava_rock", Hazard, "Lava rock"},
        {"water", Hazard, "Water"},
        {"kill_zone", Hazard, "Kill zone"},
        {"grab_left", Hazard, "Grab zone (left)"},
        {"grab_right", Hazard, "Grab zone (right)"},
        {"candle", Hazard, "Candle"},
        {"lightning", Hazard, "Lightning"},
        {"lightning_bolt", Hazard, "Lightning bolt"},
        {"falling_icicle", Hazard, "Falling icicle"},
        // Enemies.
        {"enemy_patrol", Enemy, "Patrolling beetle"},
        {"enemy_walker", Enemy, "Hedgehog"},
        {"enemy_spawner", Enemy, "Enemy spawner"},
        {"burrow", Enemy, "Burrow"},
        {"rock_chute", Enemy, "Rock chute"},
        {"canyon_beetle", Enemy, "Canyon beetle"},
        {"fish_spawner", Enemy, "Fish pond"},
        {"bomber_bee", Enemy, "Bee"},
        {"bee_activator", Enemy, "Bee trigger"},
        {"boss", Enemy, "Toad king"},
        {"boss_rock", Enemy, "Leaping rock"},
        {"boss_golem", Enemy, "Mesa golem"},
        {"boss_warden", Enemy, "Peak warden"},
        // Platforms.
        {"platform", Platform, "Plank ledge"},
        {"moving_platform", Platform, "Moving platform"},
        {"dropping_platform", Platform, "Dropping platform"},
        {"crumbling_platform", Platform, "Crumbling platform"},
        {"sign_platform", Platform, "Sign platform"},
        {"stair", Platform, "Stair"},
        {"crate", Platform, "Crate"},
        {"dragon", Platform, "Dragon"},
        {"arena_gate", Platform, "Arena gate"},
        {"lift_post", Platform, "Rope-lift post"},
        // The level's machinery: start and ends, checkpoints, switches, signs and lessons.
        {"marker", Machinery, "Marker"},
        {"checkpoint", Machinery, "Checkpoint"},
        {"lever", Machinery, "Lever"},
        {"level_end", Machinery, "Level end"},
        {"captive", Machinery, "Captive"},
        {"boss_sign", Machinery, "Boss sign"},
        {"wake_zone", Machinery, "Boss wake zone"},
        {"boss_key_drop", Machinery, "Boss key drop"},
        {"music_switch", Machinery, "Music switch"},
        {"help_sign", Machinery, "Help sign"},
        {"help_board", Machinery, "Help board"},
        {"caption", Machinery, "Caption"},
        {"colour_gate", Machinery, "Colour gate"},
        {"colour_gate_open", Machinery, "Colour gate (open)"},
        {"gate_gem", Machinery, "Gate gem"},
        {"key_tracker", Machinery, "Coloured key tracker"},
        {"waterfall", Machinery, "Waterfall"},
        {"waterfall_on", Machinery, "Waterfall switch (on)"},
        {"waterfall_off", Machinery, "Waterfall switch (off)"},
        {"lesson_door", Machinery, "Lesson door"},
        {"lesson_exit", Machinery, "Lesson exit"},
        {"lesson_end", Machinery, "Lesson end panel"},
        {"check_this", Machinery, "Run pointer"},
        {"hero_senses", Machinery, "Hero senses panel"},
        {"pointer_up", Machinery, "Double-jump pointer"},
        {"pointer_up2", Machinery, "Plank pointer"},
        {"up_point", Machinery, "Jump pointer"},
        {"wait_pointer", Machinery, "Fire pointer"},
        {"challenge", Machinery, "Challenge rule"},
        {"challenge_goal", Machinery, "Challenge goal"},
    };
    return things;
}

// Tests both names of an entry before going on to the next. The match is exact, case included:
// "Key 1" and "key_0" find the same entry, "key 1" finds none. Titles in the table start with a
// capital and template names are lower case, so one entry's title can't be taken for another's
// template name; new entries should keep to that. The pointer leads into the table and isn't the
// caller's to free.
const PlaceableThing* thingNamed(std::string_view name) {
    const auto& things = placeableThings();
    const auto it = std::find_if(things.begin(), things.end(), [&](const PlaceableThing& thing) {
        return thing.templateName == name || titleOf(thing) == name;
    });
    return it == things.end() ? nullptr : &*it;
}

// Takes a title as well as a template name, since it goes through thingNamed; an unknown or empty
// name gives nullopt.
std::optional<ThingKind> kindOf(std::string_view name) {
    const PlaceableThing* thing = thingNamed(name);
    return thing ? std::optional(thing->kind) : std::nullopt;
}

// The fallback serves an entry with an empty title: "arena_gate" would become "arena gate" and
// then "Arena gate", with just the first letter raised. thingNamed compares against this result,
// so an entry without a title can be found by its derived name too.
std::string titleOf(const PlaceableThing& thing) {
    if (!thing.title.empty()) return std::string(thing.title);
    std::string words(thing.templateName);
    std::replace(words.begin(), words.end(), '_', ' ');
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(words[0]));
    return words;
}

// Applying it twice changes nothing more: "Key 1" gives "key_0", which gives "key_0" again. A name
// the table doesn't hold comes back as it is, so the result doesn't tell a caller whether the
// template exists.
std::string templateOf(std::string_view className) {
    const PlaceableThing* thing = thingNamed(className);
    return std::string(thing ? thing->templateName : className);
}

// The two digits after # are the alpha, ff here for full opacity. The switch has no default, which
// lets a compiler warn when a new kind lacks a case; the return below it serves a value outside
// the enumerators.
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

// Runs parallel to kindColour, so a new kind needs a case in both; without one here it would share
// the key 'S' with unknown values.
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

// Looks up the class first and then the field, both by exact spelling, so a class that isn't
// listed has no designer fields. className is a component's class as the template's "class" entry
// holds it, not a template name or a title. TiledProjectWriter leaves out a field for which this
// is false, so removing an entry drops the property from both the object types and the project's
// classes.
bool isDesignerField(std::string_view className, std::string_view field) {
    // The keys must keep their spelling, odd as some are: "LightngOffOn" matches just a component
    // whose class is spelled that way. A respelled key raises no error; its fields simply stop
    // being offered. Listing a field isn't enough to make it a property either, since the registry
    // must also know it, with a type that tiledType can name.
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
        {"DragonRidePLatform", {"pos1", "pos2", "speed", "startPos", "endPause"}},
        {"DroppingPlatform", {"droppingDelay"}},
        {"SamplePlatform", {"droppingDelay"}},
        {"EnemyPatrol", {"leftBound", "rightBound", "speed", "minDelay", "maxDelay"}},
        {"EnemySpawner", {"enemy", "spawnDelay"}},
        {"FallingIcicle", {"senseWidth"}},
        {"FishSpawner", {"fish", "spawnDelay"}},
        {"HeroSenses", {"checkPoint"}},
        {"checkThis", {"checkPoint"}},
        {"doorOpen", {"checkPoint"}},
        {"LeverCtrl", {"dog", "stairs"}},
        {"LightngOffOn", {"On", "phase"}},
        {"MovingPlatform", {"pos1", "pos2", "speed", "startPos", "endPause"}},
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
