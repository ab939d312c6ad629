#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameClasses.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Presentation.h"
#include "support/TestEngine.h"
#include "support/TestPaths.h"

/// A headless engine with every game class, the game's own physics layers and input bindings,
/// physics with the usual gravity, and a silent sound device: the stage for a few objects built
/// in a test. Frames are 1/60 s of game time unless set longer.
class SmallWorld {
  public:
    SmallWorld() : engine_(registerAllClasses) {
        copyGameFile("settings/layers.json");
        copyGameFile("settings/input.json");
        engine_.writeAsset("scenes/build.json", R"({"scenes": []})");
        engine_->loadProjectSettings();
        engine::installPresentation(*engine_, engine::PresentationMode::Headless);
        engine::installPhysics(*engine_);
        engine::installInput(*engine_);
    }

    /// Loads a scene of these objects; their first frame has not run yet.
    void load(const nlohmann::json& objects) { engine_.load({{"objects", objects}}); }
    void frames(int count) { engine_.frames(count); }
    /// Runs frames until `seconds` more of game time have passed (at the current time scale 1).
    void run(float seconds) { engine_.run(seconds); }
    /// Plays as a slow device does, with frames of `seconds` (see TestEngine).
    void setFrameSeconds(float seconds) { engine_.setFrameSeconds(seconds); }

    /// The object at a path from the scene's roots ("Dog/GroundCheck").
    engine::GameObject& object(const std::string& path) {
        auto* found = engine_->activeScene().findPath(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    template <class T>
    T& component(const std::string& path) {
        return object(path).requireComponent<T>();
    }

    /// Scene data of "Visitor": a weightless body with a box, tagged `tag`, standing at x 10, for a
    /// test to move into and out of the triggers it places at the origin.
    static nlohmann::json visitor(const std::string& tag) {
        return {{"name", "Visitor"},
                {"tag", tag},
                {"position", {10, 0, 0}},
                {"components",
                 {{{"class", "PhysicsBody"}, {"fields", {{"gravityScale", 0}}}},
                  {{"class", "BoxCollider"}}}}};
    }

    /// Holds a key down from the next frame on, or lets it go.
    void press(engine::Key key) { engine::Input::of(*engine_).setKey(key, true); }
    void release(engine::Key key) { engine::Input::of(*engine_).setKey(key, false); }

    /// A short sound named `name` for scene data ("clip": name).
    void addClip(const std::string& name) {
        const auto beep = std::filesystem::path(testPaths::testDir()) / "render" / "fixtures" /
                          "sounds" / "beep.wav";
        engine_.writeAsset("sounds/" + name + ".wav", contentsOf(beep));
    }
    engine::AudioSystem& audio() { return *engine_->system<engine::AudioSystem>(); }

    bool logged(const std::string& line) { return engine_->log().contains(line); }
    engine::Engine& engine() { return *engine_; }
    TestEngine& test() { return engine_; }

  private:
    static std::string contentsOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void copyGameFile(const std::string& relative) {
        engine_.writeAsset(relative, contentsOf(std::filesystem::path(testPaths::sourceDir()) /
                                                "assets" / relative));
    }

    TestEngine engine_;
};
