#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Argument.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Engine;
class Scene;
struct ClassInfo;

/// A scene object: name, tag, layer, active flag, a transform and its components. Owned by its
/// scene; game code holds it through Ref<GameObject> or a plain reference within one step.
/// Removal (Engine::destroy) takes effect at the end of the frame, so every handler of that frame
/// still sees the object.
class GameObject : public Object {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// Physics layer index, 0 to 31 (names in the project's layer settings).
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and all its ancestors.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object; components whose running state changes get
    /// onEnable / onDisable (and, on first activation, onCreate).
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;

    /// Components in order of creation.
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }
    /// The components whose classes handle contact events (ClassInfo::handlesContacts), in
    /// order of creation.
    const std::vector<Behaviour*>& contactHandlers() const { return contactHandlers_; }

    /// The first component of type T on this object, or nullptr.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// As getComponent, but throws MissingReference when there is none.
    template <class T>
    T& requireComponent() const {
        if (T* t = getComponent<T>()) return *t;
        throw MissingReference("'" + name_ + "' has no " + readableTypeName(typeid(T)));
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    /// On this object, else the nearest ancestor that has one.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    /// On this object, else the first in its active descendants, depth first.
    template <class T>
    T* getComponentInChildren() const {
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (!child->gameObject().activeInHierarchy()) continue;
            if (T* t = child->gameObject().getComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    /// The first component whose registered class name is className (also for classes that the
    /// caller cannot name in code), or nullptr.
    Behaviour* componentByClass(std::string_view className) const;
    /// The descendant at a path of child names joined by '/' (Transform::findPath); throws
    /// MissingReference naming this object and the path when there is none.
    GameObject& requireChild(std::string_view path) const;

    /// Creates a component of a registered class; if the object is active its onCreate and
    /// onEnable run inside this call. It takes its first frame step in the next frame.
    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(registeredName(typeid(T))));
    }
    Behaviour& addComponent(std::string_view className);

    /// Runs operation `op` on every component of this object whose class has it, in component
    /// order, each in its own guarded step: an error in one receiver is logged as
    /// "Error in CLASS.OP on 'OBJECT': …" and the other receivers and the sender go on. Logs
    /// "SendMessage <op> has no receiver!" when none has it.
    void sendMessage(std::string_view op, const Argument& argument = {});

    Engine& engine() const { return engine_; }
    /// True from Engine::destroy until the object is removed at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }

    // Engine internals.
    void onParentChanged();
    /// Recomputes activeInHierarchy for this object and its descendants and runs the hooks of
    /// every component whose running state changed.
    void refreshActivation();
    /// Takes a freshly created component; runs no hook.
    Behaviour& adoptComponent(std::unique_ptr<Behaviour> component, const ClassInfo& info);
    /// Sets the active flag while a scene is built, before any hook may run.
    void setActiveQuietly(bool active) { activeSelf_ = active; }
    void markDestroyPending() { destroyPending_ = true; }
    /// Live objects belong to the engine's loop; hooks run only for them.
    bool isLive() const { return live_; }
    void setLive() { live_ = true; }

  private:
    const std::string& registeredName(const std::type_info& type) const;

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool live_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::vector<Behaviour*> contactHandlers_;
};

template <class T>
T* FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Behaviour, T>>>::componentOf(
    GameObject& object) {
    return object.getComponent<T>();
}

}  // namespace engine
