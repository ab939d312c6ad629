/*
 * Converts the progress record to a JSON object and back. Reading checks the set of keys before it
 * fetches a value, so the later lookups with at() find their key, and the first value of the wrong
 * kind ends the conversion. Both directions keep a null array apart from an empty one and leave
 * null level entries in place, because a level is known by its position. The helpers hand a path
 * down for the error text.
 */
#include "core/GameDataJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/SaveFormat.h"

namespace {

using json = nlohmann::ordered_json;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument(where + ": " + what);
}

/// Checks that object is an object with exactly the keys names.
template <std::size_t N>
void expectKeys(const json& object, const std::array<std::string_view, N>& names,
                const std::string& where) {
    if (!object.is_object()) fail(where, "expected an object");
    for (std::string_view name : names)
        if (!object.contains(name)) fail(where, "missing field '" + std::string(name) + "'");
    // The first loop finds missing names only; this one catches extra keys, such as a misspelt
    // name beside the right one.
    for (const auto& [key, value] : object.items())
        if (std::find(names.begin(), names.end(), key) == names.end())
            fail(where, "unknown field '" + key + "'");
}

// Builds the path for an error: an empty where gives "lives", while "levelData[3]" gives
// "levelData[3].isUnlocked".
std::string member(const std::string& where, std::string_view name) {
    return where.empty() ? std::string(name) : where + "." + std::string(name);
}

std::int32_t int32(const json& object, std::string_view name, const std::string& where) {
    const json& value = object.at(std::string(name));
    if (!value.is_number_integer() ||
        value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        fail(member(where, name), "expected a 32-bit whole number");
    return value.get<std::int32_t>();
}

// Takes JSON true and false only; 0, 1 and null are refused.
bool boolean(const json& value, const std::string& where) {
    if (!value.is_boolean()) fail(where, "expected true or false");
    return value.get<bool>();
}

bool boolean(const json& object, std::string_view name, const std::string& where) {
    return boolean(object.at(std::string(name)), member(where, name));
}

std::optional<GameData::KeyFlags> keys(const json& value) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_array()) fail("keyFound", "expected an array of true/false or null");
    GameData::KeyFlags flags;
    for (std::size_t i = 0; i < value.size(); ++i)
        flags.push_back(boolean(value[i], "keyFound[" + std::to_string(i) + "]"));
    return flags;
}

LevelData level(const json& value, const std::string& where) {
    expectKeys(value, saveformat::levelDataMembers, where);
    // The values must stand in the order of LevelData's members. Braced initialisers run left to
    // right, so levelNumber is checked first.
    return {int32(value, "levelNumber", where), boolean(value, "isUnlocked", where),
            int32(value, "starsAwarded", where)};
}

std::optional<GameData::Levels> levels(const json& value) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_array()) fail("levelData", "expected an array of levels or null");
    GameData::Levels entries;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A null entry is added as an empty optional, not skipped: in [null, {...}] the object
        // must stay at index 1.
        if (value[i].is_null())
            entries.emplace_back();
        else
            entries.push_back(level(value[i], "levelData[" + std::to_string(i) + "]"));
    }
    return entries;
}

}  // namespace

nlohmann::ordered_json GameDataJson::toJson(const GameData& data) {
    json out = json::object();
    out["coinCount"] = data.coinCount;
    out["lives"] = data.lives;
    out["score"] = data.score;
    out["keyFound"] = data.keyFound ? json(*data.keyFound) : json(nullptr);
    // Stays null when levelData is null; a levelData without entries becomes [] instead.
    json entries = nullptr;
    if (data.levelData) {
        entries = json::array();
        // In a braced list of pairs that each start with a string, nlohmann::json sees an object,
        // not an array of arrays.
        for (const auto& level : *data.levelData)
            entries.push_back(level ? json{{"levelNumber", level->levelNumber},
                                           {"isUnlocked", level->isUnlocked},
                                           {"starsAwarded", level->starsAwarded}}
                                    : json(nullptr));
    }
    out["levelData"] = std::move(entries);
    out["isFirstBoot"] = data.isFirstBoot;
    out["playSound"] = data.playSound;
    out["playMusic"] = data.playMusic;
    return out;
}

GameData GameDataJson::fromJson(const nlohmann::ordered_json& json) {
    expectKeys(json, saveformat::gameDataMembers, "the record");
    GameData data;
    data.coinCount = int32(json, "coinCount", "");
    data.lives = int32(json, "lives", "");
    data.score = int32(json, "score", "");
    data.keyFound = keys(json.at("keyFound"));
    data.levelData = levels(json.at("levelData"));
    data.isFirstBoot = boolean(json, "isFirstBoot", "");
    data.playSound = boolean(json, "playSound", "");
    data.playMusic = boolean(json, "playMusic", "");
    return data;
}
