/*
 * Checks that an object which destroys itself while its scene is loading stays until its
 * components have been enabled, and is gone once the load returns. SelfRemover logs its later
 * callbacks, and their order in the log is the proof.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

/// Removes its own object as soon as it is created, as a duplicate singleton does.
class SelfRemover : public engine::Behaviour {
  public:
    void onCreate() override { destroy(gameObject()); }
    void onEnable() override { log("enabled"); }
    void onDestroy() override { log("destroyed"); }
};

TEST(DestroyDuringLoad, RemovalWaitsUntilTheLoadHasEnabledEveryComponent) {
    engine::ClassRegistry registry;
    registry.add<SelfRemover>("SelfRemover");
    const auto folder = std::filesystem::temp_directory_path() / "pawtrials-destroy-during-load";
    engine::EngineConfig config;
    // The engine is given a pointer, so the registry is declared before it and outlives it.
    config.registry = &registry;
    config.assets = engine::AssetLocator({folder});
    config.dataDir = folder;
    engine::Engine engine(std::move(config));
    engine.log().silence();

    engine.loadSceneData(nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"class": "SelfRemover"}, {"class": "SelfRemover"}]},
        {"name": "B"}]})"),
                         "Test");

    // Both components ask for the removal, yet each is destroyed once, and neither before both are
    // enabled.
    EXPECT_EQ(engine.log().lines(),
              (std::vector<std::string>{"enabled", "enabled", "destroyed", "destroyed"}));
    EXPECT_EQ(engine.find("A"), nullptr);
    EXPECT_NE(engine.find("B"), nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
