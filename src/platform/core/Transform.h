#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

namespace engine {

class GameObject;

/// Position, rotation about z (degrees) and scale of a scene object, relative to its parent,
/// with world values derived through the parent chain. Every scene object has exactly one; it
/// lives inside the object and is never created on its own.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    /// World position (metres).
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 local);

    /// World rotation about z in degrees (the sum of the chain's local rotations).
    float rotation() const;
    void setRotation(float worldDegrees);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    /// Adds degrees to the local rotation.
    void rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }

    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);
    /// World scale: the product of the chain's local scales.
    Vec3 lossyScale() const;

    /// Maps a point given relative to this transform into world space, and back.
    Vec3 toWorld(Vec3 local) const;
    Vec3 toLocal(Vec3 world) const;

    Transform* parent() const { return parent_; }
    /// Makes this transform a child of parent (nullptr: the scene root). With keepWorld the world
    /// position, rotation and scale stay as they are; otherwise the local values are kept.
    /// Re-parenting under one's own descendant is refused (std::logic_error).
    void setParent(Transform* parent, bool keepWorld = true);
    /// Makes this transform a child of carrier, keeping its world placement, as a rider: it
    /// moves with the carrier from then on but does not belong to it. Removing the carrier (or
    /// anything above it) puts a rider back at the scene root where it then is, instead of
    /// removing it too. Deactivating the carrier still deactivates its riders. Any later
    /// setParent ends the ride.
    void rideOn(Transform& carrier);
    /// Whether this transform was put under its parent by rideOn.
    bool isRiding() const { return riding_; }
    const std::vector<Transform*>& children() const { return children_; }
    /// The direct child whose object has this name, or nullptr.
    Transform* findChild(std::string_view name) const;
    /// The descendant at a path of child names joined by '/', or nullptr.
    Transform* findPath(std::string_view path) const;
    bool isDescendantOf(const Transform& other) const;

    /// Raised on every change of this transform or an ancestor; physics and drawing compare it
    /// to learn that the world placement moved by code.
    unsigned long long version() const;

    /// Unlinks from the parent without any notification; for the engine's removal of objects.
    void detachQuietly();

  private:
    void touch();

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    bool riding_ = false;
    std::vector<Transform*> children_;
    unsigned long long version_ = 0;
};

}  // namespace engine
