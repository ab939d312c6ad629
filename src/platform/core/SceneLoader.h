#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class GameObject;
class Scene;

/// Builds scene objects from scene data: a scene file ({"objects": [...]}) or one template
/// object. Building creates the objects and their components and fills every field; it runs no
/// hooks (the engine does that next). Any fault (unknown class or field, wrong type, missing
/// object) throws SceneError naming the file, the object and the field, and leaves nothing
/// behind in the scene.
///
/// An object: {"name", "tag", "layer" (name or index), "active", "position" [x, y, z],
/// "rotation" (degrees about z), "scale" [x, y, z], "components" [{"class", "enabled",
/// "fields"}], "children" [...]}; only "name" is required.
class SceneLoader {
  public:
    /// How deep objects may nest in one file (children of children …); deeper is refused
    /// naming the object. Templates that include templates are bounded the same way.
    static constexpr int maxNesting = 64;

    explicit SceneLoader(Engine& engine) : engine_(engine) {}

    /// Builds all objects of a scene file; returns the root objects in file order.
    std::vector<GameObject*> buildScene(const nlohmann::json& document, const std::string& file,
                                        Scene& scene);
    /// Builds one object (with its children) from a template's data, as a root of scene; a
    /// check builds it in a scratch scene, where its references to the scene stay open.
    GameObject& buildTemplate(const nlohmann::json& object, const std::string& file, Scene& scene,
                              bool check = false);

  private:
    Engine& engine_;
};

}  // namespace engine
