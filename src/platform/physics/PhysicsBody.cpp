#include "platform/physics/PhysicsBody.h"

#include <box2d/b2_body.h>

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodyRecord.h"
#include "platform/physics/detail/Box2DMath.h"

namespace engine {

void PhysicsBody::describe(Describer<PhysicsBody>& d) {
    d.field("bodyType", &PhysicsBody::type_)
        .field("mass", &PhysicsBody::mass_)
        .field("gravityScale", &PhysicsBody::gravityScale_)
        .field("fixedRotation", &PhysicsBody::fixedRotation_)
        .field("linearDamping", &PhysicsBody::linearDamping_)
        .field("angularDamping", &PhysicsBody::angularDamping_)
        .field("continuousCollision", &PhysicsBody::continuousCollision_);
}

void PhysicsBody::setType(BodyType type) {
    type_ = type;
    if (record_) PhysicsWorld::of(engine()).bodySettingsChanged(*this);
}

void PhysicsBody::setKinematic(bool kinematic) {
    setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void PhysicsBody::setMass(float kilograms) {
    if (!(kilograms > 0)) throw std::invalid_argument("PhysicsBody mass must be greater than zero");
    mass_ = kilograms;
    if (record_) PhysicsWorld::of(engine()).bodySettingsChanged(*this);
}

void PhysicsBody::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (record_) record_->body->SetGravityScale(scale);
}

void PhysicsBody::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (record_) PhysicsWorld::of(engine()).bodySettingsChanged(*this);
}

Vec2 PhysicsBody::velocity() const {
    return record_ ? fromB2(record_->body->GetLinearVelocity()) : Vec2{};
}

void PhysicsBody::setVelocity(Vec2 metresPerSecond) {
    if (record_) record_->body->SetLinearVelocity(toB2(metresPerSecond));
}

float PhysicsBody::angularVelocity() const {
    return record_ ? toDegrees(record_->body->GetAngularVelocity()) : 0.0f;
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
    if (record_) record_->body->SetAngularVelocity(toRadians(degreesPerSecond));
}

void PhysicsBody::addForce(Vec2 newtons) {
    if (record_) record_->body->ApplyForceToCenter(toB2(newtons), true);
}

void PhysicsBody::addImpulse(Vec2 newtonSeconds) {
    if (record_) record_->body->ApplyLinearImpulseToCenter(toB2(newtonSeconds), true);
}

bool PhysicsBody::isAwake() const {
    return record_ && record_->body->IsAwake();
}

void PhysicsBody::wakeUp() {
    if (record_) record_->body->SetAwake(true);
}

void PhysicsBody::onEnable() {
    PhysicsWorld::of(engine()).addBody(*this);
}

void PhysicsBody::onDisable() {
    PhysicsWorld::of(engine()).removeBody(*this);
}

}  // namespace engine
