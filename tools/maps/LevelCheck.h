#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

/// The level check of `pawtrials-maps check`: what a map that loads may still get wrong, found
/// on the scene the map reader made of it (so it sees tile layers and objects, however they
/// were placed in Tiled, as the game does). Each finding names the map, the layer and the
/// object id or tile column: "maps/1.tmj: layer 'Objects': object 12: WHAT".
///
/// Every map is checked for:
/// - falls: from wherever the hero can get (from the start, walking, jumping and double
///   jumping as far as its own speed and jump take it, riding moving platforms along their
///   paths), every column it can fall down ends on lasting ground (not a platform that moves,
///   drops or breaks) or in an active kill zone (in a map with water, spikes or doors, the
///   map's `killZone` counts as off: one touch switches it off for the rest of the life, so
///   another zone, an abyss, must catch the fall), and no place it can land on is a pocket it
///   never gets out of towards the way on (the lever, or a level end);
/// - overlaps that fight: a pickup (coin, key, power-up, food, boss key) inside solid ground or
///   on spikes;
/// - references: the `killZone` that spikes, water and doors need (a GarbageCtrl), the
///   `lever` a boss key shows (a LeverCtrl), the `signPlatform` the keys show, the ends and
///   start of every moving platform and dragon.
///
/// A level of the chapters (a map named by a whole number, "maps/7.tmj") also needs its
/// machinery, inside the map: the start, the keys 0, 1 and 2 once each, the sign platform, a
/// checkpoint, the lever, the results panel unlocking level N + 1, star thresholds in order
/// (one star ≤ two ≤ three) and a `ScoreForNextLevel` that the coins placed can reach. Lessons,
/// the Sandbox and challenge maps are exempt from this part.
class LevelCheck {
  public:
    /// `file` is the map's asset path, `map` the map as stored, `scene` the scene data the map
    /// reader made of it, which must be the engine's active scene, loaded and not yet run.
    LevelCheck(engine::Engine& engine, std::string file, const nlohmann::json& map,
               const nlohmann::json& scene);
    ~LevelCheck();
    LevelCheck(const LevelCheck&) = delete;
    LevelCheck& operator=(const LevelCheck&) = delete;

    /// Every finding, one line each; empty when the map is fine.
    std::vector<std::string> findings();

    /// Whether a map is a level of the chapters, which needs the whole machinery.
    static bool isLevel(const std::string& file);

  private:
    class Survey;
    std::unique_ptr<Survey> survey_;
};
