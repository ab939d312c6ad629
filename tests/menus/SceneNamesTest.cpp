/*
 * Gathers the names of scenes that the game can load and checks them against the engine's build
 * list. Names come from two sources: loader components created from the class registry, and fields
 * in the scene documents, walked object by object. Both end in one set, whose members must be
 * listed and have a scene file. The remaining tests check the list's first entry and run each
 * listed scene briefly, looking for error lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "menus/ChallengeLoader.h"
#include "menus/TimedLoader.h"
#include "platform/core/AssetLocator.h"
#include "platform/core/ClassRegistry.h"
#include "platform/maps/MapFrame.h"
#include "platform/maps/TiledMapReader.h"
#include "support/ShippedGame.h"

namespace {

using nlohmann::json;

/// The scenes the game's code loads by name: every loader's target, and the story's own steps.
std::set<std::string> scenesLoadedByCode(const engine::ClassRegistry& registry) {
    std::set<std::string> names = {"GodsIntro", "SelectChar", "storyLine2"};
    for (const std::string& className : registry.names()) {
        // Each registered class is created bare, without a game object, to ask whether it is a
        // loader, so its constructor must work alone. The component dies at the end of the turn;
        // the set keeps string copies.
        const auto component = registry.require(className).create();
        if (const auto* loader = dynamic_cast<const TimedLoader*>(component.get()))
            names.insert(std::string(loader->timing().scene));
        if (const auto* loader = dynamic_cast<const ChallengeLoader*>(component.get()))
            names.insert(loader->challengeScene());
    }
    return names;
}

/// The scene-name fields of the components that load scenes, by class.
const std::map<std::string, std::string> sceneFields = {{"SkipToScene", "scene"},
                                                        {"SceneChanger", "sceneName"},
                                                        {"BtnCtrl", "sceneName"},
                                                        {"BtnCtrlVesk", "sceneName"}};

// Walks depth first: an object's components, then its children by recursion. Lists and fields may
// be absent, but every component needs a class. A scene field that is not written out is skipped,
// so a class's built-in default name is not collected.
void collectSceneNames(const json& object, std::set<std::string>& names) {
    for (const json& component : object.value("components", json::array())) {
        const auto field = sceneFields.find(component["class"].get<std::string>());
        const json fields = component.value("fields", json::object());
        if (field != sceneFields.end() && fields.contains(field->second))
            names.insert(fields[field->second].get<std::string>());
    }
    for (const json& child : object.value("children", json::array()))
        collectSceneNames(child, names);
}

/// The scenes that the shipped scene files name for loading.
std::set<std::string> scenesLoadedByData(engine::Engine& game) {
    std::set<std::string> names;
    for (const std::string& scene : game.buildList()) {
        const std::string file = game.sceneFile(scene);
        // Both branches give a document with an objects list, so maps and JSON scenes share the
        // walk below.
        const json document =
            file.ends_with(".tmj")
                ? engine::TiledMapReader(game).read(file)
                : engine::framedScene(game.assets(), game.assets().readJson(file), file);
        for (const json& object : document["objects"]) collectSceneNames(object, names);
    }
    return names;
}

class SceneNames : public testing::Test {
  protected:
    ShippedGame game;
};

TEST_F(SceneNames, EverySceneThatCodeOrDataLoadsIsInTheBuildList) {
    std::set<std::string> names = scenesLoadedByCode(game->registry());
    names.merge(scenesLoadedByData(*game));
    // Guards the collectors: with an empty set the loop below would pass without checking
    // anything.
    EXPECT_THAT(
        names, testing::IsSupersetOf({"Menu", "FlyingLessons", "FlyingLessons1", "1", "14", "7Game",
                                      "storyLine1", "IntroFlyingLessons", "WorldMap"}));
    for (const std::string& name : names) {
        EXPECT_THAT(game->buildList(), testing::Contains(name)) << name;
        EXPECT_NE(game->sceneFile(name), "") << name << " has neither a file nor a stand-in";
    }
}

TEST_F(SceneNames, TheGameStartsOnTheLogo) {
    EXPECT_EQ(game->buildList().front(), "Logo");
}

TEST_F(SceneNames, EverySceneOfTheBuildListStartsCleanly) {
    for (const std::string& scene : game->buildList()) {
        // Cleared before the load, so errors of loading count and belong to this scene. One engine
        // runs through the whole list, each scene following the last.
        game->log().clear();
        game->loadScene(scene);
        game.run(0.5f);
        for (const std::string& line : game->log().lines())
            EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << scene;
    }
}

}  // namespace
