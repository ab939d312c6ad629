#pragma once
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Errors.h"

namespace engine {

/// The class name of a type as written in code ("engine::GameObject").
std::string readableTypeName(const std::type_info& type);

/// Shared liveness flag of a scene object or component; outlives its owner so that handles can
/// tell that the owner is gone.
struct Lifetime {
    bool alive = true;
};

/// Base of everything a handle can point at: scene objects and components.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { lifetime_->alive = false; }

    /// False once the engine has destroyed the object (at the end of the frame of its removal).
    bool isAlive() const { return lifetime_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

  private:
    std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
};

/// A checked handle to a scene object or component. It never owns its target; it becomes empty
/// when the target is destroyed. Dereferencing an empty handle throws MissingReference, which
/// ends the running step.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifetime_(target ? target->lifetime() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// True while the target exists.
    explicit operator bool() const { return target_ && lifetime_->alive; }
    /// The target, or nullptr when empty or destroyed.
    T* get() const { return *this ? target_ : nullptr; }
    /// The target; throws MissingReference when empty or destroyed.
    T& operator*() const { return require(); }
    T* operator->() const { return &require(); }
    T& require() const {
        if (!*this) throw MissingReference("missing reference to " + typeName());
        return *target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

  private:
    static std::string typeName() { return readableTypeName(typeid(T)); }

    T* target_ = nullptr;
    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace engine
