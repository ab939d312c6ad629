#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/TestLevel.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/SpriteRenderer.h"

/// The test level with the cat chosen, after its first frame (the hero floats weightless at
/// (2, 1)), and helpers to put enemies, walls and markers into it. Objects are built from JSON
/// the way templates are, so their fields read as in a level file.
class EnemyLevel {
  public:
    EnemyLevel() {
        level.engine().settings().setString("SelectedPlayer", "Cat");
        level.load();
        level.frames(1);
    }

    /// Writes `object` as a template of its own and puts a copy at `position`; the copy's first
    /// frame runs with the next frame.
    engine::GameObject& place(const nlohmann::json& object, engine::Vec3 position) {
        return level.engine().instantiate(templateOf(object), position);
    }
    /// `object` as a new template (templates are read once per name, so each gets its own).
    const engine::ObjectTemplate& templateOf(const nlohmann::json& object) {
        const std::string file =
            object.at("name").get<std::string>() + "_" + std::to_string(templatesWritten++);
        level.test().writeAsset("templates/" + file + ".json", object.dump());
        return level.engine().templates().get(file);
    }
    /// A solid static box tagged `tag`.
    engine::GameObject& wall(const std::string& tag, engine::Vec3 position,
                             engine::Vec2 size = {1, 1}) {
        engine::GameObject& wall = level.engine().createObject("Wall " + tag);
        wall.setTag(tag);
        wall.transform().setPosition(position);
        wall.addComponent<engine::BoxCollider>().setSize(size);
        return wall;
    }
    /// An empty object at a place (a bound marker, a target).
    engine::GameObject& marker(const std::string& name, engine::Vec3 position) {
        engine::GameObject& marker = level.engine().createObject(name);
        marker.transform().setPosition(position);
        return marker;
    }

    /// Runs frames until `done` holds, at most `limit` seconds; returns the seconds that passed.
    float secondsUntil(const std::function<bool()>& done, float limit = 10) {
        int frames = 0;
        while (!done() && frames < limit * 60) {
            level.frames(1);
            ++frames;
        }
        return frames / 60.0f;
    }

    engine::GameObject& hero() { return level.object("Cat"); }

    /// A weightless dynamic body of fixed rotation with a box, tagged "Enemy", plus `component`.
    static nlohmann::json enemy(const std::string& name, const nlohmann::json& component) {
        return {{"name", name},
                {"tag", "Enemy"},
                {"components",
                 {{{"class", "SpriteRenderer"}},
                  {{"class", "PhysicsBody"},
                   {"fields", {{"gravityScale", 0}, {"fixedRotation", true}}}},
                  {{"class", "BoxCollider"}},
                  component}}};
    }

    TestLevel level;

  private:
    int templatesWritten = 0;
};
