/*
 * Keeps the scene's objects, roots and descendants alike, in one flat owning list, while the
 * hierarchy lives in their transforms. Lookups scan that list in order, so among equal root names
 * the earlier object is tried first.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace engine {

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> result;
    for (const auto& o : objects_)
        if (!o->transform().parent()) result.push_back(o.get());
    return result;
}

GameObject* Scene::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->transform().parent() || o->name() != first || o->isDestroyPending()) continue;
        if (slash == std::string_view::npos) return o.get();
        // A miss below this root does not end the search: with two roots named 'Canvas',
        // 'Canvas/HUD' is found even if only the second has a HUD.
        if (Transform* t = o->transform().findPath(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject& Scene::add(std::unique_ptr<GameObject> object) {
    objects_.push_back(std::move(object));
    return *objects_.back();
}

// Passes ownership to the caller without touching the transform's links; null when the object is
// not in this scene.
std::unique_ptr<GameObject> Scene::take(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    objects_.erase(it);
    return taken;
}

void Scene::removeDead() {
    // Stable, so the remaining objects keep their creation order.
    auto keep = std::stable_partition(objects_.begin(), objects_.end(),
                                      [](const auto& o) { return !o->isDestroyPending(); });
    // Unlink every removed object first, then free them together: no destructor meets a
    // dangling parent or child.
    std::vector<std::unique_ptr<GameObject>> dead;
    for (auto it = keep; it != objects_.end(); ++it) {
        (*it)->transform().detachQuietly();
        dead.push_back(std::move(*it));
    }
    // These slots hold only nulls by now; the objects themselves are freed when dead goes out of
    // scope.
    objects_.erase(keep, objects_.end());
}

}  // namespace engine
