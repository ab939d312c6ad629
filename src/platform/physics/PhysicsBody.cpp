/*
 * Keeps a body's settings as plain fields and passes them, with velocities and pushes, to a Box2D
 * body while one exists. Enabling the component adds it to the physics world and disabling removes
 * it. The pointer record_ is the link to the Box2D body: while it is null, settings are only
 * stored and pushes only checked. Numbers given to the setters are checked before they are stored
 * or handed on, so a refused one changes nothing.
 */
#include "platform/physics/PhysicsBody.h"

#include <box2d/b2_body.h>

#include <limits>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsLimits.h"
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
    // False means Dynamic whatever the type was, so it turns a Static body dynamic as well.
    setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void PhysicsBody::checkSettings() const {
    checkMass(mass_);
    PhysicsLimits::require(gravityScale_, PhysicsLimits::maxFactor,
                           [&] { return where("gravityScale"); });
    PhysicsLimits::requireNonNegative(linearDamping_, PhysicsLimits::maxFactor,
                                      [&] { return where("linearDamping"); });
    PhysicsLimits::requireNonNegative(angularDamping_, PhysicsLimits::maxFactor,
                                      [&] { return where("angularDamping"); });
}

void PhysicsBody::setMass(float kilograms) {
    checkMass(kilograms);
    mass_ = kilograms;
    if (record_) PhysicsWorld::of(engine()).bodySettingsChanged(*this);
}

void PhysicsBody::setGravityScale(float scale) {
    PhysicsLimits::require(scale, PhysicsLimits::maxFactor, [&] { return where("gravityScale"); });
    gravityScale_ = scale;
    // Box2D takes this factor directly, while type, mass and fixed rotation go through the world's
    // settings update.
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
    // The check comes before the test of record_, so a bad velocity throws even while the body is
    // not running.
    PhysicsLimits::require(metresPerSecond, PhysicsLimits::maxSpeed,
                           [&] { return where("velocity"); });
    if (record_) record_->body->SetLinearVelocity(toB2(metresPerSecond));
}

float PhysicsBody::angularVelocity() const {
    return record_ ? toDegrees(record_->body->GetAngularVelocity()) : 0.0f;
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
    PhysicsLimits::require(degreesPerSecond, PhysicsLimits::maxAngularSpeed,
                           [&] { return where("angular velocity"); });
    if (record_) record_->body->SetAngularVelocity(toRadians(degreesPerSecond));
}

void PhysicsBody::addForce(Vec2 newtons) {
    checkPush(newtons, GameTime::fixedStep, "force");
    if (record_) record_->body->ApplyForceToCenter(toB2(newtons), true);
}

void PhysicsBody::addImpulse(Vec2 newtonSeconds) {
    // An impulse acts at once, so the factor for time is 1 and the change of velocity is impulse /
    // mass.
    checkPush(newtonSeconds, 1, "impulse");
    if (record_) record_->body->ApplyLinearImpulseToCenter(toB2(newtonSeconds), true);
}

bool PhysicsBody::isAwake() const {
    return record_ && record_->body->IsAwake();
}

void PhysicsBody::wakeUp() {
    if (record_) record_->body->SetAwake(true);
}

std::string PhysicsBody::where(std::string_view field) const {
    return "PhysicsBody on '" + gameObject().name() + "': " + std::string(field);
}

void PhysicsBody::checkMass(float kilograms) const {
    PhysicsLimits::require(kilograms, PhysicsLimits::maxMass, where("mass"));
    // Zero passes the range check above but would be a divisor in checkPush.
    if (!(kilograms > 0)) throw std::invalid_argument(where("mass") + " must be greater than zero");
}

void PhysicsBody::checkPush(Vec2 push, float seconds, std::string_view what) const {
    PhysicsLimits::require(push, std::numeric_limits<float>::max(), [&] { return where(what); });
    // The limit is on the resulting change of speed, not on the push: with a step of 0.02 s and 2
    // kg, 100 N gives 100 × 0.01 = 1 m/s. The check before it lets any finite push through and
    // reports a NaN or infinity as the push itself.
    PhysicsLimits::require(push * (seconds / mass_), PhysicsLimits::maxSpeed, [&] {
        return where(std::string("change of velocity by the ") + std::string(what));
    });
}

void PhysicsBody::onEnable() {
    PhysicsWorld::of(engine()).addBody(*this);
}

void PhysicsBody::onDisable() {
    PhysicsWorld::of(engine()).removeBody(*this);
}

}  // namespace engine
