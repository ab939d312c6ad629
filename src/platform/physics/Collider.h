#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Vec.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class ShapeSink;
struct ColliderAttachment;

/// The base of every collider component: the shapes of one object in the physics world.
///
/// A collider is part of the body on its own object, else of the nearest ancestor's body (the
/// hero's feet and head triggers ride on the hero's body); with no body above it, it belongs to
/// the world as static ground that code may still move. Its events (Behaviour::onTriggerEnter,
/// Stay, Exit and onContactBegin) go to every running behaviour of the object that owns the
/// collider. When either collider of a pair is a trigger, both objects get trigger events and
/// neither pushes the other; otherwise both get onContactBegin.
///
/// Disabling the component (or deactivating its object) takes its shapes out of the world: it
/// then raises no events and collides with nothing, and pairs it was in get their leave events
/// at once.
///
/// Common scene fields: "isTrigger" (false), "offset" (metres, in the object's frame),
/// "friction" (0.4), "bounciness" (0, the share of speed kept in a bounce).
class Collider : public Behaviour {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    /// The tag of the owning object (decisions by tag read it).
    const std::string& tag() const;
    /// The body this collider is part of, or nullptr when it is static world geometry.
    PhysicsBody* attachedBody() const;
    /// How many shapes it has in the simulation now (0 while disabled).
    int shapeCount() const;

    /// Describes the collider's shapes in its object's local space. Throws std::invalid_argument
    /// naming the object and the field when its geometry is unusable (a size of zero).
    virtual void buildShapes(ShapeSink& sink) const = 0;
    /// Throws std::invalid_argument naming the field when a common setting from scene data lies
    /// outside PhysicsLimits (the physics world checks before it builds the shapes).
    void checkSettings() const;
    /// "CLASS on 'OBJECT': FIELD", the start of every refusal.
    std::string where(std::string_view field) const;

    void onEnable() override;
    void onDisable() override;

    // Physics internals: the world's bookkeeping of this collider while it runs.
    ColliderAttachment& attachment();
    const ColliderAttachment* attachmentIfAny() const { return attachment_.get(); }

  protected:
    /// Registers the fields every collider has; called from the describe of each collider class.
    template <class T>
    static void describeCommon(Describer<T>& d) {
        d.field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger_))
            .field("offset", static_cast<Vec2 T::*>(&Collider::offset_))
            .field("friction", static_cast<float T::*>(&Collider::friction_))
            .field("bounciness", static_cast<float T::*>(&Collider::bounciness_));
    }
    /// Rebuilds the shapes in the world after a change of geometry made at run time.
    void geometryChanged();
    /// Throws std::invalid_argument "CLASS on 'OBJECT': FIELD WHAT".
    [[noreturn]] void refuse(const std::string& field, const std::string& what) const;

  private:
    bool isTrigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0;
    std::unique_ptr<ColliderAttachment> attachment_;
};

}  // namespace engine
