/*
 * Builds a small world map scene as JSON, loads it into the shipped game and gives a test the
 * means to drive and inspect it. A test calls loadMap first, because manager() and level() go
 * through the pointer it sets, and then runs frames to let the map act. Levels and markers are
 * tied together by name; the helpers count chapters and levels from 0, while the names count from
 * 1. Roads and badges are read from the children of a marker, leaving out those that wait to be
 * destroyed.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Errors.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Polyline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/ScriptedPointer.h"
#include "platform/ui/UiSystem.h"
#include "support/ShippedGame.h"
#include "worldmap/LS_LevelManager.h"

/// One level of a test map: where its marker stands and the level's own fields (Completed,
/// CanShow, Shown, score, name, …); order and vObject are filled in.
struct LevelSpec {
    // The marker's world position in x and y; its z is set to 0.
    engine::Vec2 at;
    // Must be a JSON object. Its keys win over the generated ones, so {"order", 7} here replaces
    // the level's place in the list.
    nlohmann::json fields = nlohmann::json::object();
    /// Components the marker carries besides its renderer and collider.
    nlohmann::json markerComponents = nlohmann::json::array();
};

/// One chapter: its levels, the chapters its last level opens, and its order (0: its place).
struct ChapterSpec {
    std::vector<LevelSpec> levels;
    std::vector<std::string> unlocks = {};
    int order = 0;
};

/// The shipped game with a world map built for a test: the map component on "LevelManager"
/// (with the road style's polyline) and the shipped templates and pictures, the chapter-road
/// style on "ChapterLine", the character "Character", one marker "Marker C-L" per level (a
/// trigger box on the level's spot), the level panel with every part the map looks up, three
/// sound channels and a main camera at z −10 showing 64 pixels a unit around the origin.
class WorldMapTest : public ::testing::Test {
  protected:
    using Levels = LS_LevelManager::Levels;

    // markerName(0, 2) gives "Marker 1-3". loadMap uses it both for the object and for the level's
    // vObject, so the two agree unless the spec's own fields replace vObject.
    static std::string markerName(size_t chapter, size_t level) {
        return "Marker " + std::to_string(chapter + 1) + "-" + std::to_string(level + 1);
    }

    /// A level at (x, y) with fields of its own.
    static LevelSpec spot(float x, float y, nlohmann::json fields = nlohmann::json::object(),
                          nlohmann::json markerComponents = nlohmann::json::array()) {
        return {{x, y}, std::move(fields), std::move(markerComponents)};
    }

    /// Loads the map; its first frame has not run yet. `fields` and `character` are merged
    /// into the map's fields and its character's (objects key by key, anything else replaced).
    void loadMap(const std::vector<ChapterSpec>& chapters,
                 nlohmann::json fields = nlohmann::json::object(),
                 nlohmann::json character = nlohmann::json::object()) {
        nlohmann::json objects = nlohmann::json::array();
        // Read here, so a test has to set withControls before it calls loadMap. The object goes in
        // first to stand ahead of LevelManager in the scene.
        if (withControls)
            objects.push_back(
                {{"name", "Controls"},
                 {"components",
                  {{{"class", "MapControls"}, {"fields", {{"levelManager", "LevelManager"}}}}}}});
        nlohmann::json storyChapters = nlohmann::json::array();
        for (size_t c = 0; c < chapters.size(); ++c) {
            nlohmann::json levels = nlohmann::json::array();
            for (size_t l = 0; l < chapters[c].levels.size(); ++l) {
                const LevelSpec& spec = chapters[c].levels[l];
                objects.push_back(marker(markerName(c, l), spec.at, spec.markerComponents));
                nlohmann::json level = {{"order", l + 1}, {"vObject", markerName(c, l)}};
                // update() replaces a nested value whole, unlike the merge_patch used further
                // down, which goes into nested objects key by key.
                level.update(spec.fields);
                levels.push_back(level);
            }
            // A given order wins and 0 stands for the place: the second chapter gets 2 when its
            // order is 0, and 5 when its order is 5.
            const int order = chapters[c].order ? chapters[c].order : static_cast<int>(c) + 1;
            storyChapters.push_back({{"order", order},
                                     {"vLevels", levels},
                                     {"UnlockNextChapter", chapters[c].unlocks}});
        }
        // A brace list of three strings becomes a JSON array; nlohmann makes an object only when
        // each entry is a pair that starts with a string.
        nlohmann::json player = {
            {"vPlayerObj", "Character"},
            {"vDownSprite",
             {"worldmap:walk_down_0", "worldmap:walk_down_1", "worldmap:walk_down_2"}},
            {"vUpSprite", {"worldmap:walk_up_0", "worldmap:walk_up_1", "worldmap:walk_up_2"}},
            {"vLeftSprite",
             {"worldmap:walk_left_0", "worldmap:walk_left_1", "worldmap:walk_left_2"}},
            {"vRightSprite",
             {"worldmap:walk_right_0", "worldmap:walk_right_1", "worldmap:walk_right_2"}}};
        // A patch that is not an object would replace the whole player, so it is skipped. Inside
        // an object, null removes a key: {"vUpSprite": null} leaves the character without that
        // list.
        if (character.is_object()) player.merge_patch(character);
        // ChapterLine, Character and the three channels have to match the names of the objects
        // added further down. EmptyGameObject and ScoreBadge name no object of this scene; they
        // refer to the shipped templates.
        nlohmann::json managerFields = {{"vStoryMode", {{"vChapter", storyChapters}}},
                                        {"LineBTWChapter", "ChapterLine"},
                                        {"EmptyGameObject", "EmptyGameObject"},
                                        {"vScoreObj", "ScoreBadge"},
                                        {"vOffSet", {0, 0.9, 0}},
                                        {"vClickLevel", "click"},
                                        {"vClosedevel", "coin"},
                                        {"vUnlockedLevel", "powerup"},
                                        {"vAudioSource1", "Channel1"},
                                        {"vAudioSource2", "Channel2"},
                                        {"vAudioSource3", "Channel3"},
                                        {"vLevelToDo", "worldmap:marker_todo"},
                                        {"vLevelDone", "worldmap:marker_done"},
                                        {"vLevelNext", "worldmap:marker_next"},
                                        {"vPlayer", player}};
        // Comes after vPlayer is in place, so a vPlayer in `fields` is merged on top of what
        // `character` has set. Arrays are replaced whole: a vChapter given here drops all the
        // chapters built above.
        if (fields.is_object()) managerFields.merge_patch(fields);
        objects.push_back({{"name", "LevelManager"},
                           {"components",
                            {{{"class", "LS_LevelManager"}, {"fields", managerFields}},
                             roadStyle("worldmap:road_path")}}});
        objects.push_back(
            {{"name", "ChapterLine"}, {"components", {roadStyle("worldmap:road_bridge")}}});
        // Sorting order 20 ranks the character above the markers, which have 10, for when it
        // stands on one.
        objects.push_back(
            {{"name", "Character"},
             {"components",
              {{{"class", "SpriteRenderer"},
                {"fields", {{"sprite", "worldmap:walk_down_0"}, {"sortingOrder", 20}}}}}}});
        for (const char* channel : {"Channel1", "Channel2", "Channel3"})
            objects.push_back({{"name", channel}, {"components", {{{"class", "AudioSource"}}}}});
        // The size is half the height of the view in units, so 720 / (2 × 5.625) gives 64 pixels a
        // unit at the 1280 by 720 screen that clickAt assumes.
        objects.push_back({{"name", "Main Camera"},
                           {"tag", "MainCamera"},
                           {"position", {0, 0, -10}},
                           {"components", {{{"class", "Camera"}, {"fields", {{"size", 5.625}}}}}}});
        objects.push_back(levelPanel());
        game->loadSceneData({{"objects", objects}}, "MapTest");
        // Points into the scene just loaded. It is not renewed when the game changes scene, so
        // manager() and level() are for use while this scene is loaded.
        manager_ =
            &game->activeScene().findPath("LevelManager")->requireComponent<LS_LevelManager>();
    }

    LS_LevelManager& manager() { return *manager_; }
    // at() throws std::out_of_range for a chapter or level the map does not have. The reference is
    // to the map's own entry, so a test can change the level through it.
    Levels& level(size_t chapter, size_t index) {
        return manager().vStoryMode.vChapter.at(chapter).vLevels.at(index);
    }
    // Throws with the path in the message, so a mistyped name ends the test there instead of going
    // on with a null pointer.
    engine::GameObject& object(const std::string& path) {
        auto* found = game->activeScene().findPath(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    // Goes by the generated name, not by the level's vObject, so it does not follow a level whose
    // fields name another object.
    engine::GameObject& markerOf(size_t chapter, size_t index) {
        return object(markerName(chapter, index));
    }
    const engine::Sprite& lookOf(size_t chapter, size_t index) {
        return markerOf(chapter, index).requireComponent<engine::SpriteRenderer>().sprite();
    }
    /// The live roads under a marker (not those removed at the end of this frame).
    std::vector<engine::Polyline*> roadsOf(size_t chapter, size_t index) {
        // Looks at direct children only. The pointers are good for as long as the roads live, so
        // fetch them again after a frame that may have rebuilt them.
        std::vector<engine::Polyline*> roads;
        for (engine::Transform* child : markerOf(chapter, index).transform().children())
            if (auto* line = child->gameObject().getComponent<engine::Polyline>();
                line && !child->gameObject().isDestroyPending())
                roads.push_back(line);
        return roads;
    }
    // A badge replaced during a frame stays a child until it is removed; without the pending check
    // the old and the new one would count as 2.
    int badgesOn(size_t chapter, size_t index) {
        int badges = 0;
        for (engine::Transform* child : markerOf(chapter, index).transform().children())
            if (child->gameObject().name() == "ScoreBadge" &&
                !child->gameObject().isDestroyPending())
                ++badges;
        return badges;
    }
    // Gives the first live badge among the children and throws when there is none. Use badgesOn to
    // check that there is just one.
    engine::GameObject& badgeOf(size_t chapter, size_t index) {
        for (engine::Transform* child : markerOf(chapter, index).transform().children())
            if (child->gameObject().name() == "ScoreBadge" &&
                !child->gameObject().isDestroyPending())
                return child->gameObject();
        throw std::runtime_error("no badge on " + markerName(chapter, index));
    }
    engine::Vec3 characterAt() { return object("Character").transform().position(); }

    // Steps of a sixtieth of a second, so frames(90) is one and a half seconds of game time.
    void frames(int count) {
        for (int i = 0; i < count; ++i) game->runFrame(1.0f / 60);
    }
    engine::Input& input() { return engine::Input::of(*game); }
    /// Presses and lets go of the pointer over a world point, in one frame.
    void clickAt(engine::Vec3 world) {
        // The scene needs its main camera for this. With 64 pixels a unit and the camera over the
        // origin, world x = 1 lands at pixel 640 + 64 = 704.
        const engine::Vec2 pixel = engine::Camera::main(*game)->worldToScreen(world, 1280, 720);
        input().setPointerPosition(pixel);
        input().setPointerButton(true);
        frames(1);
        // Let go after the frame, so the next frame is the first to run with the button up. Run
        // one between two clicks, or no frame will have seen the release.
        input().setPointerButton(false);
    }
    // Aims at the marker's centre, which is in view only within 10 units to the side of the origin
    // and 5.625 units above or below it.
    void clickMarker(size_t chapter, size_t index) {
        clickAt(markerOf(chapter, index).transform().position());
    }
    // Counts by clip name, such as the "click", "coin" and "powerup" that loadMap gives the map.
    int timesPlayed(const std::string& clip) {
        return game->system<engine::AudioSystem>()->timesPlayed(clip);
    }
    bool logged(const std::string& line) { return game->log().contains(line); }
    int errors() {
        int count = 0;
        // rfind from position 0 can match only at the start of the line, so "Error: x" counts and
        // "No Error" does not.
        for (const std::string& line : game->log().lines())
            if (line.rfind("Error", 0) == 0) ++count;
        return count;
    }

    ShippedGame game;
    /// Whether the map gets its keyboard and pad controls (MapControls, ahead of the map).
    bool withControls = false;

  private:
    // The marker starts with the to-do picture, so any other result from lookOf shows that the map
    // has set it.
    static nlohmann::json marker(const std::string& name, engine::Vec2 at,
                                 const nlohmann::json& more) {
        nlohmann::json components = {
            {{"class", "SpriteRenderer"},
             {"fields", {{"sprite", "worldmap:marker_todo"}, {"sortingOrder", 10}}}},
            {{"class", "BoxCollider"}, {"fields", {{"isTrigger", true}}}}};
        // `more` has to be an array even for one component; given a single object, the loop would
        // walk through its values instead.
        for (const auto& component : more) components.push_back(component);
        return {{"name", name}, {"position", {at.x, at.y, 0}}, {"components", components}};
    }
    // Disabled because it only holds the look for the roads the map lays and is not a road to be
    // drawn itself.
    static nlohmann::json roadStyle(const std::string& texture) {
        return {{"class", "Polyline"},
                {"enabled", false},
                {"fields", {{"material", {{"texture", texture}}}}}};
    }
    static nlohmann::json uiText(const std::string& name) {
        return {{"name", name}, {"components", {{{"class", "Text"}}}}};
    }
    // An object without components, there to be found by its path; an empty array makes it a leaf.
    // The panel's AgreeButton and DeclineButton are bare objects of this kind.
    static nlohmann::json holder(const std::string& name, nlohmann::json children) {
        return {{"name", name}, {"children", std::move(children)}};
    }
    static nlohmann::json levelPanel() {
        // The nesting makes up paths such as
        // Canvas/LevelPanel/FrontPanel/LevelScore/TimeType/MinField/Text, so renaming or moving a
        // holder changes where its parts are found.
        const nlohmann::json score =
            holder("LevelScore", {holder("StarsType", nlohmann::json::array()),
                                  holder("NumberType", {holder("InputField", {uiText("Text")})}),
                                  holder("TimeType", {holder("MinField", {uiText("Text")}),
                                                      holder("SecField", {uiText("Text")})})});
        const nlohmann::json front =
            holder("FrontPanel", {holder("LevelNbr", {uiText("Text")}),
                                  holder("LevelInfo", {uiText("Name"), uiText("Descr")}), score,
                                  holder("AgreeButton", nlohmann::json::array()),
                                  holder("DeclineButton", nlohmann::json::array())});
        return {{"name", "Canvas"},
                {"components", {{{"class", "Canvas"}}}},
                {"children", {holder("LevelPanel", {front})}}};
    }

    // Owned by the loaded scene, not by the fixture; null until loadMap has run.
    LS_LevelManager* manager_ = nullptr;
};
