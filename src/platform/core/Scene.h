#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

/// The objects of one loaded scene, in creation order. Owned by the Engine; objects are owned by
/// their scene. The list is changed only by the engine (new objects join, removed ones leave at
/// the end of a frame).
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Position in the build list, or -1 for scenes outside it (tests, the kept objects).
    int buildIndex() const { return buildIndex_; }

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    /// Objects without a parent, in creation order.
    std::vector<GameObject*> roots() const;
    /// The object at a path of names from the roots ("Canvas/HUD/Timer"), active or not.
    GameObject* findPath(std::string_view path) const;

    GameObject& add(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> take(GameObject& object);
    /// Drops removed objects from the list (their destructors run).
    void removeDead();

  private:
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
