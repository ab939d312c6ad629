#include "platform/physics/Collider.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodyRecord.h"
#include "platform/physics/detail/ColliderAttachment.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    geometryChanged();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    geometryChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    geometryChanged();
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    geometryChanged();
}

const std::string& Collider::tag() const {
    return gameObject().tag();
}

PhysicsBody* Collider::attachedBody() const {
    return attachment_ && attachment_->body ? attachment_->body->component : nullptr;
}

int Collider::shapeCount() const {
    return attachment_ ? static_cast<int>(attachment_->fixtures.size()) : 0;
}

ColliderAttachment& Collider::attachment() {
    if (!attachment_) attachment_ = std::make_unique<ColliderAttachment>();
    return *attachment_;
}

void Collider::onEnable() {
    PhysicsWorld::of(engine()).addCollider(*this);
}

void Collider::onDisable() {
    PhysicsWorld::of(engine()).removeCollider(*this);
}

void Collider::geometryChanged() {
    if (attachment_ && attachment_->body) PhysicsWorld::of(engine()).colliderChanged(*this);
}

void Collider::refuse(const std::string& field, const std::string& what) const {
    throw std::invalid_argument(className() + " on '" + gameObject().name() + "': " + field + " " +
                                what);
}

}  // namespace engine
