#pragma once
#include <nlohmann/json.hpp>

#include "core/GameData.h"

/// The readable form of a progress record, used by the save tool and for the seed save: an object
/// whose keys are the field names, levelData an array of objects, a null array or entry as null.
class GameDataJson {
  public:
    static nlohmann::ordered_json toJson(const GameData& data);
    /// The record a JSON object describes. Every field must be given, and nothing else; throws
    /// std::invalid_argument naming the field ("levelData[3].starsAwarded") and what is wrong.
    static GameData fromJson(const nlohmann::ordered_json& json);
};
