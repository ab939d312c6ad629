#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/EngineClasses.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Presentation.h"
#include "platform/render/SpriteLibrary.h"
#include "support/TestEngine.h"

/// A component with a field of each kind a map property can set.
class Holder : public engine::Behaviour {
  public:
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string label;
    engine::Color tint;
    engine::Vec2 where;
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<engine::GameObject>> others;

    static void describe(engine::Describer<Holder>& d) {
        d.field("count", &Holder::count)
            .field("speed", &Holder::speed)
            .field("on", &Holder::on)
            .field("label", &Holder::label)
            .field("tint", &Holder::tint)
            .field("where", &Holder::where)
            .field("target", &Holder::target)
            .field("others", &Holder::others);
    }
};

/// Loads a scene by name in its first frame step.
class LoadSceneOnFrame : public engine::Behaviour {
  public:
    std::string scene;
    void onFrame() override {
        if (!done_) engine().loadScene(scene);
        done_ = true;
    }
    static void describe(engine::Describer<LoadSceneOnFrame>& d) {
        d.field("scene", &LoadSceneOnFrame::scene);
    }

  private:
    bool done_ = false;
};

/// An engine with the engine's classes and Holder, headless drawing and physics, over asset
/// files of its own: the sheet "ground" (four 16-pixel tiles), its tileset
/// maps/tilesets/ground.tsj (tile 0 solid, tile 1 solid and tagged "Spikes", tile 2 not
/// solid), the templates "Box" (Holder + BoxCollider) and "Layer" (a tiled SpriteRenderer +
/// Holder, for image layers) and the frame "Frame" (objects "Level" and "Camera"; parameters
/// "count" → Level:Holder.count, "start" → Hero:position, "kind" → Camera:component).
class MapTest : public ::testing::Test {
  protected:
    MapTest()
        : engine([](engine::ClassRegistry& r) {
              engine::registerEngineClasses(r);
              r.add<Holder>("Holder");
              r.add<LoadSceneOnFrame>("LoadSceneOnFrame");
          }) {
        engine::installPresentation(*engine, engine::PresentationMode::Headless);
        engine::installPhysics(*engine);
        std::vector<engine::SpriteFrame> frames;
        for (int i = 0; i < 4; ++i) frames.push_back({"t" + std::to_string(i), i * 17, 0, 16, 16});
        auto sheet = std::make_shared<engine::SpriteSheet>(
            "ground", 67, 16, std::vector<std::uint32_t>(67 * 16, 0xff00ff00u));
        sheet->setFrames(frames);
        engine->system<engine::SpriteLibrary>()->add(sheet);
        engine.writeAsset("maps/tilesets/ground.tsj", R"({
            "name": "ground", "tilewidth": 16, "tileheight": 16, "tilecount": 4, "columns": 4,
            "spacing": 1, "image": "../../sprites/ground.png",
            "tiles": [
              {"id": 0, "properties": [{"name": "solid", "type": "bool", "value": true}]},
              {"id": 1, "properties": [{"name": "solid", "type": "bool", "value": true},
                                       {"name": "tag", "type": "string", "value": "Spikes"}]}
            ]})");
        engine.writeAsset("templates/Box.json", R"({"name": "Box", "position": [0, 0, 5],
            "components": [{"class": "Holder"}, {"class": "BoxCollider"}]})");
        engine.writeAsset("templates/Layer.json", R"({"name": "Layer", "position": [0, 0, 10],
            "components": [{"class": "SpriteRenderer", "fields": {"drawMode": "tiled"}},
                           {"class": "Holder"}]})");
        engine.writeAsset("frames/Frame.json", R"({
            "objects": [{"name": "Level", "components": [{"class": "Holder"}]},
                        {"name": "Hero", "position": [0, 0, 3]},
                        {"name": "Camera"}],
            "parameters": {"count": ["Level:Holder.count"], "start": ["Hero:position"],
                           "kind": ["Camera:component"]},
            "imageLayers": {"template": "Layer", "parent": "Camera",
                            "image": ["SpriteRenderer.sprite"], "scroll": "Holder.speed",
                            "scrollPerFactor": 0.5},
            "tileLayers": {"fillBelow": 2, "fillSides": 1}})");
    }

    /// A map of 6 × 3 tiles: the tile layer "Ground" (the bottom row solid, a spike at its
    /// right end) and the object layer "Things" with the Box "A" (id 1) and an unnamed Box (2).
    static nlohmann::json baseMap() {
        return nlohmann::json::parse(R"({
            "orientation": "orthogonal", "width": 6, "height": 3, "tilewidth": 16,
            "tileheight": 16, "infinite": false,
            "tilesets": [{"firstgid": 1, "source": "tilesets/ground.tsj"}],
            "layers": [
              {"type": "tilelayer", "name": "Ground", "width": 6, "height": 3,
               "data": [0, 0, 0, 0, 0, 0,
                        0, 3, 0, 0, 0, 0,
                        1, 1, 1, 1, 1, 2]},
              {"type": "objectgroup", "name": "Things", "objects": [
                {"id": 1, "name": "A", "type": "Box", "x": 16, "y": 0, "width": 32, "height": 16},
                {"id": 2, "name": "", "type": "Box", "x": 80, "y": 16, "width": 0, "height": 0,
                 "point": true}
              ]}
            ]})");
    }

    /// Writes maps/NAME.tmj and loads it as the active scene.
    void loadMap(const nlohmann::json& map, const std::string& name = "Level") {
        engine.writeAsset("maps/" + name + ".tmj", map.dump(2));
        engine->loadScene(name);
    }

    TestEngine engine;
};
