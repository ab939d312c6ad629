/*
 * Keeps an object's components and active state, and tells the engine when either changes. A
 * change of the object's own flag or of its parent leads to refreshActivation, which walks down
 * the subtree. New components pass through adoptComponent, which sets their owner and class data
 * before the engine hears of them.
 */
#include "platform/core/GameObject.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    // Checked before the assignment, so a bad value leaves the old layer in place: 31 is accepted,
    // 32 throws.
    if (layer < 0 || layer > 31)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0 to 31");
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivation();
}

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->gameObject() : nullptr;
}

GameObject& GameObject::requireChild(std::string_view path) const {
    if (Transform* child = transform_.findPath(path)) return child->gameObject();
    throw MissingReference("'" + name_ + "' has no child '" + std::string(path) + "'");
}

Behaviour* GameObject::componentByClass(std::string_view className) const {
    for (const auto& c : components_)
        if (c->className() == className) return c.get();
    return nullptr;
}

Behaviour& GameObject::addComponent(std::string_view className) {
    const ClassInfo& info = engine_.registry().require(className);
    Behaviour& component = adoptComponent(info.create(), info);
    engine_.componentAdded(component);
    return component;
}

void GameObject::sendMessage(std::string_view op, const Argument& argument) {
    bool received = false;
    // Components added by a receiver join the next message, not this one.
    const size_t count = components_.size();
    // Goes by index because a receiver that adds a component may move the vector's storage, while
    // each component stays put behind its unique_ptr. With 3 at the start, a fourth added on the
    // way is not called.
    for (size_t i = 0; i < count; ++i) {
        Behaviour& component = *components_[i];
        if (!component.classInfo().findOperation(op)) continue;
        received = true;
        // Each receiver is a step of its own: one that fails is logged, the rest and the sender
        // go on.
        engine_.guarded(component, std::string(op).c_str(), [&] { component.call(op, argument); });
    }
    if (!received) engine_.log().write("SendMessage " + std::string(op) + " has no receiver!");
}

void GameObject::onParentChanged() {
    refreshActivation();
}

void GameObject::refreshActivation() {
    const GameObject* p = parent();
    // The parent's stored flag already covers its ancestors, so a parent must be updated before
    // its children. A set own flag under an inactive parent gives false.
    const bool nowActive = activeSelf_ && (!p || p->activeInHierarchy_);
    if (nowActive != activeInHierarchy_) {
        activeInHierarchy_ = nowActive;
        if (live_) engine_.activationChanged(*this);
    }
    // Walks a copy of the list, so that a hook which changes the children cannot invalidate the
    // loop.
    for (Transform* child : std::vector<Transform*>(transform_.children()))
        child->gameObject().refreshActivation();
}

Behaviour& GameObject::adoptComponent(std::unique_ptr<Behaviour> component, const ClassInfo& info) {
    component->owner_ = this;
    component->classInfo_ = &info;
    components_.push_back(std::move(component));
    Behaviour& adopted = *components_.back();
    // A non-owning pointer; components_ keeps the object alive.
    if (info.handlesContacts) contactHandlers_.push_back(&adopted);
    return adopted;
}

const std::string& GameObject::registeredName(const std::type_info& type) const {
    const ClassInfo* info = engine_.registry().infoFor(type);
    if (!info)
        throw std::logic_error("component class " + readableTypeName(type) + " is not registered");
    return info->name;
}

}  // namespace engine
