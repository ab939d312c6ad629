#pragma once
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "core/GameDataJson.h"
#include "core/SaveFile.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/ShippedGame.h"
#include "support/TestPaths.h"

/// The shipped game for the menu tests: a save prepared from the seed with some levels changed,
/// and a few helpers to reach and press the shipped scenes' objects.
class MenuGame : public ShippedGame {
  public:
    /// The seed save's progress.
    static GameData seed() {
        std::ifstream in(testPaths::sourceDir() + "/assets/streaming/game.json");
        return GameDataJson::fromJson(nlohmann::ordered_json::parse(in));
    }
    /// Writes game.dat with this progress.
    void save(const GameData& record) {
        SaveFile().save((*this)->application().persistentDataPath() / "game.dat", record);
    }
    /// Writes game.dat: the seed, with level `level` unlocked or locked and its stars.
    void prepareSave(int level, bool unlocked, int stars) {
        GameData record = seed();
        record.level(level).isUnlocked = unlocked;
        record.level(level).starsAwarded = stars;
        save(record);
    }
    /// The object at a path of the active scene, or below an object kept across loads (an
    /// advert panel).
    engine::GameObject& object(const std::string& path) {
        if (auto* found = (*this)->activeScene().findPath(path)) return *found;
        const auto slash = path.find('/');
        if (auto* root = (*this)->find(path.substr(0, slash))) {
            if (slash == std::string::npos) return *root;
            if (auto* below = root->transform().findPath(path.substr(slash + 1)))
                return below->gameObject();
        }
        throw std::runtime_error("no object " + path);
    }
    void click(const std::string& path) { object(path).requireComponent<engine::Button>().click(); }
    bool logged(const std::string& line) { return (*this)->log().contains(line); }
    int errors() {
        int n = 0;
        for (const auto& line : (*this)->log().lines()) n += line.rfind("Error", 0) == 0;
        return n;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) (*this)->runFrame(1.0f / 60);
    }
    /// Presses a key for a frame and lets it go for the next.
    void tap(engine::Key key) {
        auto& input = engine::Input::of(**this);
        input.setKey(key, true);
        frames(1);
        input.setKey(key, false);
        frames(1);
    }
    engine::FocusNavigator& focus() { return *(*this)->system<engine::FocusNavigator>(); }
};
