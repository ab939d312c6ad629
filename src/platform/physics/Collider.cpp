/*
 * Holds the settings shared by collider shapes and links them to the physics world. Enabling
 * registers the collider with the world and disabling removes it; in between, setters store a
 * value and report the change through geometryChanged. The attachment keeps the link to the body
 * and its fixtures.
 */
#include "platform/physics/Collider.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsLimits.h"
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
    // Checked before the assignment, so a throw here leaves the old offset in place.
    PhysicsLimits::require(offset, PhysicsLimits::worldExtent, where("offset"));
    offset_ = offset;
    geometryChanged();
}

void Collider::setFriction(float friction) {
    PhysicsLimits::requireNonNegative(friction, PhysicsLimits::maxFactor, where("friction"));
    friction_ = friction;
    geometryChanged();
}

void Collider::setBounciness(float bounciness) {
    PhysicsLimits::requireNonNegative(bounciness, PhysicsLimits::maxFactor, where("bounciness"));
    bounciness_ = bounciness;
    geometryChanged();
}

const std::string& Collider::tag() const {
    return gameObject().tag();
}

PhysicsBody* Collider::attachedBody() const {
    // Null while there is no attachment or it has no body.
    return attachment_ && attachment_->body ? attachment_->body->component : nullptr;
}

int Collider::shapeCount() const {
    return attachment_ ? static_cast<int>(attachment_->fixtures.size()) : 0;
}

// Created on first use, so a collider that was never attached has none.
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
    // Without a body there is nothing to update, so setters may be called before the collider is
    // attached.
    if (attachment_ && attachment_->body) PhysicsWorld::of(engine()).colliderChanged(*this);
}

// Tests the stored fields, so values that did not come through the setters are covered too.
void Collider::checkSettings() const {
    PhysicsLimits::require(offset_, PhysicsLimits::worldExtent, [&] { return where("offset"); });
    PhysicsLimits::requireNonNegative(friction_, PhysicsLimits::maxFactor,
                                      [&] { return where("friction"); });
    PhysicsLimits::requireNonNegative(bounciness_, PhysicsLimits::maxFactor,
                                      [&] { return where("bounciness"); });
}

std::string Collider::where(std::string_view field) const {
    return className() + " on '" + gameObject().name() + "': " + std::string(field);
}

void Collider::refuse(const std::string& field, const std::string& what) const {
    throw std::invalid_argument(where(field) + " " + what);
}

}  // namespace engine
