#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Argument.h"
#include "platform/core/ComponentAllocator.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;
struct ClassInfo;
struct Contact;
struct GameTime;
class ObjectTemplate;

/// The base of every component. The engine calls the hooks below at fixed moments; all run on the
/// main thread, and an error thrown by one ends that hook only (it is logged, the frame goes on).
///
/// Order for one component: onCreate (once, when its object is first active: at scene load, on
/// instantiation, or on the first activation of an object that was inactive) → onEnable (then,
/// and on every later re-enable) → onFirstFrame (once, at the start of the first frame in which
/// it is enabled, before any physics or frame step of that frame) → every physics step
/// onPhysicsStep and the contact hooks, every frame onFrame → onDisable (when it or its object
/// is switched off, and before removal) → onDestroy (when its object is removed).
///
/// Components are owned by their scene object and created by class name through the class
/// registry (see ClassRegistry); never create one with new.
class Behaviour : public Object {
  public:
    Behaviour() = default;
    ~Behaviour() override = default;

    // Components are kept together in memory for the frame loop (see ComponentAllocator).
    static void* operator new(std::size_t size) { return ComponentAllocator::allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept {
        ComponentAllocator::release(memory, size);
    }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    /// The registered class name ("GameCtrl").
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    /// Switches the component on or off; fires onEnable/onDisable when that changes whether it
    /// runs. A disabled component gets no frame, physics or contact hooks.
    void setEnabled(bool enabled);
    /// Enabled, created, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return runnable_; }

    Engine& engine() const;
    const GameTime& time() const;
    void log(std::string_view message) const;

    /// Runs this component's operation `op` after `seconds` of game time (a delayed call by
    /// name). The name is looked up when the call is due; an unknown name logs an error then.
    void invoke(std::string_view op, float seconds, Argument argument = {});
    /// Runs `op` after `first` seconds and then every `every` seconds of game time.
    void invokeRepeating(std::string_view op, float first, float every);
    /// Cancels all pending delayed and repeating calls of this component, or those of one name.
    void cancelInvoke();
    void cancelInvoke(std::string_view op);
    bool isInvoking(std::string_view op) const;

    /// Starts a timed routine owned by this component; its first step runs inside this call.
    void startRoutine(Routine routine);
    /// Starts the routine operation registered under `op`.
    void startRoutine(std::string_view op, Argument argument = {});
    void stopAllRoutines();
    /// For `co_await wait(seconds)` inside a routine of this component.
    WaitSeconds wait(float seconds) const;

    /// Sets one of the class's data fields by its name, from a value in scene-data form
    /// (`setField("isStuck", true)`), for code that reaches a component only by its class
    /// name. Throws SceneError for an unknown field or a value of the wrong kind.
    void setField(std::string_view field, const nlohmann::json& value);

    /// Runs this component's operation `op` now; throws if the class has no such operation.
    void call(std::string_view op, const Argument& argument = {});
    /// Runs `op` on every component of this object that has it (see GameObject::sendMessage).
    void sendMessage(std::string_view op, const Argument& argument = {}) const;

    /// Scene helpers, forwarded to the engine.
    GameObject& instantiate(const ObjectTemplate& objectTemplate, Vec3 position,
                            float rotation = 0) const;
    void destroy(GameObject& object, float delay = 0) const;
    GameObject* findWithTag(std::string_view tag) const;
    /// As findWithTag, but throws MissingReference naming the tag when no active object has it.
    GameObject& requireWithTag(std::string_view tag) const;
    GameObject* find(std::string_view name) const;
    /// As find, but throws MissingReference naming the object when no active object has it.
    GameObject& requireNamed(std::string_view name) const;

    // The engine's moments. Default: nothing.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onContactBegin(const Contact& /*contact*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// The game's window lost or got back the focus (on a phone: the game went to the background
    /// or came back). Reaches every running component, between frames.
    virtual void onApplicationFocus(bool /*focused*/) {}

    // Engine internals.
    const ClassInfo& classInfo() const { return *classInfo_; }
    void setEnabledQuietly(bool enabled) { enabled_ = enabled; }

  private:
    friend class Engine;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool runnable_ = false;
    bool queuedStart_ = false;
};

}  // namespace engine
